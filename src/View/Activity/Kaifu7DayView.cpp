/*
 * Looks up the prize row due now, lists its prizes, then either shows the online time still
 * missing or claims at once. InitView takes this decision a single time, when the window is
 * created; update merely follows the player's countdown afterwards. The prizes are copied into
 * m_prizes before the list gets its count, because the list's callback reads them from there by
 * index.
 */
#include "View/Activity/Kaifu7DayView.h"

#include "Common/Format.h"
#include "Common/Msg.h"
#include "Data/ParserManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Protocol/StoredValues.h"
#include "Model/Requests/PackSend.h"
#include "View/Framework/GuiMgr.h"
#include "View/GameView.h"
#include "View/Home/HomePageView.h"
#include "View/Widgets/Rewards.h"

namespace {
enum Tag { kBack = 1, kInfo = 11, kTable = 12, kClose = 13 };
enum RowTag { kIcon = 1, kLine = 2 };
enum Text : uint32_t { kMissingTime = 10544, kNothingDue = 10555 };
constexpr int kHomeSevenDaysTip = 211;

// Packs a time as YYMMDDhhmm, the largest unit first, so that comparing two numbers compares the
// times: 5 March 2015, 14:30 becomes 1503051430. The current time has to come in the same form.
uint32_t AsDigits(const TableTime& time) {
    return time.year % 100 * 100000000 + time.month * 1000000 + time.day * 10000 + time.hour * 100 + time.minute;
}

const _tagRES_KAIFU_7DAYPRIZE2_CLIENT* DueRow(uint32_t now, uint8_t due) {
    const ParserManager& tables = *ParserManager::singleton();
    for (size_t i = 0; i < tables.Get_RES_KAIFU_7DAYPRIZE2_CLIENT_Size(); ++i) {
        const auto* row = tables.Get_RES_KAIFU_7DAYPRIZE2_CLIENT_DataByIndex(i);
        // Both ends of the period count as inside, and the last two digits of the id must equal
        // the due number: id 203 fits 3. The first fitting row wins.
        if (row && AsDigits(row->start) <= now && now <= AsDigits(row->end) && row->id % 100 == due) return row;
    }
    return nullptr;
}
}  // namespace

void Kaifu7DayPrizeCellView::InitView(uint32_t id, uint32_t count) {
    ShowReward(Get(kIcon), id, count);
    // Heroes and items live in different tables; an id its table does not know gets an empty line.
    const bool known = ItemId::IsHero(id) ? ParserManager::singleton()->Get_RES_HERO_Data(id) != nullptr
                                          : ParserManager::singleton()->items().FindData(id) != nullptr;
    SetText(kLine, known ? StringWithFormat("%s x %d", RewardName(id), count) : "");
}

Kaifu7DayView* Kaifu7DayView::OpenKaifu7DayView() {
    return GuiMgr::Open<Kaifu7DayView>();
}

std::vector<TableReward> Kaifu7DayView::PrizesOf(const _tagRES_KAIFU_7DAYPRIZE2_CLIENT& row) {
    std::vector<TableReward> prizes;
    std::ranges::copy_if(row.rewards, std::back_inserter(prizes), [](const TableReward& r) { return r.itemId != 0; });
    return prizes;
}

bool Kaifu7DayView::init() {
    InitView();
    return true;
}

void Kaifu7DayView::InitView() {
    const Player& player = *Player::singleton();
    m_missingSeconds = player.GetWORDVAL(eUSERWORDVAL_TYPE::SevenDayCountdown);
    const auto* row =
        DueRow(GameView::singleton()->GetTimeNowYMDHM(), player.GetDailyState(eDAILYSTATE_TYPE::SevenDayPrize));
    // With no row due, the window stays open with this message alone: no list, no countdown and no
    // claim.
    if (!row) return SetText(kInfo, GetMSG(kNothingDue));

    m_prizes = PrizesOf(*row);
    m_list = RowList<Kaifu7DayPrizeCellView>::In(Get(kTable), [this](Kaifu7DayPrizeCellView& cell, int i) {
        cell.InitView(m_prizes.at(i).itemId, m_prizes.at(i).count);
    });
    m_list->SetCount(static_cast<int>(m_prizes.size()));
    if (m_missingSeconds > 0) {
        ShowCountdown();
        scheduleUpdate();
        return;
    }
    SetText(kInfo, "");
    PackSend::singleton()->Send7DaysOnlinePrize(row->id);
    // The home page's tip is hidden as soon as the claim is sent, without waiting for an answer.
    if (HomePageView* home = GuiMgr::Find<HomePageView>()) home->SetWidgetVisible(kHomeSevenDaysTip, false);
}

void Kaifu7DayView::ShowCountdown() {
    // Minutes and seconds: 125 seconds show as 2 and 5.
    SetText(kInfo, FormatMSG(kMissingTime, m_missingSeconds / 60, m_missingSeconds % 60));
}

// The player's clock counts the time online; the window only shows it. Reaching 0 claims nothing: the next opening
// does.
void Kaifu7DayView::update(float /*dt*/) {
    const uint16_t missing = Player::singleton()->GetWORDVAL(eUSERWORDVAL_TYPE::SevenDayCountdown);
    // The text is rebuilt only when the countdown has moved, not on each update.
    if (missing == m_missingSeconds) return;
    m_missingSeconds = missing;
    ShowCountdown();
    if (m_missingSeconds == 0) unscheduleUpdate();
}

void Kaifu7DayView::touchEvent(Widget* sender, TouchPhase phase) {
    GameUILayer::touchEvent(sender, phase);
    if (phase == TouchPhase::Began && (sender->getTag() == kBack || sender->getTag() == kClose))
        GuiMgr::Close<Kaifu7DayView>();
}
