// The friend copy: five stages fought in a run beside a friend's heroes. A run starts at stage 1 and uses one of the
// day's three challenges; a win opens the next stage and pays stamina, and the friend earns its prize for lending its
// heroes; a loss ends the run until it is reset.

#include "sandbox/features/FriendCopy.h"

#include "Model/Protocol/ServerConstants.h"
#include "Model/Protocol/Sweep.h"
#include "sandbox/World.h"
#include "sandbox/features/Friends.h"

namespace sandbox {
namespace {

// Returns a reference, so callers assign, count up and count down in the role's stored byte
// directly.
uint8_t& other(Role& role, eOTHERSTATE_TYPE index) {
    return role.value(index);
}

// A new game day brings the day's challenges and forgets the purchases.
void countDay(Role& role) {
    // Does nothing once today is recorded, so entering, the new day, opening and buying can each
    // call it without refilling the tries twice.
    FriendCopyState& state = role.state<FriendCopyState>();
    if (state.day == role.world.today()) return;
    state.day = role.world.today();
    other(role, eOTHERSTATE_TYPE::FriendCopyAttempts) = kFriendCopyDailyTries;
    other(role, eOTHERSTATE_TYPE::FriendCopyPurchases) = 0;
}

uint32_t stageCount(const Role& role) {
    return static_cast<uint32_t>(role.tables().friendcopy_stages().Size());
}

// The friend's id is kept as two 16-bit halves: 70000 is stored as high 1 and low 4464, and 1 *
// 65536 + 4464 gives it back. An id of 0 stands for no friend chosen.
uint32_t savedArmy(Role& role) {
    return uint32_t{role.value(eUSERWORDVAL_TYPE::FriendlyArmyHigh)} << 16 |
           role.value(eUSERWORDVAL_TYPE::FriendlyArmyLow);
}

void saveArmy(Role& role, uint32_t friendId) {
    role.value(eUSERWORDVAL_TYPE::FriendlyArmyHigh) = static_cast<uint16_t>(friendId >> 16);
    role.value(eUSERWORDVAL_TYPE::FriendlyArmyLow) = static_cast<uint16_t>(friendId & 0xFFFF);
}

void enter(Role& role, const EnteringWorld&) {
    countDay(role);
}

void startDay(Role& role, const NewDay&) {
    countDay(role);
}

// A reply is sent in every case; for someone who is not a friend it carries no heroes.
void showLineUp(Role& role, const MSG_CG_SOCIAL_FRIENDTEAM_C2G& request) {
    const uint32_t friendId = request.friendId;
    MSG_CG_SOCIAL_FRIENDTEAM_G2C reply{.friendId = friendId, .purpose = request.purpose};
    Role* lender = areFriends(role, friendId) ? role.world.findRole(friendId) : nullptr;
    if (lender) {
        const LineUp& heroes = lender->lineUps[TEAM_TYPE::Attack];
        for (size_t slot = 0; slot < kFriendTeamSize && slot < heroes.size(); ++slot) {
            // Id 0 marks an empty place. Heroes keep their slot number in the reply, so gaps in
            // the line-up stay gaps.
            const HeroState* hero = heroes[slot] != 0 ? lender->findHero(heroes[slot]) : nullptr;
            if (hero) reply.heroes.set(slot, ConvertHeroRecord<_tagSERVER_HERO_INFO>(hero->record(heroes[slot])));
        }
        // Choosing replaces the saved friend even during a run, and that friend is then the one
        // checked before a fight and paid after a win.
        if (request.purpose == static_cast<uint32_t>(FRIEND_TEAMINFO_TYPE::Choose)) saveArmy(role, friendId);
    }
    role.send(reply);
}

void open(Role& role, const MSG_CG_SOCIAL_OPENFRIENDCOPY_C2G& request) {
    countDay(role);
    const uint32_t friendId = request.friendId;
    Role* lender = areFriends(role, friendId) ? role.world.findRole(friendId) : nullptr;
    if (!lender) return role.send(MSG_CG_SOCIAL_OPENFRIENDCOPY_G2C{.result = FriendCopyOpenResult::NoSuchFriend});
    // Stage 0 means that no run is under way. Opening again during a run uses no try and leaves
    // the saved friend as it was.
    if (other(role, eOTHERSTATE_TYPE::FriendCopyStage) == 0) {
        uint8_t& tries = other(role, eOTHERSTATE_TYPE::FriendCopyAttempts);
        if (tries == 0) return role.send(MSG_CG_SOCIAL_OPENFRIENDCOPY_G2C{.result = FriendCopyOpenResult::NoTries});
        --tries;
        other(role, eOTHERSTATE_TYPE::FriendCopyStage) = 1;
        other(role, eOTHERSTATE_TYPE::FriendCopyLost) = 0;
        // The mark must be set before the record is built below, since friendRecord reads it to
        // fill in friendlyArmyTimes.
        role.state<Friendships>().armyServed.insert(friendId);
        saveArmy(role, friendId);
        role.send(MSG_CG_SOCIAL_UPDATE_FRIENDINFO_G2C{.info = friendRecord(role, *lender)});
    }
    role.send(MSG_CG_SOCIAL_OPENFRIENDCOPY_G2C{.result = FriendCopyOpenResult::Open});
}

void reset(Role& role, const MSG_CG_SOCIAL_RESETRIENDCOPY_C2G&) {
    // Only a run under way can be reset. The try it used is not given back, and the best stage is
    // kept for sweeping.
    if (other(role, eOTHERSTATE_TYPE::FriendCopyStage) == 0)
        return role.send(MSG_CG_SOCIAL_RESETRIENDCOPY_G2C{.result = 1});
    other(role, eOTHERSTATE_TYPE::FriendCopyStage) = 0;
    other(role, eOTHERSTATE_TYPE::FriendCopyLost) = 0;
    saveArmy(role, 0);
    role.send(MSG_CG_SOCIAL_RESETRIENDCOPY_G2C{.result = 0});
}

FriendCopyBuyResult buy(Role& role) {
    countDay(role);
    if (role.vipLevel() < kFriendCopyMinBuyVip) return FriendCopyBuyResult::VipTooLow;
    uint8_t& bought = other(role, eOTHERSTATE_TYPE::FriendCopyPurchases);
    if (bought >= role.vipPowers().friendCopyPurchases) return FriendCopyBuyResult::BoughtOut;
    const _tagRES_COST_INC* row = role.tables().cost_inc().FindData(kFriendCopyCostRow);
    if (!row) return FriendCopyBuyResult::BoughtOut;
    // The price depends on how many were bought before this one, so the count goes up only after
    // the payment succeeds.
    if (!role.spend(row->moneyType, row->PriceAfter(bought))) return FriendCopyBuyResult::NoDiamonds;
    ++bought;
    ++other(role, eOTHERSTATE_TYPE::FriendCopyAttempts);
    return FriendCopyBuyResult::Bought;
}

void buyChallenge(Role& role, const MSG_CG_SOCIAL_BUYFRIENDCOPYTIMES_C2G&) {
    role.send(MSG_CG_SOCIAL_BUYFRIENDCOPYTIMES_G2C{.result = buy(role)});
}

void takePrize(Role& role, const MSG_CG_SOCIAL_FRIENDLYARMYPRIZE_C2G&) {
    FriendCopyState& state = role.state<FriendCopyState>();
    // The stored sums are set to 0 as they are read, so a prize is paid once. With nothing
    // waiting, the reply simply carries zeros.
    const MSG_CG_SOCIAL_FRIENDLYARMYPRIZE_G2C reply{.diamonds = std::exchange(state.prizeDiamonds, 0),
                                                    .silver = std::exchange(state.prizeSilver, 0)};
    role.grant(ItemId::kDiamond, reply.diamonds);
    role.grant(ItemId::kSilver, reply.silver);
    role.send(reply);
}

// From the stage of the run, or the first, up to the highest passed; each pays its stamina.
void sweep(Role& role, const MSG_CG_SOCIAL_SWEEP_C2G&) {
    const uint32_t best = other(role, eOTHERSTATE_TYPE::FriendCopyBestStage);
    const uint32_t first = std::max<uint32_t>(other(role, eOTHERSTATE_TYPE::FriendCopyStage), 1);
    std::vector<SweepEntry> entries{{.itemId = SweepEntry::kBefore, .count = role.level, .value = role.stamina}};
    const bool allowed = role.vipLevel() >= role.world.settings.constants[kConstFriendCopySweepVip];
    uint32_t stage = first;
    // With the run at stage 2 and a best of 4, stages 2, 3 and 4 are paid and the counter stops at
    // 5, the next stage to fight. Without the VIP level the loop never starts and the stage stays
    // equal to the first.
    for (; allowed && stage <= best; ++stage) {
        const auto* row = role.tables().friendcopy_stages().FindData(FriendCopyStageId(stage));
        if (!row) break;
        role.grant(ItemId::kStamina, row->reward);
        entries.push_back({.itemId = ItemId::kSilver});
        entries.push_back({.itemId = ItemId::kRoleExp});
    }
    // True only if at least one stage was paid; otherwise the run and its lost mark are left
    // alone.
    if (stage > first) {
        other(role, eOTHERSTATE_TYPE::FriendCopyStage) = static_cast<uint8_t>(stage);
        other(role, eOTHERSTATE_TYPE::FriendCopyLost) = 0;
    }
    role.sendList(MSG_CG_SOCIAL_SWEEP_G2C{.firstStage = first}, entries);
}

const Feature feature([](Registry& on) {
    on.event(enter);
    on.event(startDay);
    on.request(showLineUp);
    on.request(open);
    on.request(reset);
    on.request(buyChallenge);
    on.request(takePrize);
    on.request(sweep);
});

}  // namespace

uint32_t friendCopyStageToFight(Role& role, uint32_t fightId) {
    // Rounds the id down to its stage's own id, then turns that into a stage number. If the base
    // were 1000 and the step 10, 1023 would become 1020 and then stage 2. An id below the base
    // wraps around here and is refused by the first test below.
    const uint32_t stage = (fightId - fightId % kFriendCopyStageStep - kFriendCopyStageBase) / kFriendCopyStageStep;
    const uint32_t run = other(role, eOTHERSTATE_TYPE::FriendCopyStage);
    const bool lost = other(role, eOTHERSTATE_TYPE::FriendCopyLost) != 0;
    if (fightId < kFriendCopyStageBase || run == 0 || stage != run || lost || !areFriends(role, savedArmy(role)))
        return 0;
    return role.tables().friendcopy_stages().FindData(FriendCopyStageId(stage)) ? FriendCopyStageId(stage) : 0;
}

// A loss only sets the mark: the stage stays, and friendCopyStageToFight answers 0 until a reset
// or a sweep clears it.
void friendCopyFought(Role& role, uint32_t stageId, bool won) {
    const auto* row = role.tables().friendcopy_stages().FindData(stageId);
    if (!row) return;
    if (!won) {
        other(role, eOTHERSTATE_TYPE::FriendCopyLost) = 1;
        return;
    }
    const uint32_t stage = (stageId - kFriendCopyStageBase) / kFriendCopyStageStep;
    uint8_t& best = other(role, eOTHERSTATE_TYPE::FriendCopyBestStage);
    // Winning a lower stage in a later run must not bring the best stage down.
    best = static_cast<uint8_t>(std::max<uint32_t>(best, stage));
    // After the last stage the counter rests one past the end: with five stages, a win at 5 gives
    // 6, which has no row and so cannot be fought.
    other(role, eOTHERSTATE_TYPE::FriendCopyStage) = static_cast<uint8_t>(std::min(stage + 1, stageCount(role) + 1));
    role.grant(ItemId::kStamina, row->reward);
    // The prize adds up in the lender's own state until it asks for it in takePrize. If the saved
    // friend can no longer be found, only the winner is paid.
    if (Role* lender = role.world.findRole(savedArmy(role))) {
        FriendCopyState& prize = lender->state<FriendCopyState>();
        prize.prizeDiamonds += row->spare[0];
        prize.prizeSilver += row->spare[1];
    }
    role.emit(Done{Deed::FriendCopyWon, 1, stageId});
}

}  // namespace sandbox
