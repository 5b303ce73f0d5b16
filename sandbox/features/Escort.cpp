// Convoys: sending one out, its grade, the road that others see, robbing one in a battle, and the enemies it makes.
// A role's running convoy is its stored values (grade, start, times robbed and encountered); its robbers are kept here.

#include "Model/Protocol/EscortRecords.h"
#include "Model/Protocol/EscortRules.h"
#include "Model/Protocol/HuSong.h"
#include "sandbox/World.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr uint8_t kHighestGrade = 5;
constexpr uint8_t kStage = 1;                 // robbers fill places 0 to 2 of the nine
constexpr uint32_t kGradeUpChance = 3;        // one in this many refreshes raises the grade
constexpr int64_t kWorldRobsAfter = 20 * 60;  // seconds into a player's convoy, when one of the world robs it
constexpr size_t kCarriersPerTen = 4;         // of the population, these keep a convoy on the road
constexpr auto kFirstEnemy = static_cast<uint32_t>(eUSERDWORDVAL_TYPE::FirstEscortRobber);
constexpr uint32_t kEnemies = static_cast<uint32_t>(eUSERDWORDVAL_TYPE::LastEscortRobber) - kFirstEnemy + 1;

struct Escort {
    static constexpr const char* kName = "escort";
    uint8_t offered = 0;            // the grade that the next convoy would have; 0 before the first refresh
    std::vector<uint32_t> robbers;  // of the running convoy, in order
    uint32_t robbing = 0;           // the owner whose convoy the role is about to fight for
    bool carrier = false;           // of the population: sends a new convoy as the last arrives
    bool robbedByWorld = false;     // the running convoy has met its robber from the world

    void fields(auto& field) {
        field("offered", offered);
        field("robbers", robbers);
        field("robbing", robbing);
        field("carrier", carrier);
        field("robbedByWorld", robbedByWorld);
    }
};

uint8_t& other(Role& role, eOTHERSTATE_TYPE index) {
    return role.value(index);
}

bool isRunning(const Role& role) {
    return role.value(eOTHERSTATE_TYPE::EscortKind) != 0;
}

uint32_t startedAt(const Role& role) {
    return role.value(eUSERDWORDVAL_TYPE::EscortStartTime);
}

bool hasArrived(const Role& role) {
    return isRunning(role) && role.world.now() >= int64_t{startedAt(role)} + kEscortSeconds;
}

uint8_t offeredGrade(Role& role) {
    uint8_t& offered = role.state<Escort>().offered;
    if (offered == 0) offered = std::max<uint8_t>(role.value(eOTHERSTATE_TYPE::EscortBuildingLevel), 1);
    return offered;
}

// The convoy as others see it; an owner without one on the road shows its last start and no grade.
HUSONG_tag record(Role& owner) {
    HUSONG_tag convoy;
    convoy.roleId = owner.id;
    convoy.name = owner.name;
    convoy.level = owner.level;
    convoy.headCode = owner.head;
    convoy.kind = owner.value(eOTHERSTATE_TYPE::EscortKind);
    convoy.stage = kStage;
    convoy.timesRobbed = owner.value(eOTHERSTATE_TYPE::EscortTimesRobbed);
    convoy.timesEncountered = owner.value(eOTHERSTATE_TYPE::EscortEncounters);
    convoy.startTime = startedAt(owner);
    convoy.robberIds.assign(owner.state<Escort>().robbers);
    return convoy;
}

void start(Role& role, uint8_t grade) {
    role.value(eOTHERSTATE_TYPE::EscortKind) = grade;
    role.value(eUSERDWORDVAL_TYPE::EscortStartTime) = static_cast<uint32_t>(role.world.now());
    other(role, eOTHERSTATE_TYPE::EscortTimesRobbed) = 0;
    other(role, eOTHERSTATE_TYPE::EscortEncounters) = 0;
    other(role, eOTHERSTATE_TYPE::EscortBuildingLevel) = grade;
    Escort& escort = role.state<Escort>();
    escort.robbers.clear();
    escort.robbedByWorld = false;
}

// The cargo, less a tenth for each robbery.
void arrive(Role& role) {
    const auto* row = role.tables().husong_type().FindData(role.value(eOTHERSTATE_TYPE::EscortKind));
    const uint32_t kept = KeptShareTenths(role.value(eOTHERSTATE_TYPE::EscortTimesRobbed));
    role.value(eOTHERSTATE_TYPE::EscortKind) = 0;
    role.state<Escort>().robbers.clear();
    if (!row) return;
    for (const TableReward& reward : row->rewards) role.grant(reward.itemId, reward.count * kept / 10);
}

// Makes the robber the owner's newest enemy, at the head of the nine; one already there moves up.
void addEnemy(Role& owner, uint32_t robberId) {
    std::vector<uint32_t> enemies{robberId};
    for (uint32_t i = 0; i < kEnemies; ++i) {
        const uint32_t enemy = owner.value(static_cast<eUSERDWORDVAL_TYPE>(kFirstEnemy + i));
        if (enemy != 0 && enemy != robberId) enemies.push_back(enemy);
    }
    enemies.resize(kEnemies);
    for (uint32_t i = 0; i < kEnemies; ++i) owner.value(static_cast<eUSERDWORDVAL_TYPE>(kFirstEnemy + i)) = enemies[i];
}

// A robbery that succeeded. The owner hears of it through its stored values.
void rob(Role& owner, Role& robber) {
    ++other(owner, eOTHERSTATE_TYPE::EscortTimesRobbed);
    owner.state<Escort>().robbers.push_back(robber.id);
    addEnemy(owner, robber.id);
    const auto* row = owner.tables().husong_type().FindData(owner.value(eOTHERSTATE_TYPE::EscortKind));
    if (row) robber.grant(row->robRewards);
    ++other(robber, eOTHERSTATE_TYPE::RobberiesToday);
}

void meet(Role& owner) {
    uint8_t& encounters = other(owner, eOTHERSTATE_TYPE::EscortEncounters);
    if (encounters < UINT8_MAX) ++encounters;
}

// Other players' convoys first, the newest first, then the world's in a fresh order each time.
std::vector<Role*> road(Role& viewer) {
    std::vector<Role*> players;
    std::vector<Role*> world;
    for (Role* owner : viewer.world.roles()) {
        if (owner == &viewer || !isRunning(*owner) || hasArrived(*owner)) continue;
        (owner->isPopulation() ? world : players).push_back(owner);
    }
    std::ranges::stable_sort(players, std::greater{}, [](const Role* owner) { return startedAt(*owner); });
    for (size_t i = world.size(); i > 1; --i) std::swap(world[i - 1], world[viewer.world.random.below(i)]);
    players.insert(players.end(), world.begin(), world.end());
    players.resize(std::min(players.size(), kRoadEscorts));
    return players;
}

void listRoad(Role& role, const MSG_CG_HUSONG_HUSONGLIST_C2G&) {
    MSG_CG_HUSONG_HUSONGLIST_G2C reply;
    const std::vector<Role*> owners = road(role);
    for (size_t i = 0; i < owners.size(); ++i) reply.escorts[i] = record(*owners[i]);
    role.sendClock();
    role.send(reply);
}

EscortBuildResult refuseBuild(Role& role, uint8_t grade) {
    if (role.value(eOTHERSTATE_TYPE::EscortsToday) >= kEscortsPerDay) return EscortBuildResult::NoneLeftToday;
    if (isRunning(role)) return EscortBuildResult::AlreadyRunning;
    if (grade != offeredGrade(role) || !role.tables().husong_type().FindData(grade))
        return EscortBuildResult::NoSuchGrade;
    const LineUp& defence = role.lineUps[TEAM_TYPE::Defence];
    if (std::ranges::count(defence, 0u) == std::ssize(defence)) return EscortBuildResult::NoDefence;
    return EscortBuildResult::Built;
}

void build(Role& role, const MSG_CG_HUSONG_CREATE_C2G& request) {
    MSG_CG_HUSONG_CREATE_G2C reply;
    reply.result = refuseBuild(role, request.grade);
    if (reply.result == EscortBuildResult::Built) {
        start(role, request.grade);
        ++other(role, eOTHERSTATE_TYPE::EscortsToday);
        role.emit(Done{Deed::Escorted});
    }
    role.sendClock();
    role.send(reply);
}

uint32_t refreshPrice(const Role& role, uint32_t used) {
    const auto* cost = role.tables().cost_inc().FindData(kGradeRefreshCostType);
    const uint32_t price = cost ? cost->PriceAfter(used - kFreeGradeRefreshes) : 0;
    return price != 0 ? price : kGradeRefreshFallbackPrice;
}

void refreshGrade(Role& role, const MSG_CG_HUSONG_REFRESHTULVID_C2G&) {
    MSG_CG_HUSONG_REFRESHTULVID_G2C reply;
    uint8_t& used = other(role, eOTHERSTATE_TYPE::EscortRefreshes);
    const uint8_t grade = offeredGrade(role);
    if (isRunning(role)) {
        reply.result = EscortRefreshResult::AlreadyRunning;
    } else if (grade >= kHighestGrade) {
        reply.result = EscortRefreshResult::HighestGrade;
    } else if (used >= kFreeGradeRefreshes && !role.spend(ItemId::kDiamond, refreshPrice(role, used))) {
        reply.result = EscortRefreshResult::TooFewDiamonds;
    } else {
        if (used < UINT8_MAX) ++used;
        if (role.world.random.below(kGradeUpChance) == 0) ++role.state<Escort>().offered;
        reply.grade = role.state<Escort>().offered;
    }
    role.send(reply);
}

void checkState(Role& role, const MSG_CG_HUSONG_CHECKSTATE_C2G& request) {
    MSG_CG_HUSONG_CHECKSTATE_G2C reply;
    if (Role* owner = role.world.findRole(request.ownerId)) {
        reply.roleId = owner->id;
        reply.timesRobbed = owner->value(eOTHERSTATE_TYPE::EscortTimesRobbed);
        reply.timesEncountered = owner->value(eOTHERSTATE_TYPE::EscortEncounters);
    }
    role.send(reply);
}

// The owner's defence line-up, whether or not its convoy is still on the road.
void checkDefenders(Role& role, const MSG_CG_HUSONG_CHECK_C2G& request) {
    MSG_CG_HUSONG_CHECK_G2C reply;
    if (Role* owner = role.world.findRole(request.ownerId)) {
        reply.roleId = owner->id;
        const LineUp& defence = owner->lineUps[TEAM_TYPE::Defence];
        for (size_t i = 0; i < kTeamSize; ++i) {
            if (const HeroState* hero = owner->findHero(defence[i]))
                reply.heroes[i] = ConvertHeroRecord<_tagSERVER_HERO_INFO>(hero->record(defence[i]));
        }
    }
    role.sendClock();
    role.send(reply);
}

EscortRobResult refuseRobbery(Role& role, Role* owner) {
    if (!owner || !isRunning(*owner)) return EscortRobResult::Gone;
    if (hasArrived(*owner)) return EscortRobResult::Arrived;
    if (owner == &role) return EscortRobResult::OwnConvoy;
    if (role.value(eOTHERSTATE_TYPE::RobberiesToday) >= kRobberiesPerDay) return EscortRobResult::NoRobberiesLeft;
    if (owner->value(eOTHERSTATE_TYPE::EscortTimesRobbed) >= kRobbedAtMost) return EscortRobResult::RobbedEnough;
    if (std::ranges::count(owner->state<Escort>().robbers, role.id) > 0) return EscortRobResult::RobbedByYou;
    return EscortRobResult::Started;
}

void askToRob(Role& role, const MSG_CG_HUSONG_ROB_C2G& request) {
    MSG_CG_HUSONG_ROB_G2C reply;
    Role* owner = role.world.findRole(request.ownerId);
    reply.result = refuseRobbery(role, owner);
    role.state<Escort>().robbing = reply.result == EscortRobResult::Started ? owner->id : 0;
    role.send(reply);
}

// The battle may begin while the robbery that the role asked for still can.
void startRobbery(Role& role, const BattleAsked& battle) {
    if (battle.kind != eSceneType::Escort) return;
    Escort& escort = role.state<Escort>();
    Role* owner = escort.robbing != 0 ? role.world.findRole(escort.robbing) : nullptr;
    if (refuseRobbery(role, owner) != EscortRobResult::Started) {
        escort.robbing = 0;
        return;
    }
    *battle.accepted = true;
}

void endRobbery(Role& role, const BattleOver& battle) {
    if (battle.kind != eSceneType::Escort) return;
    Role* owner = role.world.findRole(std::exchange(role.state<Escort>().robbing, 0));
    if (!owner || !isRunning(*owner)) return;
    meet(*owner);
    if (battle.won) rob(*owner, role);
    MSG_CG_HUSONG_ROBEND_G2C reply;
    reply.roleId = owner->id;
    reply.robberIds.assign(owner->state<Escort>().robbers);
    reply.timesRobbed = owner->value(eOTHERSTATE_TYPE::EscortTimesRobbed);
    reply.timesEncountered = owner->value(eOTHERSTATE_TYPE::EscortEncounters);
    role.send(reply);
    owner->sync();
}

void listEnemies(Role& role, const MSG_CG_HUSONG_ENMYLIST_C2G&) {
    MSG_CG_HUSONG_ENMYLIST_G2C reply;
    size_t row = 0;
    for (uint32_t i = 0; i < kEnemies; ++i) {
        const uint32_t enemyId = role.value(static_cast<eUSERDWORDVAL_TYPE>(kFirstEnemy + i));
        if (Role* enemy = enemyId != 0 ? role.world.findRole(enemyId) : nullptr) reply.escorts[row++] = record(*enemy);
    }
    role.sendClock();
    role.send(reply);
}

// One of the world robs a player's convoy once, two thirds of the way; the world's own arrive and set out again.
void moveConvoys(Role& role, const Tick&) {
    Escort& escort = role.state<Escort>();
    if (hasArrived(role)) arrive(role);
    if (role.isPopulation()) {
        if (escort.carrier && !isRunning(role))
            start(role, static_cast<uint8_t>(1 + role.world.random.below(kHighestGrade)));
        return;
    }
    if (!isRunning(role) || escort.robbedByWorld || role.world.now() < int64_t{startedAt(role)} + kWorldRobsAfter)
        return;
    escort.robbedByWorld = true;
    std::vector<Role*> robbers = role.world.population();
    if (robbers.empty() || role.value(eOTHERSTATE_TYPE::EscortTimesRobbed) >= kRobbedAtMost) return;
    Role& robber = *robbers[role.world.random.below(static_cast<uint32_t>(robbers.size()))];
    meet(role);
    rob(role, robber);
}

void startDay(Role& role, const NewDay&) {
    for (const eOTHERSTATE_TYPE daily :
         {eOTHERSTATE_TYPE::EscortsToday, eOTHERSTATE_TYPE::EscortRefreshes, eOTHERSTATE_TYPE::RobberiesToday})
        other(role, daily) = 0;
}

// Some of the world keep convoys on the road, set out at different times so that they do not all arrive at once.
void sendOutCarriers(World& world, std::span<Role* const> population, engine::Random& random) {
    for (size_t i = 0; i < population.size(); ++i) {
        Role& role = *population[i];
        if (i % 10 >= kCarriersPerTen) continue;
        role.state<Escort>().carrier = true;
        start(role, static_cast<uint8_t>(1 + random.below(kHighestGrade)));
        role.value(eUSERDWORDVAL_TYPE::EscortStartTime) =
            static_cast<uint32_t>(world.now() - random.below(kEscortSeconds));
    }
}

const Feature feature([](Registry& on) {
    on.request(listRoad);
    on.request(build);
    on.request(refreshGrade);
    on.request(checkState);
    on.request(checkDefenders);
    on.request(askToRob);
    on.request(listEnemies);
    on.event(startRobbery);
    on.event(endRobbery);
    on.event(moveConvoys);
    on.event(startDay);
    on.seed("escort carriers", sendOutCarriers);
});

}  // namespace
}  // namespace sandbox
