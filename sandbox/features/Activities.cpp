// The activity centre: each running row of "activity" counts what its target type names, and is claimed or bought
// here. Every-day rows start again each day.

#include <ctime>

#include "Model/Protocol/Activity.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Protocol/RoleReplies.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

using Status = eACTIVITY_STATUS_TYPE;

// What a row's target type counts.
enum TargetType : uint32_t {
    kNoTarget = 0,
    kDiamondsRecharged = 1,
    kRoleLevel = 2,
    kCampaignWins = 3,
    kActivityWins = 4,
    // Has no target to reach, so counts() turns it down just like kNoTarget.
    kPeriodOnly = 8,
};
// Compared with a row's classify; startDay resets rows of this kind and no others.
enum Kind : uint32_t { kEveryDay = 2 };
// Compared with a row's type, not its target type; buy() accepts only these rows.
enum RowType : uint32_t { kDiscount = 5 };

// Both ends belong to the range: a won stage outside 10000 to 29999 does not count as a campaign
// win.
constexpr uint32_t kFirstCampaignStage = 10000;
constexpr uint32_t kLastCampaignStage = 29999;

// How far one role has come in one row. The status holds a Status value as a plain number, and
// advance() keeps the progress from going above the row's target.
struct Standing {
    uint32_t status = 0;
    uint32_t progress = 0;
    void fields(auto& field) {
        field("status", status);
        field("progress", progress);
    }
};

struct Activities {
    static constexpr const char* kName = "activities";
    // A row gets its entry when standingOf() is first asked for it, so a missing entry means
    // untouched, not an error.
    std::map<uint32_t, Standing> standings;  // by row id
    void fields(auto& field) { field("standings", standings); }
};

uint64_t asMinutes(const TableTime& time) {
    // Puts the decimal parts side by side: 5 March 2024, 14:07 becomes 202403051407. The result
    // orders moments correctly but is no count of minutes, so differences between two of them mean
    // nothing. It needs 64 bits.
    return (((uint64_t{time.year} * 100 + time.month) * 100 + time.day) * 100 + time.hour) * 100 + time.minute;
}

uint64_t nowInMinutes(const World& world) {
    // Takes the world's clock, so a moved clock also opens and closes activities. The date is the
    // plain local one, without the five-hour shift of World::today().
    const std::time_t now = world.now();
    std::tm date{};
    localtime_r(&now, &date);
    return asMinutes({.year = static_cast<uint32_t>(date.tm_year + 1900),
                      .month = static_cast<uint32_t>(date.tm_mon + 1),
                      .day = static_cast<uint32_t>(date.tm_mday),
                      .hour = static_cast<uint32_t>(date.tm_hour),
                      .minute = static_cast<uint32_t>(date.tm_min)});
}

bool isRunning(const World& world, const _tagRES_ACTIVITY& row) {
    const uint64_t now = nowInMinutes(world);
    // Both ends are included, so a row that ends at 23:59 still runs through the last second of
    // that minute.
    return asMinutes(row.start) <= now && now <= asMinutes(row.end);
}

bool counts(const _tagRES_ACTIVITY& row) {
    // A target of 0 is left out because a progress of 0 would already complete it.
    return row.targetType != kNoTarget && row.targetType != kPeriodOnly && row.targetValue != 0;
}

Standing& standingOf(Role& role, const _tagRES_ACTIVITY& row) {
    // try_emplace leaves an existing standing alone and starts a new one at New with no progress.
    // The reference stays valid while other rows are added, since map nodes do not move.
    return role.state<Activities>()
        .standings.try_emplace(row.id, Standing{static_cast<uint32_t>(Status::New)})
        .first->second;
}

void tell(Role& role, const _tagRES_ACTIVITY& row, const Standing& standing) {
    MSG_CG_WONDERFUL_ACTIVITY_STATUS_TARGETSTATUS_G2C push;
    push.activityId = row.id;
    push.status = static_cast<Status>(standing.status);
    push.progress = standing.progress;
    role.send(push);
}

// Sets the progress of every running row of that target type, and the status that follows from it.
void advance(Role& role, TargetType type, const std::function<uint32_t(uint32_t)>& progressFrom, bool told = true) {
    for (const _tagRES_ACTIVITY& row : role.tables().activity()) {
        if (row.targetType != type || !counts(row) || !isRunning(role.world, row)) continue;
        Standing& standing = standingOf(role, row);
        // A taken prize is final here; only startDay opens the row again. Without this, further
        // progress would make the prize claimable a second time.
        if (standing.status == static_cast<uint32_t>(Status::PrizeTaken)) continue;
        const Standing before = standing;
        // With a target of 10, a progress of 8 and 5 more, the sum of 13 is cut to 10 and the row
        // is Completed.
        standing.progress = std::min(progressFrom(standing.progress), row.targetValue);
        standing.status = static_cast<uint32_t>(standing.progress >= row.targetValue ? Status::Completed : Status::New);
        // A row that stands as before, such as one already at its target, causes no message.
        if (told && (standing.progress != before.progress || standing.status != before.status))
            tell(role, row, standing);
    }
}

void sendList(Role& role, const EnteringWorld&) {
    // The role may have reached its level before a row began to run, so level rows are brought up
    // to date first. They are not told one by one, because the list below carries the same values.
    advance(
        role, kRoleLevel, [&role](uint32_t) { return role.level; }, false);
    std::vector<_tagCLIENT_ACTIVITY_INFO_PACKET> records;
    for (const _tagRES_ACTIVITY& row : role.tables().activity()) {
        if (!isRunning(role.world, row)) continue;
        const Standing& standing = standingOf(role, row);
        records.push_back({row.id, static_cast<Status>(standing.status), standing.progress});
    }
    role.sendList(MSG_CG_CHARINFO_ACTIVITY_G2C_CMD{}, records);
}

void levelUp(Role& role, const LevelReached& reached) {
    // A level is an absolute value, so it replaces the old progress instead of adding to it.
    advance(role, kRoleLevel, [&reached](uint32_t) { return reached.level; });
}

void count(Role& role, const Done& done) {
    const auto add = [&done](uint32_t progress) { return progress + done.count; };
    switch (done.deed) {
    case Deed::StageWon:
        if (done.subject >= kFirstCampaignStage && done.subject <= kLastCampaignStage)
            advance(role, kCampaignWins, add);
        break;
    case Deed::PeachWon:
    case Deed::TowerWon: advance(role, kActivityWins, add); break;
    case Deed::Recharged:
        // The subject is the package's row in "recharge". Progress grows by that package's
        // diamonds, and an unknown package changes nothing.
        if (const _tagRES_VIP_STORE* package = role.tables().recharge().FindData(done.subject)) {
            advance(role, kDiamondsRecharged, [package](uint32_t progress) { return progress + package->diamonds; });
        }
        break;
    default: break;
    }
}

// Every-day rows start again, and say so.
void startDay(Role& role, const NewDay&) {
    for (const _tagRES_ACTIVITY& row : role.tables().activity()) {
        if (row.classify != kEveryDay) continue;
        auto& standings = role.state<Activities>().standings;
        // Rows the role never touched are passed over; the index operator below would otherwise
        // create entries for them.
        if (!standings.contains(row.id)) continue;
        // A completed row whose prize was not claimed starts again too, so that prize is gone. The
        // reset also reaches rows that are not running, but only running ones are told.
        standings[row.id] = {static_cast<uint32_t>(Status::New), 0};
        if (role.isOnline() && isRunning(role.world, row)) tell(role, row, standings[row.id]);
    }
}

// The centre's lists: the running activities by kind, and the targets with their standing.
void openCentre(Role& role, const MSG_CG_ACTIVITY_OPEN_C2G&) {
    MSG_CG_ACTIVITY_OPEN_G2C reply;
    size_t activities = 0;
    size_t targets = 0;
    for (const _tagRES_ACTIVITY& row : role.tables().activity()) {
        // The classes 1 to 3 become the kind indexes 0 to 2 below; any other class is not shown.
        if (!isRunning(role.world, row) || row.classify < 1 || row.classify > 3) continue;
        const Standing& standing = standingOf(role, row);
        if (activities < kOpenActivities) {
            ACTIVITY_tag& entry = reply.activities[activities++];
            entry.id = row.id;
            entry.kindIndex = static_cast<uint8_t>(row.classify - 1);
            entry.status = standing.status;
        }
        // The two lists fill up separately: a row that counts something appears in both, and a
        // full list does not stop the other.
        if (counts(row) && targets < kActivityTargets) {
            ACTIVITYTARGET_tag& target = reply.targets[targets++];
            target.id = row.id;
            target.flag = static_cast<uint8_t>(standing.status);
            target.value = standing.progress;
        }
    }
    role.send(reply);
}

// A hero that the role has comes as its soul stones, as the grant will give it.
Granted preview(const Role& role, uint32_t itemId, uint32_t count) {
    // If two of a hero the role owns are given and its summoning takes 30 stones, this shows 60
    // stones and names the hero as converted.
    if (ItemId::IsHero(itemId) && role.heroes.contains(itemId))
        return {ItemId::SoulOf(itemId), role.soulsToSummon(itemId) * count, itemId};
    return {itemId, count};
}

WonderfulResult refusal(Role& role, const _tagRES_ACTIVITY* row) {
    // The checks that claim() and buy() share. Done only means that nothing speaks against it so
    // far, and it also promises the caller that the row is not null.
    if (!row) return WonderfulResult::Unknown;
    if (!isRunning(role.world, *row)) return WonderfulResult::NotRunning;
    return WonderfulResult::Done;
}

// The reply goes first, so that the prize pop-up is there as the heroes arrive.
void claim(Role& role, const MSG_CG_WONDERFUL_ACTIVITY_GET_REWARD_C2G& request) {
    const _tagRES_ACTIVITY* row = role.tables().activity().FindData(request.activityId);
    MSG_CG_WONDERFUL_ACTIVITY_GET_REWARD_G2C reply;
    reply.activityId = request.activityId;
    reply.result = refusal(role, row);
    if (reply.result == WonderfulResult::Done && !counts(*row)) reply.result = WonderfulResult::Unknown;
    if (reply.result != WonderfulResult::Done) return role.send(reply);
    Standing& standing = standingOf(role, *row);
    if (standing.status == static_cast<uint32_t>(Status::PrizeTaken)) {
        reply.result = WonderfulResult::Refused;
        return role.send(reply);
    }
    if (standing.status != static_cast<uint32_t>(Status::Completed)) {
        reply.result = WonderfulResult::NotReached;
        return role.send(reply);
    }
    // Set before the grant, so that if the prize itself sets off further progress, advance()
    // passes over this row.
    standing.status = static_cast<uint32_t>(Status::PrizeTaken);
    tell(role, *row, standing);
    size_t slot = 0;
    for (const TableReward& prize : row->rewards) {
        // An empty prize uses up no slot, so the shown ones stand side by side. Prizes beyond the
        // slots are not shown, yet the grant below still receives the whole list.
        if (prize.itemId == 0 || slot >= kActivityPrizeSlots) continue;
        // Must be worked out before the grant, since owning the hero afterwards would change the
        // answer.
        const Granted got = preview(role, prize.itemId, prize.count);
        reply.itemIds.set(slot, got.itemId);
        reply.counts.set(slot, got.count);
        reply.convertedHeroIds.set(slot, got.convertedHeroId);
        ++slot;
    }
    role.send(reply);
    role.grant(row->rewards);
}

// The price is the row's own: its full price in diamonds less its discount.
void buy(Role& role, const MSG_CG_WONDERFUL_PURCHASE_DISCOUNT_ACTIVITY_C2G& request) {
    const _tagRES_ACTIVITY* row = role.tables().activity().FindData(request.activityId);
    MSG_CG_WONDERFUL_PURCHASE_DISCOUNT_ACTIVITY_G2C reply;
    reply.activityId = request.activityId;
    reply.result = refusal(role, row);
    if (reply.result == WonderfulResult::Done && row->type != kDiscount) reply.result = WonderfulResult::Unknown;
    if (reply.result != WonderfulResult::Done) return role.send(reply);
    Standing& standing = standingOf(role, *row);
    // The second reward is no prize here: its item field holds the full price and its count the
    // percentage to pay. 500 at 80 costs 400; a fraction is dropped, so 99 at 75 costs 74.
    const uint32_t price = row->rewards[1].itemId * row->rewards[1].count / 100;
    if (standing.status == static_cast<uint32_t>(Status::PrizeTaken)) {
        reply.result = WonderfulResult::NotReached;  // bought already
        return role.send(reply);
    }
    const TableReward goods = row->rewards[0];
    const Granted got = preview(role, goods.itemId, goods.count);
    // A hero that is new comes in the item field, so that the pop-up announces it.
    reply.itemId = got.itemId;
    reply.count = got.count;
    reply.convertedHeroId = got.convertedHeroId;
    // Paying is the last check, so a refusal costs nothing. The goods are already in the reply by
    // then, which is why it is emptied and given its activity id again.
    if (!role.spend(ItemId::kDiamond, price)) {
        reply = {};
        reply.activityId = request.activityId;
        reply.result = WonderfulResult::Refused;
        return role.send(reply);
    }
    // Marks the row as sold to this role; a discount row never has to be Completed first. An
    // every-day row can be bought again after startDay.
    standing.status = static_cast<uint32_t>(Status::PrizeTaken);
    tell(role, *row, standing);
    role.send(reply);
    role.grant(goods.itemId, goods.count);
}

const Feature feature([](Registry& on) {
    on.event(sendList);
    on.event(levelUp);
    on.event(count);
    on.event(startDay);
    on.request(openCentre);
    on.request(claim);
    on.request(buy);
});

}  // namespace
}  // namespace sandbox
