// The arena: a ladder of places held by the players, the world's roles and the computer's fillers of "arena_npcdata".
// A win over a better place takes it, and the loser moves to the winner's old one.

#include "sandbox/features/Arena.h"

#include "Model/Protocol/Arena.h"
#include "Model/Protocol/Role.h"
#include "Model/Protocol/Scene.h"
#include "Model/Protocol/ServerConstants.h"
#include "Model/Protocol/Store.h"
#include "sandbox/World.h"
#include "sandbox/features/Replays.h"

namespace sandbox {
namespace {

constexpr uint32_t kChallengesPerDay = 5;
// The top bit tells the two kinds of holder apart: filler 7 sits as 0x80000007, while role ids
// count up from 100001 and leave the bit clear.
constexpr uint32_t kFillerFlag = 0x80000000;  // a seat held by a filler: its "arena_npcdata" id
constexpr uint32_t kPkTimesPriceRow = 10;     // of "cost_inc"
// Purchases after this many are priced as if there had been just 15.
constexpr uint32_t kMostPricedPurchases = 15;
constexpr uint32_t kClearCooldownPrice = 20;  // diamonds, as message 10190 says
constexpr uint32_t kDiamondsPerPlaceRisen = 5;
// At five diamonds a place, a rise of 400 places reaches this limit.
constexpr uint32_t kMostNewBestDiamonds = 2000;
constexpr size_t kReportsKept = 20;
constexpr uint32_t kFillerLowestLevel = 8;
// Together with the lowest level this gives fillers the levels 8 to 47.
constexpr uint32_t kFillerLevels = 40;

// Who holds each place: ladder[0] holds place 1.
struct Ladder {
    static constexpr const char* kName = "arena ladder";
    // A seat is a role id or a flagged filler id, and the index plus one is its place. Searches
    // stop at the first match, so a holder must not appear twice.
    std::vector<uint32_t> seats;
    void fields(auto& field) { field("seats", seats); }
};

struct ArenaRole {
    static constexpr const char* kName = "arena";
    // Set by challenge() and taken out by endFight(); 0 means that no fight is open.
    uint32_t opponent = 0;  // the seat being fought
    // Oldest first: keepReport adds at the back and drops from the front.
    std::vector<_tagCLIENT_PKREPORT_INFO_PACKET> reports;
    void fields(auto& field) {
        field("opponent", opponent);
        field("reports", reports);
    }
};

bool isFiller(uint32_t seat) {
    return (seat & kFillerFlag) != 0;
}

uint32_t placeOf(World& world, uint32_t seat) {
    const auto& seats = world.state<Ladder>().seats;
    const auto found = std::ranges::find(seats, seat);
    // Place 0 stands for "not on the ladder" here and in all callers.
    return found == seats.end() ? 0 : static_cast<uint32_t>(found - seats.begin()) + 1;
}

uint32_t seatAt(World& world, uint32_t place) {
    const auto& seats = world.state<Ladder>().seats;
    // Gives 0 for a place outside the ladder, a value that contestantOfSeat turns into an empty
    // contestant.
    return place >= 1 && place <= seats.size() ? seats[place - 1] : 0;
}

// A filler's team comes from its id alone, so that it stays the same from one start to the next.
ArenaContestantPacket fillerContestant(World& world, uint32_t fillerId) {
    ArenaContestantPacket contestant;
    contestant.id = fillerId;
    const auto& names = world.tables.player_name();
    const auto& heads = world.tables.player_heads();
    const auto& offered = world.tables.summonlist();
    if (names.Size() > 0) {
        // The factor 7 keeps the two halves from always coming from the same row: with 10 names,
        // filler 12 takes the first part of row 2 and the second part of row 4.
        contestant.name = std::string(names.FindDataByIndex(fillerId % names.Size())->firstPart) +
                          std::string(names.FindDataByIndex(fillerId * 7 % names.Size())->secondPart);
    }
    if (heads.Size() > 0) contestant.headCode = heads.FindDataByIndex(fillerId % heads.Size())->headCode;
    // Filler 5 gets 8 + 65 % 40 = 33. The highest result is 47, so the casts to a byte below lose
    // nothing.
    const uint32_t level = kFillerLowestLevel + fillerId * 13 % kFillerLevels;
    contestant.level = level;
    for (size_t position = 0; position < kTeamSize && offered.Size() > 0; ++position) {
        // Steps through the offered heroes five rows at a time. With 10 rows, position 2 lands on
        // the row of position 0 again, and the check below then leaves that position empty.
        const uint32_t heroId = offered.FindDataByIndex((fillerId * 3 + position * 5) % offered.Size())->heroId;
        if (std::ranges::count(contestant.heroIds, heroId) > 0) continue;
        contestant.heroIds.set(position, heroId);
        contestant.heroLevels.set(position, static_cast<uint8_t>(level));
        contestant.heroes[position].id = heroId;
        contestant.heroes[position].level = static_cast<uint8_t>(level);
    }
    return contestant;
}

ArenaContestantPacket roleContestant(Role& role) {
    ArenaContestantPacket contestant;
    contestant.id = role.id;
    contestant.roleId = role.id;
    contestant.headCode = role.head;
    contestant.bestRank = role.value(eUSERWORDVAL_TYPE::BestArenaPlace);
    contestant.level = role.level;
    contestant.name = role.name;
    // Only the defence team is shown. A role without one still gives a contestant with name and
    // level, but with no heroes.
    const auto lineUp = role.lineUps.find(TEAM_TYPE::Defence);
    for (size_t position = 0; lineUp != role.lineUps.end() && position < kTeamSize; ++position) {
        const uint32_t heroId = lineUp->second[position];
        const HeroState* hero = heroId != 0 ? role.findHero(heroId) : nullptr;
        // An empty position, or one whose hero the role does not have, stays blank; the others
        // keep their places in the formation.
        if (!hero) continue;
        contestant.heroIds.set(position, heroId);
        contestant.heroLevels.set(position, hero->level);
        contestant.heroes[position] = ConvertHeroRecord<_tagSERVER_HERO_INFO>(hero->record(heroId));
    }
    return contestant;
}

ArenaContestantPacket contestantOfSeat(World& world, uint32_t seat) {
    // The flag has to come off first, since a filler's id is used as plain "arena_npcdata" id from
    // here on.
    if (isFiller(seat)) return fillerContestant(world, seat & ~kFillerFlag);
    Role* role = world.findRole(seat);
    return role ? roleContestant(*role) : ArenaContestantPacket();
}

bool hasDefence(const Role* role) {
    // True once at least one position holds a hero, for 0 marks an empty one. A line-up of zeros
    // counts as none.
    const auto lineUp = role->lineUps.find(TEAM_TYPE::Defence);
    return lineUp != role->lineUps.end() &&
           std::ranges::count(lineUp->second, 0u) < static_cast<std::ptrdiff_t>(kTeamSize);
}

// The world's roles by the power of their defence, then the fillers.
void handOutPlaces(World& world, std::span<Role* const> population, engine::Random& /*random*/) {
    std::vector<Role*> ranked;
    // Roles with no defence are given no seat.
    std::ranges::copy_if(population, std::back_inserter(ranked), hasDefence);
    // Strongest first. The sort is stable, so roles of equal power keep the order in which they
    // were handed in.
    std::ranges::stable_sort(ranked, std::greater(),
                             [](const Role* role) { return role->lineUpPower(TEAM_TYPE::Defence); });
    auto& seats = world.state<Ladder>().seats;
    for (const Role* role : ranked) {
        // A role that already has a seat keeps it, which also keeps the ladder free of doubles.
        if (std::ranges::count(seats, role->id) == 0) seats.push_back(role->id);
    }
    // Fillers go in after the roles, in the order of their table.
    for (const auto& filler : world.tables.arena_npcdata()) seats.push_back(filler.contestantId | kFillerFlag);
}

// The three next better places; the top three meet the places around them.
std::vector<uint32_t> opponentPlaces(World& world, uint32_t place) {
    std::vector<uint32_t> places;
    const uint32_t size = arenaLadderSize(world);
    // Place 10 gets 7, 8 and 9, while place 2 gets 1, 3 and 4. The comparison also keeps the
    // unsigned subtraction from wrapping for places near the top.
    const uint32_t first = place > kArenaOpponents ? place - kArenaOpponents : 1;
    for (uint32_t other = first; other <= size && places.size() < kArenaOpponents; ++other) {
        if (other != place) places.push_back(other);
    }
    return places;
}

void sendPlace(Role& role) {
    role.send(MSG_CW_ARENA_MYRANKING_W2C{.place = arenaPlace(role.world, role.id)});
}

void sendChallengeList(Role& role, const MSG_CW_ARENA_CHALLENGELIST_C2W&) {
    // Gives a newcomer a place first, since the opponents are chosen around it.
    enterArena(role);
    MSG_CW_ARENA_CHALLENGELIST_W2C reply;
    reply.result = 1;
    const std::vector<uint32_t> places = opponentPlaces(role.world, arenaPlace(role.world, role.id));
    // The client stores them in the opposite order, so the best place comes last.
    for (size_t i = 0; i < places.size(); ++i)
        reply.opponents[places.size() - 1 - i] = arenaContestant(role.world, places[i]);
    // On a ladder too short for a full choice, the slots left over are blanked.
    for (size_t i = places.size(); i < kArenaOpponents; ++i) reply.opponents[i] = {};
    role.send(reply);
}

void sendOwnPlace(Role& role, const MSG_CW_ARENA_MYRANKING_C2W&) {
    enterArena(role);
    sendPlace(role);
}

void sendRanking(Role& role, const MSG_CW_ARENA_RANKINGLIST_C2W&) {
    enterArena(role);
    sendArenaRanking(role);
}

uint32_t challengesUsed(const Role& role) {
    return role.value(eDAILYSTATE_TYPE::ArenaChallenges);
}

bool offers(World& world, uint32_t place, uint32_t contestantId, uint32_t targetId) {
    for (const uint32_t other : opponentPlaces(world, place)) {
        const uint32_t seat = seatAt(world, other);
        // A filler is named by its contestant id with a target id of 0, a role by its target id
        // alone. The list is worked out anew from the present ladder, so an opponent who has since
        // moved out of range is refused.
        if (isFiller(seat) ? targetId == 0 && (seat & ~kFillerFlag) == contestantId : seat == targetId) return true;
    }
    return false;
}

void mayChallenge(Role& role, const MSG_CG_ARENA_REQUESTPK_C2G& request) {
    // Only answers whether a fight may begin: nothing is counted or remembered until challenge()
    // and endFight(). When several reasons apply, the used-up challenges are named first, then the
    // wait, then the opponent.
    MSG_CG_ARENA_REQUESTPK_G2C reply{.contestantId = request.contestantId, .targetId = request.targetId};
    const uint32_t place = arenaPlace(role.world, role.id);
    if (challengesUsed(role) >= kChallengesPerDay) {
        reply.result = ArenaRequestPkResult::NoneLeft;
    } else if (challengesUsed(role) > 0 && role.value(eUSERDWORDVAL_TYPE::ArenaCooldown) > 0) {
        // The wait matters only after a challenge has been used, so the first one of the day never
        // has to wait.
        reply.result = ArenaRequestPkResult::CoolingDown;
    } else if (place == 0 || !offers(role.world, place, request.contestantId, request.targetId)) {
        reply.result = ArenaRequestPkResult::Refused;
    } else {
        reply.result = ArenaRequestPkResult::Go;
    }
    role.send(reply);
}

void challenge(Role& role, const MSG_CW_ARENA_PK_C2W& request) {
    const uint32_t place = arenaPlace(role.world, role.id);
    MSG_CW_ARENA_PK_W2C reply;
    if (challengesUsed(role) >= kChallengesPerDay ||
        !offers(role.world, place, request.contestantId, request.targetId)) {
        reply.result = ArenaPkResult::Refused;
    } else {
        // Turns the request into a seat, which is what endFight() looks up. The challenge is not
        // counted yet; that happens when the fight ends.
        role.state<ArenaRole>().opponent =
            request.targetId != 0 ? request.targetId : request.contestantId | kFillerFlag;
    }
    role.send(reply);
}

_tagCLIENT_PKREPORT_INFO_PACKET report(World& world, uint32_t place, bool won, const std::string& opponent,
                                       bool challenger) {
    const auto time = static_cast<uint64_t>(world.now());
    // The entry's own id is left to keepReport, and the replay id to listArenaReplay once there is
    // a replay.
    _tagCLIENT_PKREPORT_INFO_PACKET entry;
    entry.place = place;
    entry.won = won ? 1 : 0;
    // The 64-bit time travels as two halves of 32 bits.
    entry.timeLow = static_cast<uint32_t>(time);
    entry.timeHigh = static_cast<uint32_t>(time >> 32);
    entry.opponentName = opponent;
    entry.challenger = challenger ? 1 : 0;
    return entry;
}

void keepReport(Role& role, _tagCLIENT_PKREPORT_INFO_PACKET entry) {
    auto& reports = role.state<ArenaRole>().reports;
    // Counts on from the newest report, so ids keep rising although old reports are dropped.
    entry.id = reports.empty() ? 1 : reports.back().id + 1;
    reports.push_back(entry);
    // One report is added per call, so dropping one is enough to hold the list at 20.
    if (reports.size() > kReportsKept) reports.erase(reports.begin());
}

void swapSeats(World& world, uint32_t first, uint32_t second) {
    auto& seats = world.state<Ladder>().seats;
    // Both places must lie on the ladder, as they are not checked here; the callers have looked
    // them up or tested them.
    std::swap(seats[first - 1], seats[second - 1]);
}

void endFight(Role& role, const ArenaFightEnded& fight) {
    World& world = role.world;
    // Taking the opponent out ends the fight, so a second end event finds 0 and changes nothing.
    const uint32_t opponent = std::exchange(role.state<ArenaRole>().opponent, 0);
    // Both places are read now, not when the challenge began, because other fights may have moved
    // either side in between.
    const uint32_t place = arenaPlace(world, role.id);
    const uint32_t opponentPlace = placeOf(world, opponent);
    if (opponent == 0 || place == 0 || opponentPlace == 0) return;

    // Place 10 that beats place 7 becomes 7, and the loser becomes 10. A win over somebody who now
    // stands lower moves nobody.
    if (fight.won && opponentPlace < place) swapSeats(world, place, opponentPlace);
    const uint32_t newPlace = arenaPlace(world, role.id);
    // Counted for a defeat as well as for a win, and the wait starts either way.
    ++role.value(eDAILYSTATE_TYPE::ArenaChallenges);
    role.value(eUSERDWORDVAL_TYPE::ArenaCooldown) = world.settings.constants[kConstArenaCooldownSeconds];
    uint16_t& best = role.value(eUSERWORDVAL_TYPE::BestArenaPlace);
    // Without a recorded best, the place before this fight is the mark, so the first rise is paid
    // from there.
    const uint32_t oldBest = best != 0 ? best : place;
    // The value is 16 bits wide, so a place beyond 65535 is recorded as 65535.
    if (best == 0 || newPlace < best) best = static_cast<uint16_t>(std::min<uint32_t>(newPlace, UINT16_MAX));
    sendPlace(role);
    if (newPlace < oldBest) {
        // Rising from a best of 10 to 7 pays 15 diamonds; from 500 to 1 it would be 2495 and is
        // cut to 2000. Winning back a place once held pays nothing, as it is no new best.
        const uint32_t diamonds = std::min(kMostNewBestDiamonds, (oldBest - newPlace) * kDiamondsPerPlaceRisen);
        role.send(MSG_CG_ARENA_NEWPLACEPRIZE_G2C{.newPlace = newPlace, .oldPlace = oldBest, .diamonds = diamonds});
        role.grant(ItemId::kDiamond, diamonds);
    }

    const ArenaContestantPacket other = contestantOfSeat(world, opponent);
    keepReport(role, report(world, newPlace, fight.won, other.name.str(), true));
    // A filler keeps no reports. A role gets the same fight from its own side, with the result
    // turned round and its place as it is after the swap.
    if (Role* defender = isFiller(opponent) ? nullptr : world.findRole(opponent)) {
        keepReport(*defender, report(world, placeOf(world, opponent), !fight.won, role.name, false));
    }
}

void sendReports(Role& role, const MSG_CW_ARENA_PKREPORT_C2W&) {
    // Works on a copy: whether a replay is complete is asked at each sending and is not kept with
    // the report.
    std::vector<_tagCLIENT_PKREPORT_INFO_PACKET> reports = role.state<ArenaRole>().reports;
    for (auto& entry : reports) entry.hasReplay = replayIsComplete(role.world, entry.replayId) ? 1 : 0;
    role.sendList(MSG_CW_ARENA_PKREPORT_W2C(), reports);
}

void sendTeam(Role& role, const MSG_CW_ARENA_TEAMINFO_C2W& request) {
    MSG_CW_ARENA_TEAMINFO_W2C reply;
    reply.kind = static_cast<ArenaTeamKind>(request.kind);
    // A place outside the ladder is answered with an empty contestant.
    reply.contestant = arenaContestant(role.world, request.place);
    role.send(reply);
}

void clearCooldown(Role& role, const MSG_CG_ARENA_CLEARCOOLTIME_C2G&) {
    MSG_CG_ARENA_CLEARCOOLTIME_G2C reply;
    uint32_t& cooldown = role.value(eUSERDWORDVAL_TYPE::ArenaCooldown);
    // With no wait left, the first half of the condition holds and no diamonds are taken.
    if (cooldown == 0 || role.spend(ItemId::kDiamond, kClearCooldownPrice)) {
        cooldown = 0;
        reply.cleared = 1;
    }
    role.send(reply);
}

// The price that the client names must be the one that the table asks today.
void buyChallenge(Role& role, const MSG_CG_STORE_BUY_ARENAPKTIMES_C2G& request) {
    // A bought challenge is one used challenge taken back, so nothing can be bought before one has
    // been used.
    uint8_t& used = role.value(eDAILYSTATE_TYPE::ArenaChallenges);
    uint8_t& bought = role.value(eDAILYSTATE_TYPE::ArenaChallengePurchases);
    const auto* cost = role.tables().cost_inc().FindData(kPkTimesPriceRow);
    const uint32_t price = cost ? cost->PriceAfter(std::min<uint32_t>(bought, kMostPricedPurchases)) : 0;
    // Spending stands last, so money is taken only when all other conditions hold. They also keep
    // both byte counters from wrapping, one at 0 and the other at 255.
    if (cost && used > 0 && bought < UINT8_MAX && request.price == price && role.spend(cost->moneyType, price)) {
        --used;
        ++bought;
    }
    role.send(MSG_CG_STORE_BUY_ARENAPKTIMES_G2C());
}

// Each day at its start: the place's band of "arena_reward", and the challenges and their wait anew.
void startDay(Role& role, const NewDay&) {
    // Comes before the place is looked up, so the wait also ends for a role that is not on the
    // ladder.
    role.value(eUSERDWORDVAL_TYPE::ArenaCooldown) = 0;
    const uint32_t place = arenaPlace(role.world, role.id);
    if (place == 0) return;
    for (const auto& band : role.tables().arena_reward()) {
        // The first band that reaches down to the place wins, so the table must list the better
        // places first. With bands ending at 1, 10 and 50, place 7 gets the second and place 60
        // gets nothing.
        if (band.lastPlace < place) continue;
        role.grant(band.rewards);
        break;
    }
}

const Feature feature([](Registry& on) {
    // Given a name, unlike the handlers below, and run to fill the ladder rather than to answer a
    // message or event.
    on.seed("arena places", handOutPlaces);
    on.request(sendChallengeList);
    on.request(sendOwnPlace);
    on.request(sendRanking);
    on.request(mayChallenge);
    on.request(challenge);
    on.request(sendReports);
    on.request(sendTeam);
    on.request(clearCooldown);
    on.request(buyChallenge);
    on.event(endFight);
    on.event(startDay);
});

}  // namespace

uint32_t arenaPlace(World& world, uint32_t roleId) {
    return roleId == 0 ? 0 : placeOf(world, roleId);
}

void setArenaPlace(World& world, uint32_t roleId, uint32_t place) {
    auto& seats = world.state<Ladder>().seats;
    // Only a place that already exists can be taken, so an empty ladder stays empty.
    if (place == 0 || place > seats.size()) return;
    const uint32_t old = placeOf(world, roleId);
    if (old == 0) {
        // A newcomer pushes the holder to the very end and everybody else stays put. push_back
        // copes with an element of its own vector, even when the vector has to grow.
        seats.push_back(seats[place - 1]);
        seats[place - 1] = roleId;
    } else {
        // A role already on the ladder changes places with the holder, so no seat is added.
        swapSeats(world, old, place);
    }
}

uint32_t arenaLadderSize(World& world) {
    return static_cast<uint32_t>(world.state<Ladder>().seats.size());
}

ArenaContestantPacket arenaContestant(World& world, uint32_t place) {
    const uint32_t seat = seatAt(world, place);
    if (seat == 0) return {};
    ArenaContestantPacket contestant = contestantOfSeat(world, seat);
    // The rank is filled in here, as contestantOfSeat knows who sits there but not where.
    contestant.rank = static_cast<uint16_t>(place);
    return contestant;
}

void enterArena(Role& role) {
    // May be called before every arena request, since a role with a place is left alone.
    // Population roles get their seats from handOutPlaces instead.
    if (role.isPopulation() || arenaPlace(role.world, role.id) != 0) return;
    // Newcomers start at the bottom, below the fillers.
    role.world.state<Ladder>().seats.push_back(role.id);
}

void sendArenaRanking(Role& role) {
    std::vector<ArenaRankingPacket> ranking;
    // Stops at the ladder's end when it is shorter than the ranking.
    for (uint32_t place = 1; place <= std::min<uint32_t>(arenaLadderSize(role.world), kArenaRankingSize); ++place) {
        const ArenaContestantPacket contestant = arenaContestant(role.world, place);
        ArenaRankingPacket& row = ranking.emplace_back();
        row.id = contestant.id;
        row.rank = contestant.rank;
        row.roleId = contestant.roleId;
        row.headCode = contestant.headCode;
        row.heroIds = contestant.heroIds;
        row.heroLevels = contestant.heroLevels;
        row.name = contestant.name;
        row.level = static_cast<uint8_t>(contestant.level);
    }
    role.sendList(MSG_CW_ARENA_RANKINGLIST_W2C(), ranking);
}

void listArenaReplay(Role& attacker, uint32_t replayId) {
    auto& own = attacker.state<ArenaRole>().reports;
    // Has to run after endFight(), which writes the report that the replay belongs to. A newest
    // report that already has a replay is left alone, so a second call does not replace it.
    if (own.empty() || own.back().replayId != 0) return;
    own.back().replayId = replayId;
    const std::string opponent = own.back().opponentName.str();
    // The report holds the opponent's name and no id, so the name is what leads to the defender.
    // When no role bears it, only the attacker's report gets the replay.
    Role* defender = attacker.world.findRoleByName(opponent);
    if (!defender || defender == &attacker) return;
    auto& theirs = defender->state<ArenaRole>().reports;
    // The defender's newest report is taken only if it is about being attacked and has no replay
    // yet. If the defender has since fought as challenger, it stays without one.
    if (!theirs.empty() && theirs.back().replayId == 0 && theirs.back().challenger == 0)
        theirs.back().replayId = replayId;
}

}  // namespace sandbox
