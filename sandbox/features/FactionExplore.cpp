// Explorations: a member spends a key on three houses, each guarded by another member's defence line-up, invites
// members to fight them, and opens the chest of each house won. What a house fight came to is settled from the
// battle that this server saw, never from what a client reports.

#include "Model/Protocol/FactionExplore.h"
#include "Model/Protocol/Faction.h"
#include "Model/Protocol/HeroTypes.h"
#include "sandbox/World.h"
#include "sandbox/features/Faction.h"

#include <algorithm>

namespace sandbox {
namespace {

// Runs an exploration from its creation to its end, with its state kept in the world by creator id
// and each role's current fight kept on the role. A used key is noted first, and the next creation
// consumes that note. A fight then takes three steps in order: askFight accepts the battle,
// reportFight ties it to a house and uses up the role's one attempt, and settleFight writes the
// outcome into the house. A won house becomes Ready, which lets the creator choose and take its
// prize. The tick, or a client's request, removes explorations that are over.
constexpr int64_t kExploreSeconds = 2 * 60 * 60;  // fits the countdown's 16 bits
constexpr uint32_t kDoublePrizeCostType = 17;
constexpr uint32_t kDoublePrizeFallbackPrice = 10;
constexpr uint8_t kFightStarted = 1;

// Refusal codes, those of the faction's table.
enum Refusal : uint32_t {
    kAccepted = 0,
    kNotInAFaction = 1,
    kAlreadyExploring = 50,
    kNoKey = 51,
    // Also the answer for an exploration that still has its entry but is already over.
    kNoSuchExploration = 52,
    // Also covers a role that invites itself, and an inviter that has no faction.
    kNotAMember = 53,
    kInvitationsUsed = 54,
    kAlreadyInvited = 55,
    // Covers a house number out of range, a house that is not Ready, and a prize index without a
    // reward row.
    kNoPrize = 56,
    kTooFewDiamonds = 57,
};

// A house starts at None with cleared 0, and its first settled fight closes it: a win stores the
// winner's id and sets Ready, a loss leaves cleared at 0 and sets Initial. Taking the prize turns
// Ready into Received. A prizeIndex of 0 means that no prize is drawn yet.
struct ExploreHouse {
    uint32_t enemyId = 0;
    uint32_t cleared = 0;  // the winner
    ExplorePrizeState prizeState = ExplorePrizeState::None;
    uint32_t prizeIndex = 0;

    void fields(auto& field) {
        field("enemyId", enemyId);
        field("cleared", cleared);
        field("prizeState", prizeState);
        field("prizeIndex", prizeIndex);
    }
};

// Ids in invited are unique, because refuseInvitation turns repeats away, and they stay there
// until the exploration is erased. Ids in fought are also in invited; the creator's own attempt is
// held in creatorFought instead.
struct Exploration {
    uint32_t creatorId = 0;
    int64_t endsAt = 0;
    bool creatorFought = false;
    std::vector<uint32_t> invited;  // in order, at most five
    std::vector<uint32_t> fought;   // invitees who have had their fight
    std::vector<ExploreHouse> houses;

    // Both tests are needed: after a lost fight cleared is still 0, and only prizeState shows that
    // the house is closed.
    bool open(const ExploreHouse& house) const {
        return house.cleared == 0 && house.prizeState == ExplorePrizeState::None;
    }
    bool isInvited(uint32_t roleId) const { return std::ranges::count(invited, roleId) > 0; }
    // Each role has one attempt for the whole exploration, not one for each house. The creator is
    // tested first because it is never in invited.
    bool mayFight(uint32_t roleId) const {
        if (roleId == creatorId) return !creatorFought;
        return isInvited(roleId) && std::ranges::count(fought, roleId) == 0;
    }
    // A lost house stays at Initial and cannot reach Received, so an exploration with a lost house
    // ends by time alone. An empty list of houses would count as all taken.
    bool allPrizesTaken() const {
        return std::ranges::all_of(houses,
                                   [](const ExploreHouse& h) { return h.prizeState == ExplorePrizeState::Received; });
    }

    void fields(auto& field) {
        field("creatorId", creatorId);
        field("endsAt", endsAt);
        field("creatorFought", creatorFought);
        field("invited", invited);
        field("fought", fought);
        field("houses", houses);
    }
};

struct Explorations {
    static constexpr const char* kName = "explorations";
    std::map<uint32_t, Exploration> byCreator;

    void fields(auto& field) { field("byCreator", byCreator); }
};

// A role's part in them: the key it has just used, and the house it is fighting.
struct Explorer {
    static constexpr const char* kName = "explorer";
    // Set by noteKey and cleared by the next attempt to create. The resets of the fight fields
    // must carry it over, or a key used around a battle would be forgotten.
    bool keyUsed = false;
    uint32_t fightCreator = 0;
    uint8_t fightHouse = 0;  // from 1; 0 while the battle has named none
    // True from askFight's acceptance until settleFight; without it a start report ties no house.
    bool fighting = false;

    void fields(auto& field) {
        field("keyUsed", keyUsed);
        field("fightCreator", fightCreator);
        field("fightHouse", fightHouse);
        field("fighting", fighting);
    }
};

std::map<uint32_t, Exploration>& all(World& world) {
    return world.state<Explorations>().byCreator;
}

// The pointer leads into the map itself: adding other explorations leaves it valid, but it dangles
// once end has erased this one.
Exploration* find(World& world, uint32_t creatorId) {
    auto& explorations = all(world);
    const auto found = explorations.find(creatorId);
    return found == explorations.end() ? nullptr : &found->second;
}

// The end second itself counts as over: an exploration made at 1000 ends at 8200, and at 8200 this
// is already true. It may be over for a while before its entry is erased.
bool isOver(const World& world, const Exploration& exploration) {
    return world.now() >= exploration.endsAt || exploration.allPrizesTaken();
}

bool maySee(const Exploration& exploration, uint32_t roleId) {
    return exploration.creatorId == roleId || exploration.isInvited(roleId);
}

// Roles that the world cannot find are left out, so the result may be shorter than the
// invitations, or empty.
std::vector<Role*> concerned(World& world, const Exploration& exploration) {
    std::vector<Role*> roles;
    if (Role* creator = world.findRole(exploration.creatorId)) roles.push_back(creator);
    for (const uint32_t id : exploration.invited) {
        if (Role* invitee = world.findRole(id)) roles.push_back(invitee);
    }
    return roles;
}

// The guards: three other members, the strongest-looking first as they joined; fewer members guard more than once.
std::vector<ExploreHouse> guardHouses(World& world, const FactionState& faction, uint32_t creatorId) {
    std::vector<uint32_t> guards;
    for (Role* member : membersOf(world, faction)) {
        if (member->id != creatorId) guards.push_back(member->id);
    }
    // Shuffles the guards in place from the back: each step swaps the last unsettled place with a
    // random one at or before it. The order in which members joined therefore has no effect on who
    // guards.
    for (size_t i = guards.size(); i > 1; --i) std::swap(guards[i - 1], guards[world.random.below(i)]);
    std::vector<ExploreHouse> houses(kExploreHouses);
    // The modulo reuses guards when there are too few: two guards A and B give the first three
    // houses A, B, A. With no other member the loop does not run and each enemyId stays 0; the
    // guards test also prevents a modulo by zero.
    for (size_t i = 0; i < houses.size() && !guards.empty(); ++i) houses[i].enemyId = guards[i % guards.size()];
    return houses;
}

_tagSERVER_FACTIONEXPLORE_INFO houseRecord(const Exploration& exploration, const ExploreHouse& house) {
    _tagSERVER_FACTIONEXPLORE_INFO record;
    record.prizeIndex = house.prizeIndex;
    // The creator's attempt belongs to the whole exploration, so each house record repeats the
    // same flag.
    record.challenged = exploration.creatorFought ? 1 : 0;
    for (size_t i = 0; i < std::min(exploration.invited.size(), kExploreInvites); ++i) {
        record.inviteIds.set(i, exploration.invited[i]);
        // The flag shares its index with the id set above, so both must be written from the same
        // position in invited.
        record.inviteFlags.set(i, std::ranges::count(exploration.fought, exploration.invited[i]) > 0 ? 1 : 0);
    }
    record.enemyId = house.enemyId;
    record.cleared = house.cleared;
    record.prizeState = house.prizeState;
    return record;
}

void sendHouses(Role& role, const Exploration& exploration) {
    MSG_CG_FACTION_EXPLOREINFO_G2C reply;
    reply.creatorId = exploration.creatorId;
    for (size_t i = 0; i < kExploreHouses && i < exploration.houses.size(); ++i)
        reply.houses[i] = houseRecord(exploration, exploration.houses[i]);
    role.sendClock();
    role.send(reply);
}

// The house number counts from 1, as in the messages. A number out of range makes at() throw, so
// callers check it first.
void announceHouse(World& world, const Exploration& exploration, uint8_t house) {
    const ExploreHouse& state = exploration.houses.at(house - 1U);
    MSG_CG_FACTION_EXPLORE_CHANGEFIGHTFLAG_G2C change;
    change.creatorId = exploration.creatorId;
    change.cleared = state.cleared;
    change.house = house;
    change.prizeState = state.prizeState;
    for (Role* role : concerned(world, exploration)) role->deliver(change);
}

// The order matters: the notices and the creator's countdown come before the erase, which destroys
// the exploration that concerned reads. An unknown creator id does nothing.
void end(World& world, uint32_t creatorId) {
    Exploration* exploration = find(world, creatorId);
    if (!exploration) return;
    MSG_CG_FACTION_EXPLORE_TIMEEND_G2C ended;
    ended.creatorId = creatorId;
    for (Role* role : concerned(world, *exploration)) role->deliver(ended);
    if (Role* creator = world.findRole(creatorId)) creator->value(eUSERWORDVAL_TYPE::ExploreCountdown) = 0;
    all(world).erase(creatorId);
}

void listExplorations(Role& role, const MSG_CG_FACTION_EXPLOREBASEINFO_C2G&) {
    MSG_CG_FACTION_EXPLOREBASEINFO_G2C reply;
    size_t row = 0;
    for (const auto& [creatorId, exploration] : all(role.world)) {
        // Checked before a row is written, so row++ cannot pass the end of the fixed list. When
        // more qualify, those with the lowest creator ids are shown, since the map is sorted by
        // them.
        if (row == kExploreListed) break;
        if (!maySee(exploration, role.id) || isOver(role.world, exploration)) continue;
        const Role* creator = role.world.findRole(creatorId);
        if (!creator) continue;
        _tagFACTION_EXPLORE_BASE_PACKET& record = reply.explorations[row++];
        record.creatorId = creatorId;
        record.name = creator->name;
        record.level = creator->level;
    }
    role.sendClock();
    role.send(reply);
}

void showHouses(Role& role, const MSG_CG_FACTION_EXPLOREINFO_C2G& request) {
    const Exploration* exploration = find(role.world, request.creatorId);
    // An unknown exploration and one the role may not see get the same empty reply.
    if (!exploration || !maySee(*exploration, role.id)) return role.send(MSG_CG_FACTION_EXPLOREINFO_G2C());
    sendHouses(role, *exploration);
}

void noteKey(Role& role, const Done& deed) {
    if (deed.deed == Deed::ItemUsed && deed.subject == ItemId::kExploreKey) role.state<Explorer>().keyUsed = true;
}

// More than a check: it clears the key note whatever the result, so one noted key serves one
// attempt. The key is tested first, so a role with neither key nor faction gets kNoKey.
uint32_t refuseCreation(Role& role) {
    if (!std::exchange(role.state<Explorer>().keyUsed, false)) return kNoKey;
    if (!factionOf(role.world, role.id)) return kNotInAFaction;
    if (find(role.world, role.id)) return kAlreadyExploring;
    return kAccepted;
}

// The key was spent as the client asked; a refusal gives it back.
void create(Role& role, const MSG_CG_FACTION_CREATEEXPLORE_C2G&) {
    // Must be read before refuseCreation, which clears the note. Otherwise no refusal could tell
    // that a key is owed back.
    const bool keyUsed = role.state<Explorer>().keyUsed;
    const uint32_t result = refuseCreation(role);
    if (result == kAccepted) {
        Exploration exploration;
        exploration.creatorId = role.id;
        exploration.endsAt = role.world.now() + kExploreSeconds;
        exploration.houses = guardHouses(role.world, *factionOf(role.world, role.id), role.id);
        all(role.world)[role.id] = std::move(exploration);
        role.value(eUSERWORDVAL_TYPE::ExploreCountdown) = static_cast<uint16_t>(kExploreSeconds);
    } else if (keyUsed) {
        role.grant(ItemId::kExploreKey, 1);
    }
    role.send(MSG_CG_FACTION_CREATEEXPLORE_G2C{.result = result});
    role.sendClock();
    MSG_CW_FACTION_EXPLORE_CREATE_W2C created;
    created.result = result;
    role.send(created);
}

// A repeat is tested before the limit, so inviting someone again when the places are full still
// answers kAlreadyInvited. The const_cast is there because member() is not const; nothing is
// changed through it.
uint32_t refuseInvitation(Role& role, const Exploration* exploration, uint32_t memberId) {
    if (!exploration || isOver(role.world, *exploration)) return kNoSuchExploration;
    const FactionState* faction = factionOf(role.world, role.id);
    if (!faction || memberId == role.id || !const_cast<FactionState*>(faction)->member(memberId)) return kNotAMember;
    if (exploration->isInvited(memberId)) return kAlreadyInvited;
    if (exploration->invited.size() >= kExploreInvites) return kInvitationsUsed;
    return kAccepted;
}

void invite(Role& role, const MSG_CG_FACTION_INVITER_C2G& request) {
    Exploration* exploration = find(role.world, role.id);
    MSG_CG_FACTION_INVITER_G2C reply;
    reply.memberId = request.memberId;
    reply.result = refuseInvitation(role, exploration, request.memberId);
    // kAccepted implies that exploration is not null, because refuseInvitation refuses null first.
    if (reply.result == kAccepted) exploration->invited.push_back(request.memberId);
    role.send(reply);
}

// The inviter tells the invitee to look at its list again.
void tellInvitee(Role& role, const MSG_CW_FACTION_EXPLORE_REFRESHLIST_C2W& request) {
    const Exploration* exploration = find(role.world, role.id);
    if (!exploration || !exploration->isInvited(request.memberId)) return;
    if (Role* invitee = role.world.findRole(request.memberId))
        invitee->deliver(MSG_CG_FACTION_EXPLORE_REFRESHLIST_G2C());
}

// Looks up by the role's own id, so the prize is the creator's even when an invitee won the house.
// Only Ready passes, which keeps out lost houses and chests already opened.
ExploreHouse* ownPrizeHouse(Role& role, uint8_t house) {
    Exploration* exploration = find(role.world, role.id);
    if (!exploration || house < 1 || house > exploration->houses.size()) return nullptr;
    ExploreHouse& state = exploration->houses[house - 1U];
    return state.prizeState == ExplorePrizeState::Ready ? &state : nullptr;
}

bool isPrizeRow(const Role& role, uint32_t index) {
    return index != 0 && role.tables().search_reward().FindData(index) != nullptr;
}

// Takes the table's indices to run from 1 to its size: with 5 rows, below(5) gives 0 to 4 and the
// result is 1 to 5. An empty table gives 0, the value for no prize.
uint32_t drawPrize(Role& role) {
    const auto rows = static_cast<uint32_t>(role.tables().search_reward().Size());
    return rows == 0 ? 0 : 1 + role.world.random.below(rows);
}

// The client draws the chest's prize; the first index that names a row stays.
void choosePrize(Role& role, const MSG_CG_FACTION_EXPLORHOUSEEPRIZEINDEX_C2G& request) {
    MSG_CG_FACTION_EXPLORHOUSEEPRIZEINDEX_G2C reply;
    reply.creatorId = role.id;
    reply.house = request.house;
    ExploreHouse* house = ownPrizeHouse(role, request.house);
    if (!house) {
        reply.result = kNoPrize;
    } else if (house->prizeIndex == 0) {
        // Runs only while the index is 0, so asking again returns the prize already fixed. An
        // index without a row is replaced by a draw here.
        house->prizeIndex = isPrizeRow(role, request.prizeIndex) ? request.prizeIndex : drawPrize(role);
    }
    if (house) reply.prizeIndex = house->prizeIndex;
    role.send(reply);
}

// The price follows the doublings already counted for the role. A missing cost row and a price of
// 0 both lead to the fallback, so doubling is never free.
uint32_t doublingPrice(const Role& role) {
    const auto* cost = role.tables().cost_inc().FindData(kDoublePrizeCostType);
    const uint32_t price = cost ? cost->PriceAfter(role.value(eDAILYSTATE_TYPE::ExploreDoublePrizes)) : 0;
    return price != 0 ? price : kDoublePrizeFallbackPrice;
}

// The cost that the client sends is only what it showed: the price is this server's.
void takePrize(Role& role, const MSG_CG_FACTION_EXPLOREPRIZE_C2G& request) {
    MSG_CG_FACTION_EXPLOREPRIZE_G2C reply;
    reply.creatorId = role.id;
    reply.house = request.house;
    ExploreHouse* house = ownPrizeHouse(role, request.house);
    // Lets a prize be taken without a choice before it. The draw is stored in the house, so a
    // refusal for lack of diamonds does not lead to a new draw on the next try.
    if (house && house->prizeIndex == 0) house->prizeIndex = drawPrize(role);
    const auto* row = house ? role.tables().search_reward().FindData(house->prizeIndex) : nullptr;
    if (!row) {
        reply.result = kNoPrize;
    } else if (request.doubled != 0 && !role.spend(ItemId::kDiamond, doublingPrice(role))) {
        reply.result = kTooFewDiamonds;
    } else {
        const uint32_t times = request.doubled != 0 ? 2 : 1;
        if (request.doubled != 0) {
            // Raised only after the payment, so this doubling was priced by the count before it.
            // The count stops at 255, because wrapping to 0 would bring back the first price.
            uint8_t& doubled = role.value(eDAILYSTATE_TYPE::ExploreDoublePrizes);
            if (doubled < UINT8_MAX) ++doubled;
        }
        for (const TableReward& reward : row->rewards) role.grant(reward.itemId, reward.count * times);
        // Closes the chest: ownPrizeHouse finds only Ready houses, so a second request grants
        // nothing.
        house->prizeState = ExplorePrizeState::Received;
        reply.prizeIndex = house->prizeIndex;
    }
    role.send(reply);
}

// The invitation as the role now holds it: whether it may still fight there, and which houses are open.
void answerInvitation(Role& role, const MSG_CG_FACTION_MODIFYINVITEINFO_C2G& request) {
    MSG_CG_FACTION_MODIFYINVITEINFO_G2C reply;
    reply.creatorId = request.creatorId;
    if (const Exploration* exploration = find(role.world, request.creatorId);
        exploration && maySee(*exploration, role.id)) {
        // Place 0 holds the right to fight and house i goes to place i + 1, hence the bound of i +
        // 1 in the loop.
        reply.state[0] = exploration->mayFight(role.id) ? 1 : 0;
        for (size_t i = 0; i < exploration->houses.size() && i + 1 < reply.state.size(); ++i)
            reply.state[i + 1] = exploration->open(exploration->houses[i]) ? 1 : 0;
        // An invitee with no attempt left sees no open houses, while the creator still sees them
        // after its own fight.
        if (reply.state[0] == 0 && role.id != request.creatorId) reply.state = {};
    }
    role.send(reply);
}

// An invitee takes the exploration off its list.
void leaveInvitation(Role& role, const MSG_CG_FACTION_DELECTINVITER_C2G& request) {
    MSG_CG_FACTION_DELECTINVITER_G2C reply;
    reply.creatorId = request.creatorId;
    Exploration* exploration = find(role.world, request.creatorId);
    if (!exploration || !exploration->isInvited(role.id)) {
        reply.result = kNoSuchExploration;
    } else if (std::ranges::count(exploration->fought, role.id) == 0) {
        // Leaving counts as a used attempt. The id stays in invited, so the place is not freed and
        // the role cannot be invited again. The count test above keeps a repeated request from
        // adding it twice.
        exploration->fought.push_back(role.id);
    }
    role.send(reply);
}

// The battle has not named its house yet; the fight report that follows it does.
void askFight(Role& role, const BattleAsked& battle) {
    if (battle.kind != eSceneType::Explore) return;
    const bool any = std::ranges::any_of(all(role.world), [&role](const auto& entry) {
        const Exploration& exploration = entry.second;
        return !isOver(role.world, exploration) && exploration.mayFight(role.id) &&
               std::ranges::any_of(exploration.houses, [&](const ExploreHouse& h) { return exploration.open(h); });
    });
    if (!any) return;
    // Starts from a fresh state, so a house left from an earlier battle cannot be settled by this
    // one. Only the key note is carried over.
    role.state<Explorer>() = {.keyUsed = role.state<Explorer>().keyUsed, .fighting = true};
    *battle.accepted = true;
}

// The report that a fight began ties the battle to its house, when the role may fight there.
void reportFight(Role& role, const MSG_CW_FACTION_EXPLORE_FIGHTRESULT_C2W& request) {
    Exploration* exploration = find(role.world, request.creatorId);
    if (!exploration || request.house < 1 || request.house > exploration->houses.size()) return;
    Explorer& explorer = role.state<Explorer>();
    if (request.state == kFightStarted) {
        // The fightHouse test ties a battle to one house only, so a second start report cannot
        // move it to another or use another attempt.
        const bool mayStart = explorer.fighting && explorer.fightHouse == 0 && !isOver(role.world, *exploration) &&
                              exploration->mayFight(role.id) &&
                              exploration->open(exploration->houses[request.house - 1U]);
        if (!mayStart) return;
        explorer.fightCreator = exploration->creatorId;
        explorer.fightHouse = request.house;
        if (role.id == exploration->creatorId) {
            // The attempt is spent when the fight starts, not when it ends, so a battle that is
            // never finished still uses it up.
            exploration->creatorFought = true;
        } else {
            exploration->fought.push_back(role.id);
        }
    }
    // A report with any other state changes nothing and only sends out the house as the server
    // holds it.
    announceHouse(role.world, *exploration, request.house);
}

void settleFight(Role& role, const BattleOver& battle) {
    if (battle.kind != eSceneType::Explore) return;
    Explorer& explorer = role.state<Explorer>();
    // Null when the battle never named a house, or when the exploration ended during the fight.
    // The result sent below is then 0 even for a won battle.
    Exploration* exploration = explorer.fightHouse != 0 ? find(role.world, explorer.fightCreator) : nullptr;
    if (exploration) {
        ExploreHouse& house = exploration->houses.at(explorer.fightHouse - 1U);
        // Two roles may fight for the same house at once, since it stays open until a fight is
        // settled. The first to finish decides it, and the later result leaves it as it is.
        if (exploration->open(house)) {
            if (battle.won) house.cleared = role.id;
            house.prizeState = battle.won ? ExplorePrizeState::Ready : ExplorePrizeState::Initial;
        }
    }
    // Copied before the reset below, which sets fightHouse back to 0; announceHouse needs the
    // number.
    const uint8_t fought = explorer.fightHouse;
    explorer = {.keyUsed = explorer.keyUsed};
    if (exploration) announceHouse(role.world, *exploration, fought);
    role.send(MSG_CG_FACTION_EXPLORE_FIGHTRESULT_G2C{.won = static_cast<uint8_t>(battle.won && exploration ? 1 : 0)});
}

// Only what is over ends, however often a client asks.
void askEnd(Role& role, const MSG_CW_FACTION_EXPLORE_TIMEEND_C2W& request) {
    const Exploration* exploration = find(role.world, request.creatorId);
    if (exploration && maySee(*exploration, role.id) && isOver(role.world, *exploration))
        end(role.world, request.creatorId);
}

void endWhatIsOver(World& world) {
    // The ids are gathered first because end erases from the map, which would invalidate the
    // iterator of a loop still running over it.
    std::vector<uint32_t> over;
    for (const auto& [creatorId, exploration] : all(world)) {
        if (isOver(world, exploration)) over.push_back(creatorId);
    }
    for (const uint32_t creatorId : over) end(world, creatorId);
}

void passTime(Role& role, const Tick&) {
    // Once a tick for the world, from its first role.
    if (role.world.roles().empty() || role.world.roles().front() != &role) return;
    endWhatIsOver(role.world);
}

// No message type is named here: the second parameter of each handler is what tells which request
// or event it serves.
const Feature feature([](Registry& on) {
    on.request(listExplorations);
    on.request(showHouses);
    on.request(create);
    on.request(invite);
    on.request(tellInvitee);
    on.request(choosePrize);
    on.request(takePrize);
    on.request(answerInvitation);
    on.request(leaveInvitation);
    on.request(reportFight);
    on.request(askEnd);
    on.event(noteKey);
    on.event(askFight);
    on.event(settleFight);
    on.event(passTime);
});

}  // namespace
}  // namespace sandbox
