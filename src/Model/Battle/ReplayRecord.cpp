// The text of a record is five blocks, each a run of decimal numbers between one letter:
//   O scene O kind O seed O  #  H..attackers..H  $  K..their actions..K  A  H..defenders..H  $  K..their actions..K
#include "Model/Battle/ReplayRecord.h"

#include <charconv>

namespace {

enum Mark : char { kHead = 'O', kHero = 'H', kKey = 'K', kAttackers = '#', kDefenders = 'A', kKeys = '$' };

// A Writer and a Reader are both called with a field's value and give the value that it has afterwards, so that each
// layout below is spelt out once.
class Writer {
public:
    explicit Writer(Mark separator) : m_separator(separator), m_text(1, separator) {}

    template <class T>
    T operator()(T value) {
        m_text += std::to_string(static_cast<uint32_t>(value));
        m_text += m_separator;
        return value;
    }
    const std::string& Text() const { return m_text; }

private:
    char m_separator;
    std::string m_text;
};

class Reader {
public:
    Reader(Mark separator, std::string_view block) : m_separator(separator), m_rest(block) {
        if (m_rest.starts_with(separator)) m_rest.remove_prefix(1);
    }

    // Zero from the first fault on.
    template <class T>
    T operator()(T) {
        uint32_t number = 0;
        const char* last = m_rest.data() + m_rest.size();
        const auto [end, error] = std::from_chars(m_rest.data(), last, number);
        m_good = m_good && error == std::errc() && end != last && *end == m_separator;
        if (!m_good) return T{};
        m_rest = {end + 1, last};
        return static_cast<T>(number);
    }
    bool Good() const { return m_good; }

private:
    char m_separator;
    std::string_view m_rest;
    bool m_good = true;
};

void Head(auto& io, ReplayRecord& record) {
    record.sceneId = io(record.sceneId);
    record.sceneType = io(record.sceneType);
    record.seed = io(record.seed);
}

void Heroes(auto& io, ReplayRecord::Side& side) {
    for (_tagSERVER_HERO_INFO& hero : side.heroes) {
        hero.id = io(hero.id);
        if (hero.id == 0) continue;
        const auto element = [&io](auto& array, size_t index) { array.set(index, io(array[index])); };
        hero.level = io(hero.level);
        hero.quality = io(hero.quality);
        hero.star = io(hero.star);
        for (size_t slot = 0; slot < kEquipSlots; ++slot) {
            element(hero.equipIds, slot);
            element(hero.equipExp, slot);
            element(hero.equipLevels, slot);
        }
        for (size_t slot = 0; slot < kSkillSlots; ++slot) element(hero.skillLevels, slot);
        for (size_t property = 0; property < kBasePropertyCount; ++property) element(hero.maturity, property);
        for (size_t type = 0; type < kAddValueCount; ++type) element(hero.addValues, type);
    }
}

void Action(auto& io, KEY_FRAME_DATA& action) {
    const auto fields = [&io](auto&... field) { ((field = io(field)), ...); };
    fields(action.heroId);
    if (action.heroId == 0) return;
    fields(action.keyFrame, action.continued, action.skillId, action.broken);
    for (auto& [id, camp, hit] : action.targets) {
        fields(id);
        if (id != 0) fields(camp, hit.value, hit.shield, hit.missed, hit.reflected, hit.lifeSteal, hit.statusApplied);
    }
}

std::string SideText(ReplayRecord::Side& side) {
    Writer heroes(kHero), keys(kKey);
    Heroes(heroes, side);
    for (HERO_KEY_FRAME_DATA& track : side.tracks) {
        keys(track.size());
        for (auto& [frame, action] : track) Action(keys, action);
    }
    return heroes.Text() + char{kKeys} + keys.Text();
}

// Takes the text up to the mark off the front; all of it when there is no mark, which leaves the next block short.
std::string_view TakeBlock(std::string_view& text, Mark end) {
    const std::string_view block = text.substr(0, text.find(end));
    text.remove_prefix(std::min(block.size() + 1, text.size()));
    return block;
}

bool ParseSide(std::string_view text, ReplayRecord::Side& side) {
    Reader heroes(kHero, TakeBlock(text, kKeys));
    Reader keys(kKey, text);
    Heroes(heroes, side);
    for (HERO_KEY_FRAME_DATA& track : side.tracks) {
        for (uint32_t left = keys(0u); left > 0 && keys.Good(); --left) {
            KEY_FRAME_DATA action;
            Action(keys, action);
            if (action.heroId != 0) track.emplace(action.keyFrame, action);
        }
    }
    return heroes.Good() && keys.Good();
}

}  // namespace

std::string ReplayRecord::ToText() const {
    ReplayRecord record = *this;
    Writer head(kHead);
    Head(head, record);
    return head.Text() + char{kAttackers} + SideText(record.attackers) + char{kDefenders} + SideText(record.defenders);
}

std::optional<ReplayRecord> ReplayRecord::Parse(std::string_view text) {
    ReplayRecord record;
    Reader head(kHead, TakeBlock(text, kAttackers));
    Head(head, record);
    const std::string_view attackers = TakeBlock(text, kDefenders);
    if (!head.Good() || !ParseSide(attackers, record.attackers) || !ParseSide(text, record.defenders))
        return std::nullopt;
    return record;
}
