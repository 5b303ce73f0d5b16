/*
 * Saves the climb record as JSON and loads it back. One set of Transfer templates describes the
 * layout for both directions, and the Writer or Reader passed in decides which way the values go.
 * All nested readers share one flag, so a single missing key makes the whole read fail. Loading
 * fills a temporary Document first and moves it into the record only after the keys and the
 * version have been checked.
 */
#include "Model/Climb/ClimbRecord.h"

#include <cstdlib>

#include "Data/JsonObject.h"

namespace {

using engine::Value;
using HeroRecord = NWRcdFile_1_1::_HERO_RECORD;
using EnemyRecord = NWRcdFile_1_1::_ENEMY_HERO_RECORD;
using NumberedStage = std::pair<int, NWRcdFile_1_1::_STAGE_RECORD>;

// The file's layout is written once, in the Transfer functions, as `field = file.Kind(key, field)`: a Writer stores the
// value and hands it back, a Reader answers with the stored one.

class Writer {
public:
    template <class T>
    T Integer(const std::string& key, T value) {
        json.addDictInterger(key, static_cast<int32_t>(value));
        return value;
    }
    template <class T>
    T Digits(const std::string& key, T value) {
        // Going through uint32_t keeps large values positive: 3000000000 cast to int32_t, as
        // Integer does, would become -1294967296.
        json.addDictInt64(key, static_cast<uint32_t>(value));
        return value;
    }
    std::string Text(const std::string& key, std::string text) {
        json.addDictString(key, text);
        return text;
    }
    template <class Body>
    bool Object(const std::string& key, Body body) {
        Writer member;
        body(member);
        json.addDictObject(key, member.json);
        // Writing never stops a list early; only a Reader can answer false.
        return true;
    }

    JsonObject json;
};

class Reader {
public:
    // `complete` is cleared by the first key that is missing.
    Reader(const Value& object, bool& complete) : m_object(object), m_complete(complete) {}

    template <class T>
    T Integer(const std::string& key, T) {
        // Parsing the text in 64 bits covers the whole uint32_t range, so one function reads what
        // both Integer and Digits wrote. For a bool, any number but 0 gives true.
        return static_cast<T>(std::strtoll(Member(key).text().c_str(), nullptr, 10));
    }
    template <class T>
    T Digits(const std::string& key, T value) {
        return Integer(key, value);
    }
    std::string Text(const std::string& key, const std::string&) { return Member(key).text(); }
    template <class Body>
    bool Object(const std::string& key, Body body) {
        // The nested reader gets the same flag, so a key missing at any depth is seen at the top.
        Reader member(Member(key), m_complete);
        body(member);
        // This is the state of the whole read so far, not of this member alone: it is also false
        // if an earlier key was missing.
        return m_complete;
    }

private:
    const Value& Member(const std::string& key) {
        if (!m_object.dictionary().contains(key)) m_complete = false;
        return m_object[key];
    }

    // Held by reference, so the JsonObject must outlive its readers, as it does in Read.
    const Value& m_object;
    bool& m_complete;
};

template <class File, class T, size_t N>
void TransferArray(File& file, const std::string& prefix, WireArray<T, N>& values) {
    // Each element has its own key, the prefix plus its index from 0, such as "heroequipid0".
    for (size_t i = 0; i < N; ++i) values.set(i, file.Integer(prefix + std::to_string(i), values[i]));
}

template <class File, class T>
void TransferList(File& file, const std::string& prefix, std::vector<T>& list);

// The keys in these functions are the stored format. After a rename, files with the old key no
// longer load, since a missing key fails the read.
template <class File>
void Transfer(File& file, HeroRecord& hero) {
    hero.heroId = file.Digits("id", hero.heroId);
    hero.life = file.Digits("life", hero.life);
    hero.anger = file.Digits("anger", hero.anger);
    hero.dead = file.Integer("bDead", hero.dead);
}

template <class File>
void Transfer(File& file, EnemyRecord& enemy) {
    _tagSERVER_HERO_INFO& hero = enemy.hero;
    // The unit's id and level are stored apart from the hero's own, under "id" and "lev" against
    // "heroid" and "herolvl".
    enemy.unitId = file.Digits("id", enemy.unitId);
    hero.id = file.Digits("heroid", hero.id);
    hero.level = file.Digits("herolvl", hero.level);
    hero.exp = file.Digits("heroexp", hero.exp);
    hero.nwkHP = file.Digits("herohp", hero.nwkHP);
    hero.nwkAnger = file.Digits("heroanger", hero.nwkAnger);
    enemy.unitLevel = file.Integer("lev", enemy.unitLevel);
    enemy.dead = file.Integer("bDead", enemy.dead);
    hero.star = file.Integer("herostarlvl", hero.star);
    hero.quality = file.Integer("heroquality", hero.quality);
    TransferArray(file, "heroequipid", hero.equipIds);
    TransferArray(file, "heroequipexp", hero.equipExp);
    TransferArray(file, "heroequiplvl", hero.equipLevels);
    TransferArray(file, "heroskilllvl", hero.skillLevels);
    TransferArray(file, "heromature", hero.maturity);
    TransferArray(file, "heroaddval", hero.addValues);
}

template <class File>
void Transfer(File& file, NumberedStage& numbered) {
    // The bindings refer to the pair itself, so a Reader's answers land in the caller's element.
    auto& [number, stage] = numbered;
    // The stage number is stored because the list index is only a position: stages 3 and 7 are
    // written as "stage0" with idx 3 and "stage1" with idx 7.
    number = file.Integer("idx", number);
    stage.roleName = file.Text("roleName", stage.roleName);
    stage.roleId = file.Digits("roleId", stage.roleId);
    stage.roleLevel = file.Integer("roleLev", stage.roleLevel);
    stage.passed = file.Integer("isPass", stage.passed);
    TransferList(file, "hero", stage.enemies);
}

template <class File, class T>
void TransferList(File& file, const std::string& prefix, std::vector<T>& list) {
    // A Writer stores the list's size and gets it back; a Reader takes the count from the file,
    // whatever the list holds.
    const uint32_t count = file.Integer("count", static_cast<uint32_t>(list.size()));
    for (uint32_t i = 0; i < count; ++i) {
        T& element = i < list.size() ? list[i] : list.emplace_back();
        // Stopping at the first failure bounds a wrong count. With a count of 5 and three
        // elements, the fourth is added, its key is missing and the loop ends.
        if (!file.Object(prefix + std::to_string(i), [&element](File& member) { Transfer(member, element); })) return;
    }
}

template <class File>
void Transfer(File& file, _FILEVERSION& version) {
    version.mainNum = file.Integer("mainNum", version.mainNum);
    version.minorNum = file.Integer("minorNum", version.minorNum);
}

struct Document {
    _FILEVERSION version;
    std::vector<HeroRecord> heroes;
    std::vector<NumberedStage> stages;
};

template <class File>
void Transfer(File& file, Document& document) {
    // The version's keys lie at the top level, so GetFileVersion can read them alone, without the
    // heroes and stages.
    Transfer(file, document.version);
    file.Object("heros", [&](File& member) { TransferList(member, "hero", document.heroes); });
    file.Object("stages", [&](File& member) { TransferList(member, "stage", document.stages); });
}

template <class T>
bool Read(const std::string& path, T& content) {
    JsonObject json;
    // Starts false if the file did not load, and nothing sets it back to true. On failure the
    // content may be partly filled.
    bool complete = json.loadFromFile(path) == JsonObject::kLoaded;
    Reader reader(json.values(), complete);
    Transfer(reader, content);
    return complete;
}

}  // namespace

void NWRcdFile_1_1::Clear() {
    heroes.clear();
    stages.clear();
    consistencyChecked = false;
}

bool NWRcdFile_1_1::GetFileVersion(_FILEVERSION& version, const std::string& path) const {
    return Read(path, version);
}

bool NWRcdFile_1_1::ConvertFrom(const _IFileVersion& other) {
    const auto* same = dynamic_cast<const NWRcdFile_1_1*>(&other);
    // Copies the whole record, consistencyChecked included. A record of an unrelated class is
    // refused and changes nothing.
    if (same) *this = *same;
    return same != nullptr;
}

bool NWRcdFile_1_1::ReadFromFile(const std::string& path) {
    Document document;
    // The version is tested here too, so a direct call also refuses a file of another version.
    if (!Read(path, document) || document.version != kVersion) return false;
    heroes = std::move(document.heroes);
    // The map orders the stages by number; if two have the same one, the first stays.
    stages = {document.stages.begin(), document.stages.end()};
    return true;
}

bool NWRcdFile_1_1::WriteToFile(const std::string& path) const {
    // Works on copies, because Transfer assigns to each field even when writing and this record is
    // const.
    Document document{kVersion, heroes, {stages.begin(), stages.end()}};
    Writer writer;
    Transfer(writer, document);
    return writer.json.saveToFile(path);
}

std::unique_ptr<_IFileVersion> NWRcdFileSelector::GetVersionInterface(_FILEVERSION version) const {
    // Only 1.1 has a reader; any other version gives null, which ReadFile reports as NoReader.
    return version == NWRcdFile_1_1::kVersion ? std::make_unique<NWRcdFile_1_1>() : nullptr;
}
