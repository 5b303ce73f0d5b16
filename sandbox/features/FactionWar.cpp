// The faction war: each game day, three rooms of five strongholds that the members of the world's factions take,
// hold and win from each other with their war teams, then the winner, worship and the winners' reward.
// A role's war teams are its own state; the strongholds, scores and the day's result are the world's.

#include <algorithm>
#include <cmath>
#include <ctime>

#include "Model/Protocol/FactionFight.h"
#include "Model/Protocol/ServerConstants.h"
#include "Model/Protocol/StoredValues.h"
#include "sandbox/World.h"
#include "sandbox/features/Faction.h"
#include "sandbox/features/FactionWar.h"

namespace sandbox {
namespace {

// Refusal codes, as the faction's table of texts has them.
enum Refusal : uint32_t {
    // Every refuse function below answers with one of these, and callers test the answer against
    // 0, so kAllowed has to stay 0. The value goes into the reply's result as it is.
    kAllowed = 0,
    kCannotNow = 1,
    kNotInFaction = 19,
    kNoWarTeam = 43,
    kTooManyTeams = 44,
    kStrongholdTaken = 46,
    kAlreadyJoined = 48,
    kRoomsClosed = 49,
    kNoSuchTeam = 50,
    kNotJoined = 53,
    kEmptyTeam = 55,
    kHeroInAnotherTeam = 56,
    kDoneToday = 57,
};

constexpr size_t kMostTeams = 5;
constexpr int kDecidedAtHour = 20;  // local time: open before, decided from then
constexpr int kClosedAtHour = 23;   // and closed from then until the game day ends
// In seconds, since it is added to World::now(), which hourOfDay reads as a time_t: a team beaten
// at 18:00 may fight again from 18:10.
constexpr int64_t kDeadCoolDown = 10 * 60;
constexpr uint32_t kStrongholdScore = 3;    // for a stronghold taken, empty or won
constexpr uint32_t kEnemyScore = 1;         // for a random enemy beaten
constexpr uint32_t kHpLostPerDefence = 20;  // a defender that beats an attack back shows this much less
constexpr uint32_t kLeastHp = 20;
constexpr size_t kRandomEnemies = 5;
constexpr size_t kRankingRows = 10;
// The shortest wait, in seconds. actInWar adds a random 0 to 599 on top, so a member's turns come
// 600 to 1199 seconds apart and the members don't all move together.
constexpr int64_t kWorldAttacksEvery = 10 * 60;
constexpr uint32_t kWorldRooms[] = {2, 3};  // the world's factions fight over these; the middle room is left to players

// One line-up for the war. A slot with hero 0 is empty. At most one team of a role has attack set
// through setAttackTeam and enlistInFactionWar, and that is the one attackTeam finds. The rest
// after a defeat belongs to the team and not to the role.
struct WarTeam {
    LineUp heroIds{};
    uint32_t teamId = 0;
    bool attack = false;
    int64_t createdAt = 0;
    int64_t deadUntil = 0;

    void fields(auto& field) {
        field("heroIds", heroIds);
        field("teamId", teamId);
        field("attack", attack);
        field("createdAt", createdAt);
        field("deadUntil", deadUntil);
    }
};

struct WarRole {
    static constexpr const char* kName = "factionWar";
    std::vector<WarTeam> teams;  // in the order they were made
    // Counts up and is never taken back, so the id of a removed team isn't given to a later one.
    // The first team gets 1, which leaves 0 for a stronghold without a team.
    uint32_t lastTeamId = 0;
    // Written by startFight and read by endFight, together with fightRoom. Neither is among the
    // fields below, so what goes through fields() doesn't see a battle under way.
    uint32_t fighting = 0;  // the defender or enemy of the battle asked for
    uint32_t fightRoom = 0;
    int64_t nextWorldAttack = 0;

    void fields(auto& field) {
        field("teams", teams);
        field("lastTeamId", lastTeamId);
        field("nextWorldAttack", nextWorldAttack);
    }
};

// Names its holder by role and team id alone, so the holder's faction, level and heroes are looked
// up at each use and follow later changes. Assigning Stronghold{} empties it and puts hp back to
// 100.
struct Stronghold {
    uint32_t roleId = 0;  // 0: empty
    uint32_t teamId = 0;
    uint32_t hp = 100;  // percent

    void fields(auto& field) {
        field("roleId", roleId);
        field("teamId", teamId);
        field("hp", hp);
    }
};

// The war of a single game day. Get it through war(), which replaces it on a new day and settles
// the result in time; reading the state directly can give yesterday's war. holders and winnerId
// mean something only once decided is set.
struct WarWorld {
    static constexpr const char* kName = "factionWar";
    uint32_t day = 0;
    std::vector<Stronghold> strongholds;  // room r's stronghold s at 5 (r - 1) + s - 1
    std::map<uint32_t, uint32_t> scores;  // by faction
    bool decided = false;
    std::vector<uint32_t> holders;  // by room, the faction that held most of it
    uint32_t winnerId = 0;

    void fields(auto& field) {
        field("day", day);
        field("strongholds", strongholds);
        field("scores", scores);
        field("decided", decided);
        field("holders", holders);
        field("winnerId", winnerId);
    }
};

// The local hour, 0 to 23. localtime_r fills the caller's own tm, where localtime would share one
// between callers.
int hourOfDay(const World& world) {
    const std::time_t now = world.now();
    std::tm date{};
    localtime_r(&now, &date);
    return date.tm_hour;
}

// Open from the start of the game day, decided in the evening, closed from late evening until the next day begins.
FactionWarState phase(const World& world) {
    // With the hours above, 19:59 is still Open, 20:00 to 22:59 is Decided and 23:00 is Closed.
    // The small hours before the game day starts count as Closed too, which is why the second test
    // is needed: 1 o'clock is below both limits and would otherwise read as Open.
    const int hour = hourOfDay(world);
    if (hour >= kClosedAtHour || hour < World::kDayStartsAtHour) return FactionWarState::Closed;
    return hour >= kDecidedAtHour ? FactionWarState::Decided : FactionWarState::Open;
}

// Rooms and strongholds are numbered from 1. Room 2, number 3 gives (2 - 1) * 5 + 3 - 1 = 7.
// Numbers out of range give null, so numbers that come from a request must be checked for it. It
// relies on war() having sized the vector.
Stronghold* stronghold(WarWorld& war, uint32_t room, uint32_t number) {
    if (room < 1 || room > kWarRooms || number < 1 || number > kWarStrongholds) return nullptr;
    return &war.strongholds[(room - 1) * kWarStrongholds + number - 1];
}

// 0 stands for no faction, and the callers below leave 0 out of scores, holders and enemies.
uint32_t factionIdOf(World& world, uint32_t roleId) {
    const FactionState* faction = factionOf(world, roleId);
    return faction ? faction->id : 0;
}

// The faction that holds most of a room, the higher score breaking a tie; 0 for an empty room.
uint32_t holderOf(World& world, WarWorld& war, uint32_t room) {
    std::map<uint32_t, uint32_t> held;
    for (uint32_t number = 1; number <= kWarStrongholds; ++number) {
        // The faction is the one the holder belongs to now, not when it took the stronghold.
        // Holders without a faction gather under 0, which the loop below passes over.
        if (const uint32_t roleId = stronghold(war, room, number)->roleId) ++held[factionIdOf(world, roleId)];
    }
    uint32_t best = 0;
    for (const auto& [factionId, count] : held) {
        if (factionId == 0) continue;
        // With two strongholds each and scores of 9 and 12, the faction with 12 holds the room. If
        // the scores are equal too, the lower id stays, as the map runs in ascending order and
        // only a strictly better one replaces it.
        if (best == 0 || count > held[best] || (count == held[best] && war.scores[factionId] > war.scores[best]))
            best = factionId;
    }
    return best;
}

// Runs once for a day's war, the first time war() is called after the fighting hours, and fixes
// the result. Points added later change the scores but no longer the winner.
void decide(World& world, WarWorld& war) {
    war.decided = true;
    war.holders.clear();
    for (uint32_t room = 1; room <= kWarRooms; ++room) war.holders.push_back(holderOf(world, war, room));
    war.winnerId = 0;
    for (const auto& [factionId, score] : war.scores) {
        // The lookup of the best score so far uses a key already met in this loop, so it adds
        // nothing to the map being walked. Equal scores go to the lower id: with 4 at 9, 7 at 12
        // and 8 at 12, faction 7 wins. Without any score the winner stays 0.
        if (factionId != 0 && (war.winnerId == 0 || score > war.scores[war.winnerId])) war.winnerId = factionId;
    }
}

// The day's war, begun afresh on a new game day and decided once its fighting is over.
WarWorld& war(World& world) {
    WarWorld& war = world.state<WarWorld>();
    // The size is tested as well as the day, so that stronghold() can index into the vector
    // without a check of its own.
    if (war.day != world.today() || war.strongholds.size() != kWarRooms * kWarStrongholds) {
        war = WarWorld{.day = world.today()};
        war.strongholds.resize(kWarRooms * kWarStrongholds);
    }
    // No timer decides the war; the first caller after the fighting hours does. So call this
    // before reading holders or winnerId. If the first call of a day comes only in the evening,
    // the war is decided with no scores and has no winner.
    if (!war.decided && phase(world) != FactionWarState::Open) decide(world, war);
    return war;
}

// The word value serves as a flag: joinWar, actInWar, seedTeams and enlistInFactionWar set it to
// 1, and startDay clears it.
bool joined(const Role& role) {
    return role.value(eUSERWORDVAL_TYPE::FactionWarTeam) != 0;
}

// Null until one of the teams is marked. The pointer leads into the role's vector, so making or
// removing a team invalidates it; ask again afterwards. The same goes for teamOf.
WarTeam* attackTeam(Role& role) {
    auto& teams = role.state<WarRole>().teams;
    const auto found = std::ranges::find_if(teams, &WarTeam::attack);
    return found != teams.end() ? &*found : nullptr;
}

WarTeam* teamOf(Role& role, uint32_t teamId) {
    auto& teams = role.state<WarRole>().teams;
    const auto found = std::ranges::find(teams, teamId, &WarTeam::teamId);
    return found != teams.end() ? &*found : nullptr;
}

uint64_t coolDownLeft(const Role& role, const WarTeam& team) {
    // The difference is taken signed and cut off at 0 before the cast. A rest that ended 5 seconds
    // ago would otherwise turn from -5 into a huge unsigned number.
    return static_cast<uint64_t>(std::max<int64_t>(team.deadUntil - role.world.now(), 0));
}

_tagCLIENT_FACTION_TEAM_INFO_PACKET record(const Role& role, const WarTeam& team) {
    _tagCLIENT_FACTION_TEAM_INFO_PACKET packet;
    packet.heroIds.assign(team.heroIds);
    packet.teamId = team.teamId;
    packet.attack = team.attack ? 1 : 0;
    packet.createTime = static_cast<uint64_t>(team.createdAt);
    packet.deadCoolDown = coolDownLeft(role, team);
    return packet;
}

// The attack team first: the client shows and fights with the first of the list.
std::vector<_tagCLIENT_FACTION_TEAM_INFO_PACKET> teamRecords(Role& role) {
    std::vector<_tagCLIENT_FACTION_TEAM_INFO_PACKET> records;
    if (const WarTeam* attack = attackTeam(role)) records.push_back(record(role, *attack));
    for (const WarTeam& team : role.state<WarRole>().teams) {
        if (!team.attack) records.push_back(record(role, team));
    }
    return records;
}

// Slots keep their positions: an empty slot, or a hero the owner no longer has, leaves the record
// at that index untouched.
void fillHeroes(Role& owner, const LineUp& heroIds, TeamHeroRecords& heroes) {
    for (size_t i = 0; i < kTeamSize; ++i) {
        if (const HeroState* hero = owner.findHero(heroIds[i]))
            heroes[i] = ConvertHeroRecord<_tagSERVER_HERO_INFO>(hero->record(heroIds[i]));
    }
}

// Gives one record for each stronghold, in order of number. One that is empty, or whose holder or
// team can't be found, still gets a default record, because leaving it out would shift those after
// it.
std::vector<_tagFACTION_ROOM_INFO_PACKET> roomRecords(World& world, WarWorld& war, uint32_t room) {
    std::vector<_tagFACTION_ROOM_INFO_PACKET> records;
    for (uint32_t number = 1; number <= kWarStrongholds; ++number) {
        const Stronghold& held = *stronghold(war, room, number);
        _tagFACTION_ROOM_INFO_PACKET packet;
        Role* holder = held.roleId != 0 ? world.findRole(held.roleId) : nullptr;
        WarTeam* team = holder ? teamOf(*holder, held.teamId) : nullptr;
        if (holder && team) {
            packet.roleId = holder->id;
            packet.name = holder->name;
            if (const FactionState* faction = factionOf(world, holder->id)) packet.factionName = faction->name;
            packet.level = holder->level;
            packet.heroId = team->heroIds[0];
            packet.hpPercent = static_cast<float>(held.hp);
            packet.teamId = held.teamId;
        }
        records.push_back(packet);
    }
    return records;
}

// Where the role's faction stands in the ranking, from 1; 0 when it has no score.
uint32_t placeOf(const WarWorld& war, uint32_t factionId) {
    const auto own = war.scores.find(factionId);
    if (own == war.scores.end()) return 0;
    // Counts only the strictly higher scores, so equal factions share a place: scores of 12, 9, 9
    // and 3 give places 1, 2, 2 and 4.
    const auto higher =
        std::ranges::count_if(war.scores, [&](const auto& other) { return other.second > own->second; });
    return static_cast<uint32_t>(higher) + 1;
}

const FactionState* factionById(World& world, uint32_t factionId) {
    const auto& all = factions(world).byId;
    const auto found = all.find(factionId);
    return found != all.end() ? &found->second : nullptr;
}

// A team holds one stronghold at most: taking another leaves the first.
void occupy(WarWorld& war, Stronghold& target, uint32_t roleId, uint32_t teamId) {
    for (Stronghold& held : war.strongholds) {
        if (held.roleId == roleId && held.teamId == teamId) held = Stronghold{};
    }
    target = Stronghold{.roleId = roleId, .teamId = teamId};
}

// 0 when the role may fight now with its attack team.
uint32_t refuseFight(Role& role) {
    if (!factionOf(role.world, role.id)) return kNotInFaction;
    if (phase(role.world) != FactionWarState::Open) return kRoomsClosed;
    if (!joined(role)) return kNotJoined;
    const WarTeam* team = attackTeam(role);
    if (!team) return kNoWarTeam;
    return coolDownLeft(role, *team) > 0 ? kCannotNow : kAllowed;
}

void sendInfo(Role& role, const MSG_CG_FACTION_GET_FACTION_FIGHT_INFO_C2G&) {
    MSG_CG_FACTION_GET_FACTION_FIGHT_INFO_G2C reply;
    if (!factionOf(role.world, role.id)) {
        reply.result = kNotInFaction;
        return role.send(reply);
    }
    // Called before the phase is read, so that the result is already worked out when the state
    // turns out to be Decided.
    WarWorld& today = war(role.world);
    reply.state = phase(role.world);
    if (reply.state == FactionWarState::Decided) {
        for (size_t room = 0; room < kWarRooms && room < today.holders.size(); ++room) {
            // holders keeps ids, and the name is looked up now. A room nobody held has id 0, and a
            // faction that is gone isn't found either; both leave the name as it was.
            if (const FactionState* holder = factionById(role.world, today.holders[room]))
                reply.holders[room] = holder->name;
        }
        reply.winnerId = today.winnerId;
    }
    role.sendList(reply, reply.state == FactionWarState::Open ? teamRecords(role)
                                                              : std::vector<_tagCLIENT_FACTION_TEAM_INFO_PACKET>());
}

// One check for both rewards: winner is true for the winners' reward and false for worship, which
// is for members of the other factions. Both are open only in the Decided phase and only if the
// day has a winner.
uint32_t refuseReward(Role& role, bool winner) {
    const FactionState* faction = factionOf(role.world, role.id);
    if (!faction) return kNotInFaction;
    const WarWorld& today = war(role.world);
    if (phase(role.world) != FactionWarState::Decided || today.winnerId == 0) return kCannotNow;
    if ((faction->id == today.winnerId) != winner) return kCannotNow;
    // The same daily state is set by worship() and receive(), so a role gets one of the two a day,
    // even if it changes faction in between.
    return role.value(eDAILYSTATE_TYPE::FactionWarWorship) != 0 ? kDoneToday : kAllowed;
}

const _tagRES_FACTION_FIGHT* rewardRow(Role& role) {
    return role.tables().faction_war().FindDataByIndex(0);
}

void worship(Role& role, const MSG_CG_FACTION_WORSHIP_C2G&) {
    MSG_CG_FACTION_WORSHIP_G2C reply;
    const _tagRES_FACTION_FIGHT* row = rewardRow(role);
    // Without a row in the table there is nothing to grant, so the row is tested first; below, a
    // result of 0 therefore means that row isn't null.
    reply.result = row ? refuseReward(role, false) : kCannotNow;
    if (reply.result == 0) {
        role.grant(row->worshipReward.itemId, row->worshipReward.count);
        role.value(eDAILYSTATE_TYPE::FactionWarWorship) = 1;
    }
    role.send(reply);
}

void receive(Role& role, const MSG_CG_FACTION_FIGHT_RECV_C2G&) {
    MSG_CG_FACTION_FIGHT_RECV_G2C reply;
    const _tagRES_FACTION_FIGHT* row = rewardRow(role);
    reply.result = row ? refuseReward(role, true) : kCannotNow;
    if (reply.result == 0) {
        role.grant(row->warRewards);
        role.value(eDAILYSTATE_TYPE::FactionWarWorship) = 1;
    }
    role.send(reply);
}

void listTeams(Role& role, const MSG_CG_FACTION_GET_ALL_TEAM_C2G&) {
    MSG_CG_FACTION_GET_ALL_TEAM_G2C reply;
    if (!factionOf(role.world, role.id)) {
        reply.result = kNotInFaction;
        return role.send(reply);
    }
    std::vector<_tagCLIENT_FACTION_TEAM_INFO_PACKET> records;
    for (const WarTeam& team : role.state<WarRole>().teams) records.push_back(record(role, team));
    role.sendList(reply, records);
}

// Used for teams made by request and for those of enlistInFactionWar. The local war here is the
// role's own state and hides the function of that name.
uint32_t refuseTeam(Role& role, const LineUp& heroIds) {
    if (!factionOf(role.world, role.id)) return kNotInFaction;
    WarRole& war = role.state<WarRole>();
    if (war.teams.size() >= kMostTeams) return kTooManyTeams;
    bool any = false;
    for (const uint32_t heroId : heroIds) {
        // Empty slots must be passed over before the duplicate test, since a line-up with two of
        // them would count 0 twice and be refused.
        if (heroId == 0) continue;
        if (!role.findHero(heroId) || std::ranges::count(heroIds, heroId) > 1) return kEmptyTeam;
        any = true;
        for (const WarTeam& team : war.teams) {
            if (std::ranges::count(team.heroIds, heroId) > 0) return kHeroInAnotherTeam;
        }
    }
    return any ? kAllowed : kEmptyTeam;
}

// Checks nothing itself, so callers run refuseTeam first or, like seedTeams, vouch for the
// line-up. The team is not yet the attack team. The reference returned lasts only until the next
// team is added or removed.
WarTeam& makeTeam(Role& role, const LineUp& heroIds) {
    WarRole& war = role.state<WarRole>();
    war.teams.push_back({.heroIds = heroIds, .teamId = ++war.lastTeamId, .createdAt = role.world.now()});
    return war.teams.back();
}

void createTeam(Role& role, const MSG_CG_FACTION_CREATE_TEAM_C2G& request) {
    MSG_CG_FACTION_CREATE_TEAM_G2C reply;
    LineUp heroIds{};
    std::ranges::copy(request.heroIds, heroIds.begin());
    reply.result = refuseTeam(role, heroIds);
    if (reply.result != 0) return role.send(reply);
    const WarTeam& team = makeTeam(role, heroIds);
    role.sendList(reply, std::vector{record(role, team)});
}

void removeTeam(Role& role, const MSG_CG_FACTION_REMOVE_TEAM_C2G& request) {
    MSG_CG_FACTION_REMOVE_TEAM_G2C reply;
    reply.teamId = request.teamId;
    auto& teams = role.state<WarRole>().teams;
    const auto found = std::ranges::find(teams, request.teamId, &WarTeam::teamId);
    if (found == teams.end()) {
        reply.result = kNoSuchTeam;
    } else if (joined(role)) {
        reply.result = kAlreadyJoined;
    } else {
        teams.erase(found);
    }
    role.send(reply);
}

void setAttackTeam(Role& role, const MSG_CG_FACTION_SET_ATTACKT_TEAM_C2G& request) {
    MSG_CG_FACTION_SET_ATTACKT_TEAM_G2C reply;
    reply.teamId = request.teamId;
    if (!teamOf(role, request.teamId)) {
        reply.result = kNoSuchTeam;
    } else {
        // Marks the one and clears all others in a single pass, which keeps the attack team
        // unique. The id was checked first; an unknown one would clear the mark everywhere.
        for (WarTeam& team : role.state<WarRole>().teams) team.attack = team.teamId == request.teamId;
    }
    role.send(reply);
}

// An attack team has to be chosen before joining. createTeam doesn't mark one, so a player's usual
// order is create, set as attack team, join.
uint32_t refuseJoin(Role& role) {
    if (!factionOf(role.world, role.id)) return kNotInFaction;
    if (phase(role.world) != FactionWarState::Open) return kRoomsClosed;
    if (joined(role)) return kAlreadyJoined;
    return attackTeam(role) ? kAllowed : kNoWarTeam;
}

void joinWar(Role& role, const MSG_CG_FACTION_JOIN_FIGHT_C2G&) {
    MSG_CG_FACTION_JOIN_FIGHT_G2C reply;
    reply.result = refuseJoin(role);
    if (reply.result != 0) return role.send(reply);
    role.value(eUSERWORDVAL_TYPE::FactionWarTeam) = 1;
    role.sendList(reply, teamRecords(role));
}

void sendRanking(Role& role, const MSG_CG_FACTION_GET_RANK_LIST_C2G&) {
    MSG_CG_FACTION_GET_RANK_LIST_G2C reply;
    WarWorld& today = war(role.world);
    std::vector<std::pair<uint32_t, uint32_t>> ranked(today.scores.begin(), today.scores.end());
    // The pairs come from the map in order of id and the sort is stable, so factions with equal
    // scores stay in ascending order of id.
    std::ranges::stable_sort(ranked, std::greater<>(), &std::pair<uint32_t, uint32_t>::second);
    std::vector<_tagFACTION_FIGHT_RANK_PACKET> rows;
    for (const auto& [factionId, score] : ranked) {
        const FactionState* faction = factionById(role.world, factionId);
        // A faction that no longer exists is passed over before the row count is tested, so it
        // doesn't use up one of the ten rows.
        if (!faction) continue;
        rows.push_back({.factionName = faction->name, .score = score});
        if (rows.size() == kRankingRows) break;
    }
    role.sendList(reply, rows);
}

// Members of other factions in the war with a team ready to fight.
std::vector<Role*> enemiesOf(Role& role) {
    const uint32_t own = factionIdOf(role.world, role.id);
    std::vector<Role*> enemies;
    for (Role* other : role.world.roles()) {
        const uint32_t theirs = factionIdOf(role.world, other->id);
        // sendRandomEnemies counts on these tests: it uses the enemy's faction and attack team
        // without checking for null. A resting team is not left out here.
        if (theirs != 0 && theirs != own && joined(*other) && attackTeam(*other)) enemies.push_back(other);
    }
    return enemies;
}

void sendRandomEnemies(Role& role, const MSG_CG_FACTION_GET_RAND_ENEMY_C2G&) {
    MSG_CG_FACTION_GET_RAND_ENEMY_G2C reply;
    reply.result = factionOf(role.world, role.id) ? kAllowed : kNotInFaction;
    if (reply.result != 0) return role.send(reply);
    std::vector<Role*> enemies = enemiesOf(role);
    std::vector<_tagCLIENT_FACTION_ENEMY_TEAM_INFO_PACKET> records;
    // Each pick is erased from the list, so no enemy appears twice. With three enemies the answer
    // has three records, with twenty it has five.
    while (!enemies.empty() && records.size() < kRandomEnemies) {
        const auto pick = enemies.begin() + role.world.random.below(static_cast<uint32_t>(enemies.size()));
        Role& enemy = **pick;
        enemies.erase(pick);
        const WarTeam& team = *attackTeam(enemy);
        _tagCLIENT_FACTION_ENEMY_TEAM_INFO_PACKET packet;
        packet.roleId = enemy.id;
        packet.name = enemy.name;
        packet.factionName = factionOf(role.world, enemy.id)->name;
        packet.level = enemy.level;
        packet.headId = enemy.head;
        packet.teamId = team.teamId;
        fillHeroes(enemy, team.heroIds, packet.heroes);
        records.push_back(packet);
    }
    role.sendList(reply, records);
}

void lookUpEnemy(Role& role, const MSG_CG_FACTION_LOOK_ENEMY_TEAM_C2G& request) {
    MSG_CG_FACTION_LOOK_ENEMY_TEAM_G2C reply;
    WarWorld& today = war(role.world);
    const auto held = std::ranges::find(today.strongholds, request.enemyId, &Stronghold::roleId);
    // Id 0 marks an empty stronghold and would match one in the search above, so it is ruled out
    // here and ends in kNoSuchTeam.
    Role* enemy = request.enemyId != 0 ? role.world.findRole(request.enemyId) : nullptr;
    const WarTeam* team = enemy && held != today.strongholds.end() ? teamOf(*enemy, held->teamId) : nullptr;
    if (!team) {
        reply.result = kNoSuchTeam;
        return role.send(reply);
    }
    // Counts the filled slots: a line-up with two zeros gives kTeamSize - 2.
    reply.count = static_cast<uint32_t>(kTeamSize - std::ranges::count(team->heroIds, 0u));
    reply.roleId = enemy->id;
    reply.name = enemy->name;
    if (const FactionState* faction = factionOf(role.world, enemy->id)) {
        reply.factionName = faction->name;
        reply.factionId = faction->id;
    }
    reply.level = enemy->level;
    reply.headId = enemy->head;
    reply.teamId = team->teamId;
    fillHeroes(*enemy, team->heroIds, reply.heroes);
    role.send(reply);
}

void sendRoom(Role& role, const MSG_CG_FACTION_FIGHT_GET_ROOM_INFO_C2G& request) {
    MSG_CG_FACTION_FIGHT_GET_ROOM_INFO_G2C reply;
    WarWorld& today = war(role.world);
    if (!factionOf(role.world, role.id)) {
        reply.result = kNotInFaction;
    } else if (request.room < 1 || request.room > kWarRooms) {
        reply.result = kCannotNow;
    } else if (!joined(role)) {
        reply.result = kNotJoined;
    }
    if (reply.result != 0) return role.send(reply);
    reply.room = static_cast<FACTION_FIGHT_TYPE>(request.room);
    role.sendList(reply, roomRecords(role.world, today, request.room));
}

void addScore(World& world, WarWorld& today, uint32_t roleId, uint32_t points) {
    // A role without a faction scores for nobody. Without this test its points would gather under
    // faction 0.
    if (const uint32_t factionId = factionIdOf(world, roleId)) today.scores[factionId] += points;
}

void takeEmpty(Role& role, const MSG_CG_FACTION_FIGHT_ATTACK_EMPYT_STRONGHOLD_C2G& request) {
    MSG_CG_FACTION_FIGHT_ATTACK_EMPYT_STRONGHOLD_G2C reply;
    WarWorld& today = war(role.world);
    Stronghold* target = stronghold(today, request.room, request.stronghold);
    reply.result = target ? refuseFight(role) : kCannotNow;
    // Any holder counts here, the role's own faction and the role itself included; this request
    // only ever takes an empty stronghold.
    if (reply.result == 0 && target->roleId != 0) reply.result = kStrongholdTaken;
    if (reply.result != 0) return role.send(reply);
    occupy(today, *target, role.id, attackTeam(role)->teamId);
    addScore(role.world, today, role.id, kStrongholdScore);
    role.sendList(reply, roomRecords(role.world, today, request.room));
}

// The battle may begin against a defender that still holds its stronghold, or an enemy still in the war.
void startFight(Role& role, const BattleAsked& battle) {
    if (battle.kind != eSceneType::FactionWar) return;
    WarRole& own = role.state<WarRole>();
    // Forgotten before any check, so that a refused battle leaves no earlier enemy behind for
    // endFight to settle.
    own.fighting = 0;
    if (refuseFight(role) != 0) return;
    Role* enemy = battle.enemyId != 0 ? role.world.findRole(battle.enemyId) : nullptr;
    const uint32_t theirs = enemy ? factionIdOf(role.world, enemy->id) : 0;
    if (!enemy || theirs == 0 || theirs == factionIdOf(role.world, role.id)) return;
    if (battle.warRoom == static_cast<uint32_t>(FACTION_FIGHT_TYPE::RandEnemy)) {
        // The enemy came from a list sent earlier and may have changed since, so what enemiesOf
        // required is tested again.
        if (!joined(*enemy) || !attackTeam(*enemy)) return;
    } else {
        WarWorld& today = war(role.world);
        const bool holds = std::ranges::any_of(today.strongholds, [&](const Stronghold& held) {
            // The team has to match too: if the stronghold has passed to someone else, or the
            // defender now holds with another team, the battle doesn't begin.
            return held.roleId == enemy->id && held.teamId == battle.teamId;
        });
        if (battle.warRoom < 1 || battle.warRoom > kWarRooms || !holds) return;
    }
    own.fighting = enemy->id;
    own.fightRoom = battle.warRoom;
    *battle.accepted = true;
}

void beaten(Role& role, WarTeam* team) {
    // The team may be null, so settle can pass on what attackTeam or teamOf found without testing
    // it.
    if (team) team->deadUntil = role.world.now() + kDeadCoolDown;
}

// A beaten defender hands its stronghold over and its team rests; a beaten attacker's team rests.
void settle(World& world, Role& attacker, Role& defender, uint32_t room, bool won) {
    WarWorld& today = war(world);
    WarTeam* attackerTeam = attackTeam(attacker);
    if (room == static_cast<uint32_t>(FACTION_FIGHT_TYPE::RandEnemy)) {
        if (won) {
            addScore(world, today, attacker.id, kEnemyScore);
            beaten(defender, attackTeam(defender));
        } else {
            beaten(attacker, attackerTeam);
        }
        return;
    }
    const auto held = std::ranges::find(today.strongholds, defender.id, &Stronghold::roleId);
    // The defender may have lost its place to someone else while the battle ran. If it holds
    // nothing any more, neither score nor rest is given.
    if (held == today.strongholds.end()) return;
    if (won && attackerTeam) {
        // Must come before occupy, which overwrites the stronghold and with it the defender's team
        // id.
        beaten(defender, teamOf(defender, held->teamId));
        occupy(today, *held, attacker.id, attackerTeam->teamId);
        addScore(world, today, attacker.id, kStrongholdScore);
    } else {
        // Raising hp to at least 40 before taking 20 away keeps the unsigned value from going
        // below 20: 100 becomes 80, 60, 40, 20 and then stays at 20. A defence never empties the
        // stronghold; only a lost battle does that.
        held->hp = std::max(held->hp, kLeastHp + kHpLostPerDefence) - kHpLostPerDefence;
        beaten(attacker, attackerTeam);
    }
}

void endFight(Role& role, const BattleOver& battle) {
    if (battle.kind != eSceneType::FactionWar) return;
    WarRole& own = role.state<WarRole>();
    // Takes the enemy's id and leaves 0 in one step, so the same battle isn't settled again by a
    // second end.
    Role* enemy = role.world.findRole(std::exchange(own.fighting, 0));
    if (!enemy) return;
    settle(role.world, role, *enemy, own.fightRoom, battle.won);
    WarWorld& today = war(role.world);
    MSG_CG_FACTION_FIGHT_RESULT_G2C reply;
    reply.win = battle.won ? 1 : 0;
    // Read after settle, so the points just won already count towards the place.
    reply.place = placeOf(today, factionIdOf(role.world, role.id));
    reply.fightType = static_cast<FACTION_FIGHT_TYPE>(own.fightRoom);
    role.send(reply);
}

// Teams and their attack mark last from day to day; only the joining and the rests are cleared. A
// player has to join again each day, while the world's members do so in actInWar.
void startDay(Role& role, const NewDay&) {
    role.value(eUSERWORDVAL_TYPE::FactionWarTeam) = 0;
    for (WarTeam& team : role.state<WarRole>().teams) team.deadUntil = 0;
}

// The world's members keep a team in the war: they join, take what is empty and now and then attack a holder of
// another faction, winning one time in two.
void actInWar(Role& role, const Tick&) {
    if (!role.isPopulation() || phase(role.world) != FactionWarState::Open) return;
    WarRole& own = role.state<WarRole>();
    if (own.teams.empty() || !factionOf(role.world, role.id)) return;
    if (!joined(role)) role.value(eUSERWORDVAL_TYPE::FactionWarTeam) = 1;
    if (role.world.now() < own.nextWorldAttack) return;
    // Set before the checks that follow, so a turn spent on a resting team or on a stronghold of
    // the own faction is used up, and the next try comes only after the full wait.
    own.nextWorldAttack = role.world.now() + kWorldAttacksEvery + role.world.random.below(kWorldAttacksEvery);
    WarTeam* team = attackTeam(role);
    if (!team || coolDownLeft(role, *team) > 0) return;
    WarWorld& today = war(role.world);
    const uint32_t room = kWorldRooms[role.world.random.below(std::size(kWorldRooms))];
    // below(n) gives 0 to n - 1, so the number runs from 1 to kWarStrongholds and, with a room
    // from kWorldRooms, stronghold() doesn't return null on the next line.
    const uint32_t number = 1 + role.world.random.below(kWarStrongholds);
    Stronghold& target = *stronghold(today, room, number);
    if (target.roleId == 0) {
        occupy(today, target, role.id, team->teamId);
        addScore(role.world, today, role.id, kStrongholdScore);
        return;
    }
    Role* holder = role.world.findRole(target.roleId);
    if (!holder || factionIdOf(role.world, holder->id) == factionIdOf(role.world, role.id)) return;
    settle(role.world, role, *holder, room, role.world.random.below(2) == 0);
}

// Each member of the world's factions gets a war team of its attack line-up.
void seedTeams(World& world, std::span<Role* const> population, engine::Random&) {
    for (Role* role : population) {
        if (!factionOf(world, role->id)) continue;
        const LineUp& heroes = role->lineUps[TEAM_TYPE::Attack];
        // A line-up of nothing but zeros makes no team, and such a role stays out of the war.
        // ssize is signed like the count, so the two compare without a conversion.
        if (std::ranges::count(heroes, 0u) == std::ssize(heroes)) continue;
        makeTeam(*role, heroes).attack = true;
        role->value(eUSERWORDVAL_TYPE::FactionWarTeam) = 1;
    }
}

const Feature feature([](Registry& on) {
    on.request(sendInfo);
    on.request(worship);
    on.request(receive);
    on.request(listTeams);
    on.request(createTeam);
    on.request(removeTeam);
    on.request(setAttackTeam);
    on.request(joinWar);
    on.request(sendRanking);
    on.request(sendRandomEnemies);
    on.request(lookUpEnemy);
    on.request(sendRoom);
    on.request(takeEmpty);
    on.event(startFight);
    on.event(endFight);
    on.event(startDay);
    on.event(actInWar);
    on.seed("guild war teams", seedTeams);
});

}  // namespace

// Goes through war(), so the map is today's. The reference leads into the world's state: on a new
// day its contents are replaced. Changes made after the war is decided move the ranking but not
// the winner.
std::map<uint32_t, uint32_t>& factionWarScores(World& world) {
    return war(world).scores;
}

void enlistInFactionWar(Role& role, std::span<const LineUp> lineUps, bool join) {
    for (const LineUp& heroIds : lineUps) {
        // Each line-up is checked against the teams made just before it, so of two that share a
        // hero only the first becomes a team. Refused ones are passed over without a word to the
        // caller.
        if (refuseTeam(role, heroIds) != 0) continue;
        // Must be asked before makeTeam. The first team made becomes the attack team only if the
        // role had none, so a choice made earlier stands.
        const bool first = !attackTeam(role);
        makeTeam(role, heroIds).attack = first;
    }
    // Comes after the teams, as refuseJoin asks for an attack team. Outside the fighting hours the
    // teams are made but the role doesn't join.
    if (join && refuseJoin(role) == 0) role.value(eUSERWORDVAL_TYPE::FactionWarTeam) = 1;
}

}  // namespace sandbox
