// The monthly sign-in: a day's reward in turn, doubled from the day's VIP level, whose other half a role signed below
// that level may claim once it gets there.

#include <ctime>

#include "Model/Protocol/Sign.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

constexpr uint32_t kRefused = 1;
enum SignState : uint32_t { kNotSigned = 0, kSigned = 1, kVipShareWaiting = 2, kSignedWithVipShare = 3 };

struct Calendar {
    static constexpr const char* kName = "signIn";
    uint32_t month = 0;  // of the game day on which the days were counted
    void fields(auto& field) { field("month", month); }
};

uint32_t gameMonth(const World& world) {
    return world.today() / 100 % 100;
}

// yyyymmddhh in local time, as the client reads it.
void tellDate(Role& role) {
    const std::time_t now = role.world.now();
    std::tm date{};
    localtime_r(&now, &date);
    role.value(eUSERDWORDVAL_TYPE::SignDate) = static_cast<uint32_t>(
        (((date.tm_year + 1900) * 100 + date.tm_mon + 1) * 100 + date.tm_mday) * 100 + date.tm_hour);
}

// A new month starts the count again.
void turnMonth(Role& role) {
    Calendar& calendar = role.state<Calendar>();
    const uint32_t month = gameMonth(role.world);
    if (calendar.month == month) return;
    const bool counted = calendar.month != 0;  // a role that has never been counted keeps what it was given
    calendar.month = month;
    if (!counted) return;
    role.value(eUSERDWORDVAL_TYPE::SignedDays) = 0;
    role.value(eUSERDWORDVAL_TYPE::SignState) = kNotSigned;
}

const _tagRES_SIGN_REWARD* rewardOf(const Role& role, uint32_t day) {
    return role.tables().sign_reward().FindData(gameMonth(role.world) * 1000 + day);
}

// False when there is nothing to sign or claim today.
bool signOrClaim(Role& role) {
    uint32_t& days = role.value(eUSERDWORDVAL_TYPE::SignedDays);
    uint32_t& state = role.value(eUSERDWORDVAL_TYPE::SignState);
    const uint32_t vip = role.vipLevel();
    if (state == kNotSigned) {
        const _tagRES_SIGN_REWARD* row = rewardOf(role, days + 1);
        if (!row) return false;
        const bool doubled = row->doubleVipLevel != 0 && vip >= row->doubleVipLevel;
        role.grant(row->itemId, doubled ? row->count * 2 : row->count);
        ++days;
        state = doubled ? kSignedWithVipShare : row->doubleVipLevel != 0 ? kVipShareWaiting : kSigned;
        role.emit(Done{Deed::SignedIn});
        return true;
    }
    const _tagRES_SIGN_REWARD* row = rewardOf(role, days);
    if (state != kVipShareWaiting || !row || vip < row->doubleVipLevel) return false;
    role.grant(row->itemId, row->count);
    state = kSignedWithVipShare;
    return true;
}

void ask(Role& role, const MSG_CG_SIGN_REQUEST_C2G&) {
    turnMonth(role);
    tellDate(role);
    role.send(MSG_CG_SIGN_REQUEST_G2C());
}

void sign(Role& role, const MSG_CG_SIGN_SIGN_C2G&) {
    turnMonth(role);
    tellDate(role);
    role.send(MSG_CG_SIGN_SIGN_G2C{.result = signOrClaim(role) ? kSignSucceeded : kRefused});
}

void enter(Role& role, const EnteringWorld&) {
    turnMonth(role);
    tellDate(role);
}

void startDay(Role& role, const NewDay&) {
    role.value(eUSERDWORDVAL_TYPE::SignState) = kNotSigned;
    turnMonth(role);
    tellDate(role);
}

const Feature feature([](Registry& on) {
    on.request(ask);
    on.request(sign);
    on.event(enter);
    on.event(startDay);
});

}  // namespace
}  // namespace sandbox
