// What comes back or runs down with time, and buying stamina.

#include "Model/Protocol/GrowthRules.h"
#include "Model/Protocol/RoleReplies.h"
#include "Model/Protocol/Store.h"
#include "sandbox/World.h"

#include <utility>

namespace sandbox {
namespace {

constexpr uint32_t kStaminaPerPurchase = 120;
constexpr uint32_t kStaminaCostType = 8;

// The seven-day prize's counts online time only, in its own feature.
constexpr eUSERWORDVAL_TYPE kCountdowns[] = {
    eUSERWORDVAL_TYPE::Shop2Countdown,      eUSERWORDVAL_TYPE::Shop3Countdown,
    eUSERWORDVAL_TYPE::FactionTreeCooldown, eUSERWORDVAL_TYPE::FactionDinnerCountdown,
    eUSERWORDVAL_TYPE::ExploreCountdown,
};

// The wait stands still at the maximum, as the client's does.
void regenerate(auto& points, uint32_t maximum, uint32_t& wait, uint32_t seconds) {
    // Pays out whole points: the first costs what is left of the wait, each later one a full
    // period. If the period were 300, a wait of 100 and 450 seconds would give two points and
    // leave 50 seconds over, so the next wait would be 250.
    for (; points < maximum && seconds >= wait; ++points) seconds -= std::exchange(wait, Role::kSecondsPerPoint);
    // At the maximum the leftover seconds are dropped. Below it they are fewer than the wait, so
    // the subtraction cannot wrap.
    if (points < maximum) wait -= seconds;
}

void countDown(auto& remaining, uint32_t seconds) {
    // Taking the smaller of the two stops the countdown at zero instead of wrapping round.
    remaining -= std::min<uint32_t>(remaining, seconds);
}

void fillUp(Role& role, const RoleCreated&) {
    role.stamina = role.maxStamina();
    role.value(eOTHERSTATE_TYPE::SkillPoints) = kMaxSkillPoints;
}

void passTime(Role& role, const TimePassed& time) {
    const auto runCountdowns = [&] {
        for (const auto index : kCountdowns) countDown(role.value(index), time.seconds);
        countDown(role.value(eUSERDWORDVAL_TYPE::ArenaCooldown), time.seconds);
    };
    // The client counts along second by second, but must be told of a leap.
    if (time.seconds == 1) {
        role.quietly(runCountdowns);
    } else {
        runCountdowns();
    }
    // Runs outside the quiet call, even for a single second.
    regenerate(role.stamina, role.maxStamina(), role.secondsToStamina, time.seconds);
    regenerate(role.value(eOTHERSTATE_TYPE::SkillPoints), kMaxSkillPoints, role.secondsToSkillPoint, time.seconds);
}

PowerPurchaseResult purchase(Role& role) {
    uint8_t& bought = role.value(eDAILYSTATE_TYPE::StaminaPurchases);
    const auto* cost = role.tables().cost_inc().FindData(kStaminaCostType);
    // The whole purchase must fit below the ceiling: with a ceiling of 500, a role at 380 may buy
    // and one at 381 may not.
    if (role.stamina + kStaminaPerPurchase > role.staminaCeiling()) return PowerPurchaseResult::StaminaFull;
    // A missing price row is answered like a used-up daily limit.
    if (!cost || bought >= role.vipPowers().staminaPurchases) return PowerPurchaseResult::DailyLimit;
    // Spending comes after the other checks, so a purchase refused by them costs nothing.
    if (!role.spend(cost->moneyType, cost->PriceAfter(bought))) return PowerPurchaseResult::NotEnoughMoney;
    // A reference into the role's daily values, raised only after the price was worked out from
    // the purchases already made.
    ++bought;
    role.grant(ItemId::kStamina, kStaminaPerPurchase);
    role.emit(Done{Deed::BoughtStamina});
    return PowerPurchaseResult::Bought;
}

void buyStamina(Role& role, const MSG_CG_INCPURCHASE_BUY_POWER_C2G&) {
    MSG_CG_INCPURCHASE_BUY_POWER_G2C reply;
    reply.result = purchase(role);
    role.send(reply);
}

const Feature feature([](Registry& on) {
    on.event(fillUp);
    on.event(passTime);
    on.request(buyStamina);
});

}  // namespace
}  // namespace sandbox
