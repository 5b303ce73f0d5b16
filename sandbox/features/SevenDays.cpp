// The seven days after a server opens: a prize a day, for ten minutes online on that day. A day a row, from the game
// day on which the server's first role entered; a day that passes unclaimed is lost.

#include <ctime>

#include "Model/Protocol/Activity.h"
#include "Model/Protocol/ItemIds.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

constexpr uint8_t kDays = 7;
constexpr uint8_t kAllTaken = 99;
constexpr uint16_t kSecondsOnline = 600;
constexpr int64_t kDaySeconds = 24 * 60 * 60;
constexpr uint32_t kPlanIdsPerServer = 100;

// Three prizes a day: item and count.
constexpr std::array<std::array<TableReward, 3>, kDays> kPrizes = {{
    {{{ItemId::kDiamond, 50}, {3000001, 5}, {ItemId::kSilver, 5000}}},
    {{{ItemId::kDiamond, 60}, {3000002, 3}, {ItemId::kSilver, 8000}}},
    {{{ItemId::kDiamond, 80}, {3000002, 5}, {ItemId::kSilver, 10000}}},
    {{{ItemId::kDiamond, 100}, {3000003, 2}, {ItemId::kSilver, 12000}}},
    {{{ItemId::kDiamond, 120}, {3000003, 3}, {ItemId::kSilver, 15000}}},
    {{{ItemId::kDiamond, 150}, {3000003, 4}, {ItemId::kSilver, 20000}}},
    {{{225000, 1}, {ItemId::kDiamond, 200}, {ItemId::kSilver, 30000}}},
}};

// When each server's first game day began.
struct Openings {
    static constexpr const char* kName = "serverOpenings";
    std::map<uint32_t, int64_t> openedAt;  // by server
    void fields(auto& field) { field("openedAt", openedAt); }
};

int64_t startOfGameDay(int64_t time) {
    const std::time_t now = time;
    std::tm date{};
    localtime_r(&now, &date);
    if (date.tm_hour < World::kDayStartsAtHour) --date.tm_mday;
    date.tm_hour = World::kDayStartsAtHour;
    date.tm_min = 0;
    date.tm_sec = 0;
    date.tm_isdst = -1;
    return std::mktime(&date);
}

int64_t openingOf(Role& role) {
    auto& openings = role.world.state<Openings>().openedAt;
    return openings.try_emplace(role.server, startOfGameDay(role.world.now())).first->second;
}

// From 1 on the opening day.
int64_t dayOfServer(Role& role) {
    return (role.world.now() - openingOf(role)) / kDaySeconds + 1;
}

WireArray<uint32_t, 5> asFields(int64_t time) {
    const std::time_t moment = time;
    std::tm date{};
    localtime_r(&moment, &date);
    WireArray<uint32_t, 5> fields;
    fields.assign(std::array<uint32_t, 5>{static_cast<uint32_t>(date.tm_year + 1900),
                                          static_cast<uint32_t>(date.tm_mon + 1), static_cast<uint32_t>(date.tm_mday),
                                          static_cast<uint32_t>(date.tm_hour), static_cast<uint32_t>(date.tm_min)});
    return fields;
}

uint8_t& dueDay(Role& role) {
    return role.value(eDAILYSTATE_TYPE::SevenDayPrize);
}

uint16_t& missingSeconds(Role& role) {
    return role.value(eUSERWORDVAL_TYPE::SevenDayCountdown);
}

// A due day whose own day has gone is lost; the day of today is due instead.
void dropMissedDays(Role& role) {
    if (dueDay(role) == kAllTaken || dueDay(role) == 0) return;
    const int64_t today = dayOfServer(role);
    if (today <= dueDay(role)) return;
    dueDay(role) = today > kDays ? kAllTaken : static_cast<uint8_t>(today);
    missingSeconds(role) = kSecondsOnline;
}

void startPlan(Role& role, const RoleCreated&) {
    dueDay(role) = 1;
    missingSeconds(role) = kSecondsOnline;
}

void sendPlan(Role& role, const EnteringWorld&) {
    dropMissedDays(role);
    const int64_t opening = openingOf(role);
    std::vector<SevenDayPrizeRow> rows(MSG_CG_MSG_7DAYSONLINEPRIZE_CFG_G2C::kRows);
    for (uint8_t day = 1; day <= kDays; ++day) {
        SevenDayPrizeRow& row = rows[day - 1];
        row.id = role.server * kPlanIdsPerServer + day;
        const int64_t start = opening + (day - 1) * kDaySeconds;
        row.start = asFields(start);
        row.end = asFields(start + kDaySeconds - 60);
        for (size_t i = 0; i < 3; ++i) {
            row.prizes.set(2 * i, kPrizes[day - 1][i].itemId);
            row.prizes.set(2 * i + 1, kPrizes[day - 1][i].count);
        }
    }
    role.send(MessageBuilder(MSG_CG_MSG_7DAYSONLINEPRIZE_CFG_G2C{}).AppendAll(rows).Bytes());
}

void startDay(Role& role, const NewDay&) {
    dropMissedDays(role);
}

// Only time online counts, and only on the day that is due. The client counts the seconds down itself while its
// window is open, so it is told only when none is missing.
void countOnline(Role& role, const TimePassed& passed) {
    if (!role.isOnline() || dueDay(role) == kAllTaken || dueDay(role) != dayOfServer(role)) return;
    const uint16_t missing = missingSeconds(role);
    if (missing == 0) return;
    const int64_t dayBegan = openingOf(role) + (dueDay(role) - 1) * kDaySeconds;
    const int64_t counted = std::min<int64_t>(passed.seconds, role.world.now() - dayBegan);
    const auto left = static_cast<uint16_t>(missing - std::min<int64_t>(missing, counted));
    if (left > 0) return role.quietly([&] { missingSeconds(role) = left; });
    missingSeconds(role) = 0;
}

void claim(Role& role, const MSG_CG_MSG_7DAYSONLINEPRIZE_C2G& request) {
    const uint8_t due = dueDay(role);
    if (due == 0 || due > kDays || dayOfServer(role) != due || missingSeconds(role) != 0) return;
    if (request.planId != role.server * kPlanIdsPerServer + due) return;
    role.grant(kPrizes[due - 1]);
    dueDay(role) = due == kDays ? kAllTaken : static_cast<uint8_t>(due + 1);
    missingSeconds(role) = kSecondsOnline;
}

const Feature feature([](Registry& on) {
    on.event(startPlan);
    on.event(sendPlan);
    on.event(startDay);
    on.event(countOnline);
    on.request(claim);
});

}  // namespace
}  // namespace sandbox
