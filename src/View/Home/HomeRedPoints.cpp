// The marks of the town (HomePage.json) that something waits, and the buttons that come and go.
#include "Core/Clock.h"
#include "Data/ParserManager.h"
#include "Model/Activity/ActivityManager.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Faction/FactionNews.h"
#include "Model/Friend/FriendManager.h"
#include "Model/Mail/MailManager.h"
#include "Model/Player/Player.h"
#include "View/Framework/GuiMgr.h"
#include "View/GameView.h"
#include "View/Home/HomePageView.h"
#include "View/Pray/PrayResultView.h"
#include "View/Pray/PrayView.h"
#include "View/Sign/SignDate.h"
#include "View/Sign/SignView.h"

namespace {
enum Tag {
    kSevenDays = 21,
    kSevenDaysTip = 211,
    kSignTip = 151,
    kMailTip = 181,
    kPrayTip = 13337,
    kFriendsTip = 13814,
    kFactionTip = 13856,
    kExploreTip = 13875,
    kActivityTip = 2671135,
    kFirstRecharge = 2647691,
};

// State 0 counts as waiting whatever else is stored. State 2 still has to pass the VIP check in
// IsSignInWaiting, and any other state leaves nothing to collect once a day and a date are stored.
enum SignState : uint32_t { kNotSigned = 0, kSignedWithoutVipShare = 2 };
constexpr uint8_t kSevenDaysFinished = 99;

// Nothing when the stored day lies beyond the table.
std::optional<bool> IsSignInWaiting(const Player& player) {
    const uint32_t day = player.GetDWORDVAL(eUSERDWORDVAL_TYPE::SignedDays);
    const uint32_t date = player.GetDWORDVAL(eUSERDWORDVAL_TYPE::SignDate);
    const uint32_t state = player.GetDWORDVAL(eUSERDWORDVAL_TYPE::SignState);
    if (day == 0 || date == 0 || state == kNotSigned) return true;
    if (state != kSignedWithoutVipShare) return false;

    // The row is found by month and day together, the month being read from the stored sign date.
    // If that row has doubleVipLevel 4, a role at VIP 4 gets true and one at VIP 3 gets false.
    const auto& rewards = ParserManager::singleton()->sign_reward();
    if (day > rewards.Size()) return std::nullopt;
    const uint32_t month = ReadSignDate(date).month;
    for (const _tagRES_SIGN_REWARD& reward : rewards) {
        if (reward.month == month && reward.day == day) return player.GetRoleVipType() >= reward.doubleVipLevel;
    }
    return false;
}

// A free coin draw needs both a draw left today and its waiting time over, while the diamond draw
// depends on its time alone. A missing coin row rules out only the coin draw.
bool IsPrayFree(const Player& player) {
    const auto hasCome = [&](eUSERDWORDVAL_TYPE time) { return WallClock::seconds() >= player.GetDWORDVAL(time); };
    const auto* coin = ParserManager::singleton()->Get_RES_PRAY_TYPE_Data(static_cast<uint32_t>(ePRAY_TYPE::Coin));
    const bool coinDrawsLeft = coin && player.GetDailyState(eDAILYSTATE_TYPE::FreeCoinPrays) < coin->freePerDay;
    return (coinDrawsLeft && hasCome(eUSERDWORDVAL_TYPE::CoinPrayFreeAt)) ||
           hasCome(eUSERDWORDVAL_TYPE::DiamondPrayFreeAt);
}

// One house in the Ready state is enough. A role without an exploration of its own has a null
// record, which ends the loop before its first pass and gives false.
bool IsExplorePrizeWaiting(const Player& player) {
    const FactionExploreInfo* own = FactionManager::singleton()->FindExploreByCreateID(player.GetRoleID());
    for (size_t house = 0; own && house < kExploreHouses; ++house) {
        if (own->GetHouseStateByHouseNo(house) == ExplorePrizeDisplay::Ready) return true;
    }
    return false;
}

// In the form of GameView::GetTimeNowYMDHM.
uint32_t AsDigits(const TableTime& time) {
    // Each unit takes two decimal digits with the year leftmost, so a later time gives a larger
    // number. Year 2024, month 3, day 5, 14:07 becomes 2403051407.
    return time.year % 100 * 100000000 + time.month * 1000000 + time.day * 10000 + time.hour * 100 + time.minute;
}
}  // namespace

void HomePageView::UpdateRedPoints() {
    const Player& player = *Player::singleton();
    const FriendManager& friends = *player.GetFriendManager();

    SetPrizeMailRedPointShow(player.GetMailManager()->HasNewMail());
    // An open SignView hides the mark without looking at the player's data. An empty result leaves
    // the mark as it was.
    if (const std::optional<bool> waiting = GuiMgr::Find<SignView>() ? false : IsSignInWaiting(player))
        SetWidgetVisible(kSignTip, *waiting);
    ActivityRedPointIsVisible();
    SetWidgetVisible(kFriendsTip, friends.getNewAddRequestionFlag() || friends.getExe2GetFlag());
    // While either pray screen is open the mark keeps its last state.
    if (!GuiMgr::Find<PrayView>() && !GuiMgr::Find<PrayResultView>()) SetWidgetVisible(kPrayTip, IsPrayFree(player));
    Update7DaysPrizeTips();
    SetWidgetVisible(kFactionTip,
                     FactionManager::singleton()->GetFactionID() != 0 && (IsTreeCanCasting() || IsDinnerCanJoin()));
    SetWidgetVisible(kExploreTip, IsExplorePrizeWaiting(player));
    // The first recharge button is only ever hidden here, so it must be visible in the layout for
    // a role that has not recharged.
    if (player.GetOtherState(eOTHERSTATE_TYPE::FirstRechargeDone) != 0) SetWidgetVisible(kFirstRecharge, false);
}

void HomePageView::SetPrizeMailRedPointShow(bool shown) {
    SetWidgetVisible(kMailTip, shown);
}

void HomePageView::ActivityRedPointIsVisible() {
    SetWidgetVisible(kActivityTip, Player::singleton()->GetActivityManager()->IsHasCompletedActivity());
}

void HomePageView::Update7DaysPrizeTips() {
    const ParserManager& tables = *ParserManager::singleton();
    const size_t count = tables.Get_RES_KAIFU_7DAYPRIZE2_CLIENT_Size();
    // An empty table changes no widget, and this return also keeps `count - 1` below from wrapping
    // round to a huge index.
    if (count == 0) return;
    const auto row = [&](size_t index) { return tables.Get_RES_KAIFU_7DAYPRIZE2_CLIENT_DataByIndex(index); };
    const uint32_t now = GameView::singleton()->GetTimeNowYMDHM();
    // The whole event spans from the first row's start to the last row's end, so the rows must be
    // in time order. Outside it the button goes and the tip is left alone.
    if (now < AsDigits(row(0)->start) || now > AsDigits(row(count - 1)->end))
        return SetWidgetVisible(kSevenDays, false);

    bool running = false;
    // Both ends of a row belong to it. In a gap between two rows `running` stays false, which
    // hides the tip while the button remains.
    for (size_t i = 0; i < count; ++i) running |= AsDigits(row(i)->start) <= now && now <= AsDigits(row(i)->end);
    const Player& player = *Player::singleton();
    const uint8_t due = player.GetDailyState(eDAILYSTATE_TYPE::SevenDayPrize);
    // The tip needs a running row, a prize state other than 0 and 99, and a countdown that has
    // reached 0.
    SetWidgetVisible(kSevenDaysTip, running && due != 0 && due != kSevenDaysFinished &&
                                        player.GetWORDVAL(eUSERWORDVAL_TYPE::SevenDayCountdown) == 0);
}
