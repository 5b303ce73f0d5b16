/*
 * Builds a month's sign-in calendar from the player's stored values and the reward table, then
 * turns taps on its days into requests, pop-ups or the VIP screen. InitView fixes the month,
 * gathers its reward rows and lays out empty lines; a scheduled task then fills in the days, so
 * m_items is still short while it runs. A tap goes through HeadClicked to OnDayTapped, which notes
 * the day in m_touched, and SignSuccess works from that note when the server has answered.
 */
#include "View/Sign/SignView.h"

#include "Common/Format.h"
#include "Data/GetMSG.h"
#include "Data/ParserManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Sign.h"
#include "Model/Requests/PackSend.h"
#include "View/Framework/GuiMgr.h"
#include "View/Sign/SignDate.h"
#include "View/Sign/SignInfoView.h"
#include "View/Sign/SignSuccessView.h"
#include "View/Vip/GuiMgrVip.h"
#include "View/Widgets/ComnPopView.h"
#include "View/Widgets/ScrollBorder.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag { kClose = 1, kRules = 11, kSignedDays = 12, kCalendar = 13, kCloseToo = 14 };
enum Text : uint32_t { kCancel = 10022, kVipTooLow = 10174, kToVip = 10175 };

// February has 28 days in every year, as on the server.
constexpr std::array<uint32_t, 12> kMonthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// The sign-in day changes at 05:00.
constexpr uint32_t kLastHourOfYesterday = 4;
constexpr uint32_t kDaysPerLine = 5;
constexpr Size kLineSize{788, 135};
constexpr float kLineStep = 152;
constexpr float kLineGap = kLineStep - 135;
constexpr float kDayStep = 161;  // the last of five ends at the line's edge
constexpr const char* kBuildDays = "buildDays";
}  // namespace

void SignView::OnTap(int tag) {
    switch (tag) {
    case kClose:
    case kCloseToo: GuiMgr::Close<SignView>(); break;
    case kRules: GuiMgr::OpenOn<SignIntroduceView>(*this); break;
    }
}

void SignView::InitView() {
    // A rebuild, after a VIP share is claimed, replaces the calendar instead of stacking a second one on it.
    ClearCalendar();
    if (!UpdateSignTime()) return;
    UpdateSignData();
    InitSignScrollView();
    UpdateTitle();
}

bool SignView::UpdateSignTime() {
    const Player& player = *Player::singleton();
    const uint32_t date = player.GetDWORDVAL(eUSERDWORDVAL_TYPE::SignDate);
    const auto [storedMonth, day, hour] = ReadSignDate(date);
    uint32_t month = storedMonth;
    if (month < 1 || month > kMonthDays.size()) {
        logWarning("the sign-in date %u names no month", date);
        return false;
    }
    // Before 05:00 on the first, the calendar still belongs to the month before: 1 March at 04:00
    // gives month 2 with 28 days, and 1 January gives month 12. On other days, going back one day
    // would not change the month.
    if (day == 1 && hour <= kLastHourOfYesterday) month = month == 1 ? 12 : month - 1;
    m_month = month;
    m_monthDays = kMonthDays[month - 1];
    m_signedDays = player.GetDWORDVAL(eUSERDWORDVAL_TYPE::SignedDays);
    m_todayState = player.GetDWORDVAL(eUSERDWORDVAL_TYPE::SignState);
    ENGINE_CHECK(m_signedDays <= m_monthDays);
    return true;
}

// One pass that takes a row if it is for the next day wanted, so m_rows[0] is day 1. The table
// must list a month's days in rising order: a repeated day is skipped, but after a gap nothing
// more is taken. The pointers lead into the table, which has to outlive them.
void SignView::UpdateSignData() {
    m_rows.clear();
    for (const _tagRES_SIGN_REWARD& row : ParserManager::singleton()->sign_reward()) {
        if (m_rows.size() >= m_monthDays) break;
        if (row.month == m_month && row.day == m_rows.size() + 1) m_rows.push_back(&row);
    }
    if (m_rows.size() < m_monthDays)
        logWarning("the sign-in rewards of month %u stop at day %zu", m_month, m_rows.size());
}

void SignView::InitSignScrollView() {
    auto& calendar = Get<ScrollView>(kCalendar);
    // Rounds up, so that a part-filled line counts: 28 days give 32 / 5 = 6 lines, and 31 give 35
    // / 5 = 7.
    m_lines = static_cast<int>((m_monthDays + kDaysPerLine - 1) / kDaysPerLine);
    calendar.setDirection(ScrollDirection::Vertical);
    calendar.setBounces(true);
    calendar.setTouchEnabled(true);
    calendar.setInnerSize({kLineSize.width, static_cast<float>(m_lines) * kLineStep - kLineGap});
    // From the bottom up: the top line is tagged 1.
    for (int line = 0; line < m_lines; ++line) {
        auto* panel = calendar.addChild(make<Panel>(kLineSize));
        panel->setPosition({0, static_cast<float>(line) * kLineStep});
        // AddNextDay finds the lines by these tags. Of 7 lines, the one at height 0 is tagged 7
        // and the one at 912 is tagged 1.
        panel->setTag(m_lines - line);
    }
    calendar.scrollToTop();
    m_borders = AddScrollViewTopBottomBorder(
        calendar,
        {.top = "n_bg_cover_sign_up.png", .bottom = "n_bg_cover_sign_down.png", .xOffset = -3, .extraWidth = 6});
    m_nextDay = 0;
    schedule(kBuildDays, 0, [this](float) { AddNextDay(); });
}

// Has to run while m_lines still holds the count of the last build, as the tags to remove run up
// to it. m_touched may stay, because its row points into the reward table and not into m_rows.
void SignView::ClearCalendar() {
    unschedule(kBuildDays);
    auto& calendar = Get<ScrollView>(kCalendar);
    for (int line = 1; line <= m_lines; ++line) calendar.inner().removeChildWidget(line);
    if (_SCROLLBORDER* borders = m_borders.get()) borders->removeFromParent();
    m_borders = nullptr;
    m_items.clear();
    m_rows.clear();
    m_lines = 0;
}

// One a frame, so that opening the screen does not stall.
void SignView::AddNextDay() {
    if (m_nextDay >= m_rows.size()) return unschedule(kBuildDays);
    const size_t index = m_nextDay++;
    const uint32_t day = static_cast<uint32_t>(index) + 1;
    // Index 7 is day 8: its line is tagged 7 / 5 + 1 = 2, and it stands 2 * 161 = 322 across.
    auto* line = Get<ScrollView>(kCalendar).inner().getChildWidget(static_cast<int>(index / kDaysPerLine) + 1);
    if (!line) return;
    const Vec2 point{static_cast<float>(index % kDaysPerLine) * kDayStep, 0};
    Button* button = SignItemView::OpenSignItemView(JudgeSignState(day), *m_rows[index], point,
                                                    [this](Widget* sender, TouchPhase phase) {
                                                        if (sender) HeadClicked(*sender, phase);
                                                    });
    if (!button) return;
    line->addChild(button);
    // The item hangs under the button with the day as its tag. HeadClicked finds it again by the
    // button's own tag, so the two have to match.
    m_items.emplace_back(button->getNodeByTag<SignItemView>(static_cast<int>(day)));
}

void SignView::UpdateTitle() {
    SetNumber(kSignedDays, m_signedDays);
}

// With 3 days signed, days 1 and 2 are signed, 4 and later are not, and day 3 takes today's state.
// A state of 0 means that nothing was signed today, so day 3 is from an earlier day and plainly
// signed.
SIGN_STATE SignView::JudgeSignState(uint32_t day) const {
    if (day < m_signedDays) return SIGN_STATE::Signed;
    if (day > m_signedDays) return SIGN_STATE::NotSigned;
    return m_todayState == 0 ? SIGN_STATE::Signed : SIGN_STATE{m_todayState};
}

SignItemView* SignView::ItemOfDay(uint32_t day) const {
    return day >= 1 && day <= m_items.size() ? m_items[day - 1].get() : nullptr;
}

void SignView::HeadClicked(Widget& sender, TouchPhase phase) {
    auto* item = sender.getNodeByTag<SignItemView>(sender.getTag());
    if (item && phase == TouchPhase::Ended) OnDayTapped(*item);
}

void SignView::OnDayTapped(SignItemView& item) {
    const _tagRES_SIGN_REWARD& row = item.GetRow();
    // SignSuccess needs the state from before the request to tell a first sign from a later claim
    // of the share.
    m_touched = {.day = row.day, .state = item.GetState(), .row = &row};
    switch (item.GetState()) {
    case SIGN_STATE::NotSigned:
        // With 3 days signed and none today, day 4 sends the request; day 5, or day 4 once today
        // is signed, shows the reward's details.
        if (m_todayState == 0 && row.day == m_signedDays + 1) return PackSend::singleton()->SendSignConfirm();
        GuiMgr::OpenOn<SignInfoView>(*this, [&row](SignInfoView& info) { info.InitView(row.itemId, row.day); });
        return;
    case SIGN_STATE::Signed:
    case SIGN_STATE::SignedWithVipShare:
        GuiMgr::OpenOn<SignInfoView>(*this, [&row](SignInfoView& info) { info.InitView(row.itemId, row.day); });
        return;
    case SIGN_STATE::VipShareWaiting:
        if (Player::singleton()->GetRoleVipType() < row.doubleVipLevel) {
            ComnPopView::popOkCancel(StringWithFormat(GetMSG(kVipTooLow), row.doubleVipLevel), GetMSG(kToVip),
                                     GetMSG(kCancel), {.ok = [] { OpenVipView(); }});
            return;
        }
        TimeLostView::OpenTimeLostView({MSG_CG_SIGN_SIGN_G2C::kKey}, this, [this] { InitView(); });
        PackSend::singleton()->SendSignConfirm();
        return;
    }
}

// The player's stored values must already be updated, since both the day count and the item's new
// state are read from there.
void SignView::SignSuccess(uint32_t newState) {
    const Player& player = *Player::singleton();
    m_signedDays = player.GetDWORDVAL(eUSERDWORDVAL_TYPE::SignedDays);
    if (const _tagRES_SIGN_REWARD* row = m_touched.row) {
        uint32_t count = 0;
        const SIGN_STATE now{newState};
        const bool shared = now == SIGN_STATE::SignedWithVipShare;
        if (now == SIGN_STATE::Signed || now == SIGN_STATE::VipShareWaiting ||
            (shared && m_touched.state == SIGN_STATE::VipShareWaiting)) {
            count = row->count;
        } else if (shared && m_touched.state == SIGN_STATE::NotSigned) {
            count = row->count * 2;  // the sign and the share at once
        }
        SignSuccessView::OpenSignSuccessView(this, row->itemId, count);
        if (SignItemView* item = ItemOfDay(m_touched.day))
            item->SignSuccess(SIGN_STATE{player.GetDWORDVAL(eUSERDWORDVAL_TYPE::SignState)});
    }
    // A state other than 0 keeps a tap on the next day from sending a sign, and days still being
    // added are judged by it.
    m_todayState = newState;
    UpdateTitle();
}
