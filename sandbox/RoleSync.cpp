// Keeps the client's copy of a role equal to the server's.

#include "Model/Protocol/RoleReplies.h"
#include "sandbox/World.h"

#include <utility>

namespace sandbox {
namespace {

constexpr int64_t kHeartbeatSeconds = 60;  // how often an online client hears the clock
constexpr size_t kHeroesPerMessage = 34;   // as many as fit a frame uncompressed
constexpr TEAM_TYPE kServerLineUps[] = {TEAM_TYPE::Attack, TEAM_TYPE::Defence, TEAM_TYPE::FriendCopy,
                                        TEAM_TYPE::ArenaMirror};

_tagCLIENT_ITEM_INFO_PACKET itemRecord(uint32_t itemId, uint16_t count) {
    return {.id = itemId, .count = count};
}

_tagCLIENT_HERO_PACKET heroRecord(uint32_t heroId, const HeroState& hero) {
    return hero.record(heroId);
}

// Walks both maps by id, first `told` for what is gone and then `now` for what is new or
// different. From told {1: 5, 2: 3} to now {2: 4, 7: 1} the client gets Removed 1, Changed 2,
// Added 7. An unchanged entry sends nothing.
template <class Push, class Entry, class Record>
void pushDifferences(Connection& line, const std::map<uint32_t, Entry>& told, const std::map<uint32_t, Entry>& now,
                     Record record) {
    const auto push = [&](SyncOperation operation, uint32_t id, const Entry& entry) {
        Push message;
        message.operation = operation;
        line.send(MessageBuilder(message).Append(record(id, entry)).Bytes());
    };
    for (const auto& [id, entry] : told) {
        // The removed entry no longer exists, so its record is built from a default one and only
        // its id means something.
        if (!now.contains(id)) push(SyncOperation::Removed, id, {});
    }
    for (const auto& [id, entry] : now) {
        const auto old = told.find(id);
        if (old == told.end()) {
            push(SyncOperation::Added, id, entry);
        } else if (old->second != entry) {
            push(SyncOperation::Changed, id, entry);
        }
    }
}

// The whole array goes out even when a single element differs, as the message carries no index.
template <class Push>
void pushValues(Connection& line, const auto& values) {
    Push message;
    message.values.assign(values);
    line.send(message);
}

void pushStamina(Connection& line, const Role& role) {
    MSG_CG_SYNCH_EXECUTION_C2G_CMD message;
    message.millisecondsToNext = role.secondsToStamina * 1000;
    message.stamina = role.stamina;
    line.send(message);
}

void pushSkillTimer(Connection& line, const Role& role) {
    MSG_CG_SYNCH_SKILL_C2G_CMD message;
    message.millisecondsToNext = role.secondsToSkillPoint * 1000;
    line.send(message);
}

// The skill timer is sent only when the number of skill points changes. A countdown that merely
// runs down sends nothing, and the client is left to count by itself.
void pushChangedValues(Connection& line, const RoleState& told, const Role& role) {
    if (told.dailyStates != role.dailyStates) pushValues<MSG_CG_SYNCH_DAILYSTATE_C2G_CMD>(line, role.dailyStates);
    if (told.value(eOTHERSTATE_TYPE::SkillPoints) != role.value(eOTHERSTATE_TYPE::SkillPoints)) {
        pushSkillTimer(line, role);
    }
    if (told.otherStates != role.otherStates) pushValues<MSG_CG_SYNCH_OTHERSTATE_C2G_CMD>(line, role.otherStates);
    if (told.dwordValues != role.dwordValues) pushValues<MSG_CG_SYNCH_DWORDVAL_C2G_CMD>(line, role.dwordValues);
    if (told.wordValues != role.wordValues) pushValues<MSG_CG_SYNCH_WORDVAL_C2G_CMD>(line, role.wordValues);
}

// Diamonds and the recharge total share one message, as do level and experience, so a change to
// either sends both.
void pushChangedFigures(Connection& line, const RoleState& told, const Role& role) {
    const uint32_t recharged = role.value(eUSERDWORDVAL_TYPE::RechargeTotal);
    if (told.diamonds != role.diamonds || told.value(eUSERDWORDVAL_TYPE::RechargeTotal) != recharged) {
        MSG_CG_STORE_SYN_TOKEN_G2C message;
        message.tokens = role.diamonds;
        message.totalRecharged = recharged;
        message.vipSwitch = 1;
        line.send(message);
    }
    if (told.silver != role.silver) {
        MSG_CG_STORE_SYN_SILVERCOIN_G2C message;
        message.silver = role.silver;
        line.send(message);
    }
    if (told.level != role.level || told.exp != role.exp) {
        MSG_CG_CHAR_EXPLVL_G2C message;
        message.level = role.level;
        message.exp = role.exp;
        line.send(message);
    }
    // As with the skill timer, the time to the next point travels only when the points themselves
    // change.
    if (told.stamina != role.stamina) pushStamina(line, role);
    if (told.name != role.name) {
        MSG_CG_SYNCH_PLAYER_NAME_C2G_CMD message;
        message.name = role.name;
        line.send(message);
    }
}

void pushProperties(Connection& line, const Role& role) {
    MSG_CG_CHARINFO_PROPERTY_G2C_CMD message;
    message.roleId = role.id;
    _tagCLIENT_PLAYER_INFO_PACKET info;
    info.level = role.level;
    info.headCode = role.head;
    info.exp = role.exp;
    info.stamina = role.stamina;
    info.silver = role.silver;
    info.tokens = role.diamonds;
    info.vipLevel = role.vipLevel();
    info.tokenRecord = role.value(eUSERDWORDVAL_TYPE::RechargeTotal);
    line.send(MessageBuilder(message).Append(info).Bytes());
}

// Heroes go in batches: 70 of them make messages of 34, 34 and 2. As the size is checked before
// adding, exactly 34 make one message with no empty one behind it, while a role without heroes
// still sends an empty list.
void pushPossessions(Connection& line, const Role& role) {
    std::vector<_tagCLIENT_HERO_PACKET> heroes;
    for (const auto& [heroId, hero] : role.heroes) {
        if (heroes.size() == kHeroesPerMessage)
            line.sendList(MSG_CG_CHARINFO_HERO_G2C_CMD(), std::exchange(heroes, {}));
        heroes.push_back(hero.record(heroId));
    }
    line.sendList(MSG_CG_CHARINFO_HERO_G2C_CMD(), heroes);

    for (const TEAM_TYPE type : kServerLineUps) {
        MSG_CG_CHARINFO_TEAM_G2C_CMD message;
        message.teamType = static_cast<uint32_t>(type);
        // A line-up that the role never set is still sent, with the ids left as the message
        // initialises them.
        if (role.lineUps.contains(type)) message.heroIds.assign(role.lineUps.at(type));
        line.send(message);
    }

    std::vector<_tagCLIENT_ITEM_INFO_PACKET> items;
    items.reserve(role.bag.size());
    for (const auto& [itemId, count] : role.bag) items.push_back(itemRecord(itemId, count));
    line.sendList(MSG_CG_CHARINFO_ITEM_G2C_CMD(), items);
}

void pushStages(Connection& line, const Role& role) {
    std::vector<StageRecordPacket> stages;
    stages.reserve(role.stages.size());
    for (const auto& [stageId, stage] : role.stages) stages.push_back(role.stageRecord(stageId));
    line.sendList(MSG_CG_CHARINFO_BATTLERECORD_G2C_CMD(), stages);
}

}  // namespace

_tagCLIENT_HERO_PACKET HeroState::record(uint32_t heroId) const {
    _tagCLIENT_HERO_PACKET packet;
    packet.id = heroId;
    packet.level = level;
    packet.exp = exp;
    packet.nwkHP = climbHp;
    packet.nwkAnger = climbAnger;
    packet.quality = quality;
    packet.star = stars;
    packet.equipIds.assign(equipIds);
    packet.equipExp.assign(equipExp);
    packet.equipLevels.assign(equipLevels);
    packet.skillLevels.assign(skillLevels);
    packet.addValues.assign(addValues);
    return packet;
}

// A stage that is not in the map yields zero stars, fights and resets rather than an exception
// from at().
StageRecordPacket Role::stageRecord(uint32_t stageId) const {
    const StageState stage = stages.contains(stageId) ? stages.at(stageId) : StageState();
    return {stageId, stage.stars, stage.fightsToday, stage.resetsToday};
}

// The order matters. Time is caught up first, so that the copy in m_told and the pushes below show
// current values. The full state then goes straight to the line, and a level-up still waiting is
// dropped because the properties already carry the new level.
void Role::enter(Connection& line) {
    catchUp();
    attach(line);
    m_told = *this;
    m_untoldLevelUp.reset();

    pushProperties(line, *this);
    pushPossessions(line, *this);
    pushStages(line, *this);
    pushStamina(line, *this);
    pushValues<MSG_CG_SYNCH_DAILYSTATE_C2G_CMD>(line, dailyStates);
    pushValues<MSG_CG_SYNCH_OTHERSTATE_C2G_CMD>(line, otherStates);
    pushValues<MSG_CG_SYNCH_DWORDVAL_C2G_CMD>(line, dwordValues);
    pushValues<MSG_CG_SYNCH_WORDVAL_C2G_CMD>(line, wordValues);
    pushSkillTimer(line, *this);
    tellTime(line);

    // m_told was taken before this event, so whatever its handlers change goes out as ordinary
    // differences when the next send() syncs, ahead of the entry reply.
    emit(EnteringWorld{});
    send(MSG_CG_CHAR_ENTERSERVER_G2C());
    sendKept();
}

void Role::sendKept() {
    if (!m_line) return;
    // The list is emptied before the first send. Two hex digits make one byte, so a string of 12
    // characters becomes a body of 6 bytes.
    for (const std::string& hex : std::exchange(undelivered, {})) {
        std::vector<std::byte> body(hex.size() / 2);
        fromHex(hex, body);
        send(ByteView(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
    }
}

void Role::deliver(ByteView body) {
    if (isOnline()) return send(body);
    if (!isPopulation()) undelivered.push_back(toHex(std::as_bytes(std::span(body))));
}

// Noting the time restarts the interval that sync() measures: after a heartbeat at 1000, the next
// is due at the first sync from 1060 on.
void Role::tellTime(Connection& line) {
    m_timeToldAt = world.now();
    MSG_CG_HEARTBEAT_G2C clock;
    clock.serverTime = static_cast<uint32_t>(m_timeToldAt);
    line.send(clock);
}

void Role::sendClock() {
    if (m_line) tellTime(*m_line);
}

// Everything here writes to m_line directly. Role::send() would call sync() again while m_told is
// still old, and the recursion would not end.
void Role::sync() {
    if (!m_line) return;
    // This stands before the comparison, so that a role whose state does not change still hears
    // the clock.
    if (world.now() - m_timeToldAt >= kHeartbeatSeconds) tellTime(*m_line);
    if (m_told == *this) return;
    pushDifferences<MSG_CG_ITEM_SYNCH_G2C_CMD>(*m_line, m_told.bag, bag, itemRecord);
    pushDifferences<MSG_CG_HERO_SYNCH_G2C_CMD>(*m_line, m_told.heroes, heroes, heroRecord);
    // The client works out the VIP level from the stored values when it gets the diamonds.
    pushChangedValues(*m_line, m_told, *this);
    pushChangedFigures(*m_line, m_told, *this);
    // Single stage changes have no push, so a new day resends the whole list with its daily
    // counts.
    if (m_told.day != day) pushStages(*m_line, *this);
    // The figures are filled in only now, so several levels gained between two syncs are announced
    // once, with the final level and stamina.
    if (auto levelUp = std::exchange(m_untoldLevelUp, std::nullopt)) {
        levelUp->newLevel = level;
        levelUp->newStamina = stamina;
        m_line->send(*levelUp);
    }
    m_told = *this;
}

// The first sync() sends what was already pending; otherwise copying the state afterwards would
// mark those older changes as told and the client would never get them. `change` must not send to
// this role, because send() syncs first and would push what has been altered so far.
void Role::quietly(const std::function<void()>& change) {
    sync();
    change();
    if (!m_line) return;
    m_told = *this;
    m_untoldLevelUp.reset();
}

// Syncing first means that the client knows the new state by the time it reads the message about
// it.
void Role::send(ByteView body) {
    sync();
    if (m_line) m_line->send(body);
}

// Leaves m_told alone, so a client that resumes gets at the next sync just what changed since it
// was last told. Attaching the same line again does not cut it, but only unlinks and relinks it.
void Role::attach(Connection& line) {
    // A line that the client has given up may not have been noticed yet.
    if (m_line && m_line != &line) m_line->cut();
    detach();
    m_line = &line;
    line.role = this;
}

// Clears the link on both sides, so that neither the role nor the line keeps a pointer to the
// other. A second call returns early and does not move lastSeenAt.
void Role::detach() {
    if (!m_line) return;
    std::exchange(m_line, nullptr)->role = nullptr;
    lastSeenAt = world.now();
}

// The notice has to go out before the line closes. It bypasses send(), so pending differences are
// not pushed to a client that is leaving.
void Role::kickOut() {
    if (!m_line) return;
    m_line->send(MSG_CG_CHAR_KICKOUT_G2C_CMD());
    m_line->close();
    detach();
}

}  // namespace sandbox
