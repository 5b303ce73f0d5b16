// The faction dinner: once a day at a set hour every member gets twenty minutes of dinner. Guests sit at one desk,
// see each other come, choose and go, and play a round of big and small every 40 seconds of the dinner, judged by
// dice that the server throws and tells them before the result is shown.

#include <algorithm>
#include <ctime>

#include "Model/Protocol/FactionDinner.h"
#include "sandbox/World.h"
#include "sandbox/features/Faction.h"
#include "sandbox/features/FactionDinner.h"

namespace sandbox {
namespace {

enum Result : uint32_t {
    kSuccess = 0,
    kNotInAFaction = 19,
    kNoChoice = 20,
    kWon = 21,
    kLost = 22,
    kNoDinner = 33,
    kNotAtDinner = 35,
};

constexpr int kDinnerHour = 20;
constexpr uint16_t kDinnerSeconds = 1200;
constexpr uint16_t kRoundSeconds = 40;
constexpr uint16_t kDiceToldAt = 12;  // seconds into the countdown of a round, before its result at 10
constexpr std::array<uint32_t, 4> kStakes = {0, 1000, 10000, 100000};
constexpr uint32_t kSmallAtMost = 10;
constexpr uint16_t kPopulationChoosesAt = 25;

uint16_t secondsLeft(Role& role) {
    return role.value(eUSERWORDVAL_TYPE::FactionDinnerCountdown);
}

// Rounds count down with the dinner: a round is the dinner's seconds left divided by 40.
int64_t roundOf(uint16_t left) {
    return left / kRoundSeconds;
}

DinnerDesk* deskOf(Role& role) {
    const FactionState* faction = factionOf(role.world, role.id);
    if (!faction) return nullptr;
    auto& desks = role.world.state<FactionDinners>().byFaction;
    const auto found = desks.find(faction->id);
    return found == desks.end() ? nullptr : &found->second;
}

DinnerGuest* guestAt(DinnerDesk& desk, uint32_t roleId) {
    const auto found = std::ranges::find(desk.guests, roleId, &DinnerGuest::roleId);
    return found == desk.guests.end() ? nullptr : &*found;
}

_tagCLIENT_FACTION_DINNERMEMBER_PACKET recordOf(World& world, uint32_t factionId, const DinnerGuest& guest) {
    _tagCLIENT_FACTION_DINNERMEMBER_PACKET record;
    record.factionId = factionId;
    record.roleId = guest.roleId;
    if (Role* role = world.findRole(guest.roleId)) {
        record.name = role->name;
        record.level = role->level;
        record.headCode = role->head;
    }
    record.choice = static_cast<enFactionDinnerChooseType>(guest.choice);
    record.result = static_cast<enFactionDinnerGameResult>(guest.result);
    record.enterTime = guest.enterTime;
    return record;
}

template <WireMessage T>
void tellOthers(World& world, const DinnerDesk& desk, uint32_t except, const T& message) {
    for (const auto& guest : desk.guests) {
        if (guest.roleId == except) continue;
        if (Role* other = world.findRole(guest.roleId)) other->deliver(message);
    }
}

void tellChange(Role& role, const DinnerDesk& desk, const DinnerGuest& guest) {
    const auto record = recordOf(role.world, factionOf(role.world, role.id)->id, guest);
    MSG_CG_FACTION_DINNER_CHANGE_G2C change;
    change.roleId = record.roleId;
    change.choice = record.choice;
    change.result = record.result;
    change.factionId = record.factionId;
    change.name = record.name;
    change.level = record.level;
    change.headCode = record.headCode;
    change.enterTime = record.enterTime;
    tellOthers(role.world, desk, role.id, change);
}

void throwDice(World& world, DinnerDesk& desk, int64_t round) {
    if (desk.thrownFor == round) return;
    for (auto& die : desk.dice) die = world.random.below(6) + 1;
    desk.thrownFor = round;
}

void leaveDesk(Role& role) {
    auto& desks = role.world.state<FactionDinners>().byFaction;
    for (auto& [id, desk] : desks) {
        if (!guestAt(desk, role.id)) continue;
        std::erase_if(desk.guests, [&](const auto& g) { return g.roleId == role.id; });
        MSG_CG_FACTION_DINNER_EXIT_G2C exit;
        exit.roleId = role.id;
        tellOthers(role.world, desk, role.id, exit);
    }
    // A desk where no player is left is cleared.
    std::erase_if(desks, [&](const auto& entry) {
        return std::ranges::none_of(entry.second.guests, [&](const DinnerGuest& guest) {
            const Role* other = role.world.findRole(guest.roleId);
            return other && !other->isPopulation();
        });
    });
}

void askDinner(Role& role, const MSG_CG_FACTION_DINNER_C2G&) {
    MSG_CG_FACTION_DINNER_G2C reply;
    if (!factionOf(role.world, role.id)) {
        reply.result = kNotInAFaction;
    } else if (secondsLeft(role) == 0) {
        reply.result = kNoDinner;
    }
    role.send(reply);
}

void join(Role& role, const MSG_CW_FACTION_DINNER_JOIN_C2W&) {
    MSG_CW_FACTION_DINNER_JOIN_W2C reply;
    const FactionState* faction = factionOf(role.world, role.id);
    if (!faction) {
        reply.result = kNotInAFaction;
        return role.send(reply);
    }
    if (secondsLeft(role) == 0) {
        reply.result = kNoDinner;
        return role.send(reply);
    }
    DinnerDesk& desk = role.world.state<FactionDinners>().byFaction[faction->id];
    DinnerGuest* guest = guestAt(desk, role.id);
    if (!guest) {
        desk.guests.push_back({.roleId = role.id, .enterTime = static_cast<uint32_t>(role.world.now())});
        guest = &desk.guests.back();
        tellChange(role, desk, *guest);
    }
    std::vector<_tagCLIENT_FACTION_DINNERMEMBER_PACKET> records;
    records.reserve(desk.guests.size());
    for (const auto& each : desk.guests) records.push_back(recordOf(role.world, faction->id, each));
    role.sendList(reply, records);
}

// A choice (result 2) is shown to the other guests; a result is judged once a round by the server's own dice.
void play(Role& role, const MSG_CG_FACTION_DINNER_RESULT_C2G& request) {
    DinnerDesk* desk = deskOf(role);
    DinnerGuest* guest = desk ? guestAt(*desk, role.id) : nullptr;
    if (!guest || secondsLeft(role) == 0) return;
    const auto choice = static_cast<enFactionDinnerChooseType>(request.choice);
    const auto result = static_cast<enFactionDinnerGameResult>(request.result);
    if (result == enFactionDinnerGameResult::Chosen) {
        if (choice != enFactionDinnerChooseType::Big && choice != enFactionDinnerChooseType::Small) return;
        guest->choice = request.choice;
        guest->result = request.result;
        return tellChange(role, *desk, *guest);
    }
    const int64_t round = roundOf(secondsLeft(role));
    if (guest->judgedRound == round) return;
    guest->judgedRound = round;
    MSG_CG_FACTION_DINNER_RESULT_G2C verdict;
    const uint32_t asked = request.stake;
    const bool known = std::ranges::find(kStakes, asked) != kStakes.end();
    if (choice != enFactionDinnerChooseType::Big && choice != enFactionDinnerChooseType::Small) {
        verdict.result = kNoChoice;
    } else {
        throwDice(role.world, *desk, round);
        const uint32_t sum = desk->dice[0] + desk->dice[1] + desk->dice[2];
        const auto winner = sum <= kSmallAtMost ? enFactionDinnerChooseType::Small : enFactionDinnerChooseType::Big;
        // A stake that is not one of the desk's or that the role cannot cover counts as the free one.
        const uint32_t stake = known && role.silver >= asked ? asked : 0;
        if (choice == winner) {
            role.silver += stake;
            verdict.result = kWon;
        } else {
            role.silver -= stake;
            verdict.result = kLost;
        }
    }
    guest->choice = 0;
    guest->result = 3;
    role.send(verdict);
}

void exitDinner(Role& role, const MSG_CW_FACTION_DINNER_EXIT_C2W&) {
    leaveDesk(role);
}

void gameOver(Role& role, const MSG_CW_FACTION_DINNER_GAMEOVER_C2W&) {
    MSG_CW_FACTION_DINNER_GAMEOVER_W2C reply;
    DinnerDesk* desk = deskOf(role);
    if (!desk || !guestAt(*desk, role.id)) reply.result = kNotAtDinner;
    leaveDesk(role);
    role.send(reply);
}

// A role of the population joins a desk where players dine, and chooses a side in the middle of each round.
void keepCompany(Role& role, DinnerDesk& desk, uint16_t left) {
    DinnerGuest* guest = guestAt(desk, role.id);
    if (!guest) {
        desk.guests.push_back({.roleId = role.id, .enterTime = static_cast<uint32_t>(role.world.now())});
        return tellChange(role, desk, desk.guests.back());
    }
    if (left % kRoundSeconds != kPopulationChoosesAt) return;
    guest->choice = role.world.random.below(2) + 1;
    guest->result = static_cast<uint32_t>(enFactionDinnerGameResult::Chosen);
    tellChange(role, desk, *guest);
}

// The daily dinner begins for every member at the set hour; the guests at a desk are told each round's dice before
// its result is shown.
void dine(Role& role, const Tick&) {
    const FactionState* faction = factionOf(role.world, role.id);
    if (!faction) return;
    World& world = role.world;
    const std::time_t now = world.now();
    std::tm local{};
    localtime_r(&now, &local);
    const int64_t sinceStart = (local.tm_hour - kDinnerHour) * 3600 + local.tm_min * 60 + local.tm_sec;
    DinnerRole& own = role.state<DinnerRole>();
    if (sinceStart >= 0 && sinceStart < kDinnerSeconds && own.lastDay != world.today()) {
        own.lastDay = world.today();
        role.value(eUSERWORDVAL_TYPE::FactionDinnerCountdown) = static_cast<uint16_t>(kDinnerSeconds - sinceStart);
    }
    DinnerDesk* desk = deskOf(role);
    const uint16_t left = secondsLeft(role);
    if (!desk || desk->guests.empty() || left == 0) return;
    if (role.isPopulation()) return keepCompany(role, *desk, left);
    if (desk->guests.front().roleId != role.id) return;
    const int64_t round = roundOf(left);
    if (left % kRoundSeconds > kDiceToldAt || desk->toldFor == round) return;
    throwDice(world, *desk, round);
    desk->toldFor = round;
    MSG_CG_FACTION_DINNER_SERVERRESULT_G2C dice;
    dice.first = desk->dice[0];
    dice.second = desk->dice[1];
    dice.third = desk->dice[2];
    tellOthers(world, *desk, 0, dice);
}

const Feature feature([](Registry& on) {
    on.request(askDinner);
    on.request(join);
    on.request(play);
    on.request(exitDinner);
    on.request(gameOver);
    on.event(dine);
});

}  // namespace

FactionDinners& dinners(World& world) {
    return world.state<FactionDinners>();
}

}  // namespace sandbox
