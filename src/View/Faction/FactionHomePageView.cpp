/*
 * Draws the faction's page from m_info and m_dynamics and sends the player's choices on as
 * requests. InitData must come before InitView, which draws what the record holds and keeps the
 * viewer's power level for the later checks. Afterwards BuildRefresh, ChangeNotice, ChangeTag and
 * AddDynamic each update the stored data and the widgets that show it. About once a second update
 * looks again at the marker points and the donate button, since these depend on player state that
 * changes without a call to the page.
 */
#include "View/Faction/FactionHomePageView.h"

#include "Actions/Actions.h"
#include "Common/Msg.h"
#include "Controller/GameController.h"
#include "Data/ParserManager.h"
#include "Model/Battle/Scene.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Faction/FactionNews.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/FactionDinner.h"
#include "Model/Protocol/FactionFight.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Protocol/ServerConstants.h"
#include "Model/Protocol/Store.h"
#include "Model/Requests/PackSend.h"
#include "View/Battle/Float_TextView.h"
#include "View/Faction/FactionHeadSignView.h"
#include "View/Faction/FactionNoticeView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Shop/GuiMgrShop.h"
#include "View/Widgets/ComnPopView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/Money.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag {
    kMembers = 90,
    kSkills = 91,
    kShop = 92,
    kPrize = 93,
    kDinner = 94,
    kTree = 95,
    kWar = 2626677,
    kDonate = 37,
    kEditNotice = 51,
    kPrizePoint = 100,
    kDinnerPoint = 101,
    kTreePoint = 102,
    kBadge = 31,
    kBadgeImage = 2007,
    kNoticeArea = 626,
    kEvents = 60,
    kName = 30,
    kLevel = 33,
    kId = 39,
    kBuild = 35,
    kBuildMax = 36,
    kBuildBar = 34,
    kPrice = 38,
    kPriceTitle = 300,
    kNotice = 50,
};
enum CellTag { kMonth = 108, kDay = 109, kClock = 111, kText = 112 };
enum Text : uint32_t {
    kNoNotice = 10911,
    kSilverPrice = 10826,
    kDiamondPrice = 10827,
    kAskDonation = 10803,
    kOk = 10021,
    kCancel = 10022,
    kNoDonationLeft = 10792,
    kNoDinner = 10910,
    kNoBadgeOffice = 10922,
    kClockText = 10832,
    kDonationTitle = 10833,
};

constexpr uint8_t kDonationsPerDay = 6;
constexpr float kTextGap = 0.3F;
const char* const kNoNoticeMark = " ";

// Compares the enum's numeric values, so each office must keep a value above Member.
bool IsOfficer(FACTION_MEMBER_POWER_LEVEL level) {
    return static_cast<int32_t>(level) > static_cast<int32_t>(FACTION_MEMBER_POWER_LEVEL::Member);
}

// The donation that the player would make next; null when none is left today.
const _tagRES_FACTION_CONSTRUCT* NextDonation() {
    const uint8_t made = Player::singleton()->GetDailyState(eDAILYSTATE_TYPE::FactionDonations);
    if (made >= kDonationsPerDay) return nullptr;
    // Rows are keyed by the donation's number, counted from 1: after two donations today, row 3
    // prices the next one.
    return ParserManager::singleton()->Get_RES_FACTION_CONSTRUCT_Data(made + 1u);
}
}  // namespace

// Takes the decimal time apart by division. 3151407 gives month 3, day 315 % 100 = 15, hour 31514
// % 100 = 14 and minute 7.
void FactionDynamicCellView::InitView(const _tagFactionDynamicClient& entry) {
    SetNumber(kMonth, entry.time / 1000000 % 100);
    SetNumber(kDay, entry.time / 10000 % 100);
    SetText(kClock, FormatMSG(kClockText, entry.time / 100 % 100, entry.time % 100));
    SetText(kText, entry.text);
}

bool FactionHomePageView::init() {
    // The callback reads m_dynamics when a row is filled, and at() throws past the end. The count
    // given to m_rows must therefore follow the deque whenever its size changes.
    m_rows = RowList<FactionDynamicCellView>::In(
        Get(kEvents),
        [this](FactionDynamicCellView& row, int index) { row.InitView(m_dynamics.at(static_cast<size_t>(index))); },
        {.gap = 0});
    scheduleUpdate();
    return true;
}

void FactionHomePageView::InitView(FACTION_MEMBER_POWER_LEVEL powerLevel) {
    // Stored before anything is drawn, because RefreshDonation below compares it with the level
    // that the next donation requires.
    m_powerLevel = powerLevel;
    const bool officer = IsOfficer(powerLevel);
    SetWidgetVisible(kEditNotice, officer);
    Get(kEditNotice).setTouchEnabled(officer);
    SetText(kName, m_info.name.str());
    SetNumber(kId, m_info.id);
    ChangeNotice(m_info.notice.str());
    ChangeTag(m_info.headCode);
    ShowBuild();
    RefreshDonation();
    m_rows->SetCount(static_cast<int>(m_dynamics.size()));
    RefrshShowTreePoint();
    RefrshShowDinnerPoint();
    RefrshShowPrizePoint();
}

void FactionHomePageView::ShowBuild() {
    SetNumber(kLevel, m_info.level);
    SetNumber(kBuild, m_info.buildProgress);
    SetNumber(kBuildMax, GetBuildExpMax(m_info.level));
    SetText(kPrice, GetBuildCostText());
    Get<ProgressBar>(kBuildBar).setPercent(static_cast<int>(GetBuildProGressPercent() * 100));
}

// Levels above the configured maximum use the maximum's row: with a maximum of 10, level 12 reads
// row 10. A maximum of 0 means no cap. A missing row gives 0, which GetBuildProGressPercent turns
// into an empty bar instead of dividing by it.
uint32_t FactionHomePageView::GetBuildExpMax(uint32_t level) {
    const uint32_t top = GetConstValue(kConstMaxFactionLevel);
    const auto* row = ParserManager::singleton()->Get_RES_FACTION_BASE_Data(top != 0 ? std::min(level, top) : level);
    return row ? row->constructionNeeded : 0;
}

// Returns a fraction, not a percentage: 250 of 1000 gives 0.25, and ShowBuild multiplies it by 100
// for the bar.
float FactionHomePageView::GetBuildProGressPercent() const {
    const uint32_t needed = GetBuildExpMax(m_info.level);
    return needed == 0 ? 0.0F : static_cast<float>(m_info.buildProgress) / static_cast<float>(needed);
}

// The text is empty when no donation is left, when its row is missing, or when the price is in
// neither silver nor diamonds.
std::string FactionHomePageView::GetBuildCostText() const {
    const auto* row = NextDonation();
    if (!row) return {};
    if (row->moneyType == ItemId::kSilver) return FormatMSG(kSilverPrice, row->price);
    if (row->moneyType == ItemId::kDiamond) return FormatMSG(kDiamondPrice, row->price);
    return {};
}

// Decides the donate button from today's count first and the member's level second. If the row for
// the next donation is missing, the button stays as it was.
void FactionHomePageView::RefreshDonation() {
    const uint8_t made = Player::singleton()->GetDailyState(eDAILYSTATE_TYPE::FactionDonations);
    if (made >= kDonationsPerDay) return SetBuildEnable(false);
    const auto* row = ParserManager::singleton()->Get_RES_FACTION_CONSTRUCT_Data(made + 1u);
    if (!row) return;
    SetBuildEnable(static_cast<int32_t>(m_powerLevel) >= static_cast<int32_t>(row->requiredPowerLevel));
}

// Enabling sets title and price again: after a new day the page must not go on saying that no donation is left.
void FactionHomePageView::SetBuildEnable(bool enabled) {
    Widget& donate = Get(kDonate);
    donate.setBright(enabled);
    donate.setTouchEnabled(enabled);
    SetWidgetVisible(kPrice, enabled);
    if (enabled) {
        SetText(kPriceTitle, GetMSG(kDonationTitle));
        SetText(kPrice, GetBuildCostText());
    } else {
        SetText(kPriceTitle, GetMSG(kNoDonationLeft));
    }
}

void FactionHomePageView::update(float dt) {
    GameUILayer::update(dt);
    // The time is tested before dt is added, so the refresh falls on the call after the sum has
    // passed 1. With steps of 0.25 the fifth call brings it to 1.25 and the sixth refreshes and
    // starts again from 0.
    if (m_sinceRefresh <= 1) {
        m_sinceRefresh += dt;
        return;
    }
    m_sinceRefresh = 0;
    RefrshShowTreePoint();
    RefrshShowDinnerPoint();
    RefrshShowPrizePoint();
    RefreshDonation();
}

void FactionHomePageView::RefrshShowTreePoint() {
    SetWidgetVisible(kTreePoint, IsTreeCanCasting());
}

void FactionHomePageView::RefrshShowDinnerPoint() {
    // The tap on the dinner button makes the same check, so the point and the button agree on
    // whether a dinner can be joined.
    SetWidgetVisible(kDinnerPoint, IsDinnerCanJoin());
}

void FactionHomePageView::RefrshShowPrizePoint() {
    const Player& player = *Player::singleton();
    // A player with a VIP type has three prizes a day before the point goes out, others two. With
    // two opened today, the point is still shown to the first and hidden from the second.
    const unsigned free = player.GetRoleVipType() != 0 ? 3 : 2;
    SetWidgetVisible(kPrizePoint, player.GetDailyState(eDAILYSTATE_TYPE::FactionPrizesOpened) < free);
}

bool FactionHomePageView::InitDynamicData(const Received<MSG_CW_FACTION_GET_ALL_DYNAMIC_W2C>& reply) {
    // A failed reply leaves the news on the page untouched and tells the caller so.
    if (!reply || reply->result != 0) return false;
    for (const auto& record : reply.Records<_tagFACTION_DYNAMIC_PART_PACKET>(reply->count)) AddDynamic(record, false);
    m_rows->SetCount(static_cast<int>(m_dynamics.size()));
    return true;
}

// The front of the deque is the top of the list. Records of a full reply go to the back in the
// order they come, and the caller sets the row count once after the last. A live event goes to the
// front and updates the count itself.
void FactionHomePageView::AddDynamic(const _tagFACTION_DYNAMIC_PART_PACKET& record, bool live) {
    const _tagFactionDynamicClient entry{record.factionId, record.serial, record.time, record.text.str()};
    if (!live) return m_dynamics.push_back(entry);
    // The last entry goes before the new one is added, so with dropOldest set a list of 20 stays
    // at 20. Nothing is removed from an empty list.
    if (record.dropOldest != 0 && !m_dynamics.empty()) m_dynamics.pop_back();
    m_dynamics.push_front(entry);
    m_rows->SetCount(static_cast<int>(m_dynamics.size()));
}

void FactionHomePageView::BuildRefresh(const _tagFACTION_BUILD_PART_PACKET& build) {
    m_info.buildProgress = build.buildProgress;
    m_info.level = build.level;
    // A limit of 0 means that the packet carries none, and the known limit is kept.
    if (build.memberLimit != 0) m_info.memberLimit = build.memberLimit;
    ShowBuild();
    // Comes after the new level and progress are stored and drawn; the count of donations made
    // today may have moved the button to another row or switched it off.
    RefreshDonation();
}

void FactionHomePageView::ShowEffctTextTips(std::vector<std::string> texts) {
    ShowFloatInfosInTurn(*this, Get(kBuildBar), std::move(texts), Float_TextView::kEquipment, kTextGap);
}

void FactionHomePageView::ChangeNotice(const std::string& notice) {
    m_info.notice = notice;
    // A single space counts as no notice, just like an empty text. Only the widget gets the
    // default message; m_info takes the notice as it was given.
    SetText(kNotice, notice.empty() || notice == kNoNoticeMark ? GetMSG(kNoNotice) : notice);
}

const std::string FactionHomePageView::GetNotice() const {
    return m_info.notice.str();
}

void FactionHomePageView::ChangeTag(uint32_t headCode) {
    // Kept as well as drawn, because FactionHeadSignView reads it through GetFactionTag to tell
    // whether a chosen badge is already worn.
    m_info.headCode = headCode;
    SetPicture(kBadgeImage, StringWithFormat("head_%u.jpg", headCode));
}

// Where a request has to be waited for, TimeLostView is opened with the key of the expected reply
// before the request goes out. The shop is different: it asks for the contribution and opens the
// mall at once, without waiting for an answer.
void FactionHomePageView::OnTap(int tag) {
    PackSend& send = *PackSend::singleton();
    switch (tag) {
    case kBadge: OnEventChangeHeadPic(); break;
    case kDonate: OnEventAdd(); break;
    case kEditNotice: GuiMgr::Open<FactionNoticeView>(); break;
    case kMembers:
        TimeLostView::OpenTimeLostView({MSG_CW_FACTION_FIND_ALL_MEMBER_W2C::kKey});
        send.SendGetFactionMember(false);
        break;
    case kShop:
        send.SendGetContribution();
        OpenMallView(eTYPE_MALL_VIEW::Faction_BANGPAI);
        break;
    case kDinner:
        if (!IsDinnerCanJoin()) return ShowTip(kNoDinner);
        TimeLostView::OpenTimeLostView({MSG_CG_FACTION_DINNER_G2C::kKey});
        send.SendFactionDinner();
        break;
    case kSkills:
        TimeLostView::OpenTimeLostView({MSG_CW_FACTION_GET_FACTION_SKILLS_W2C::kKey});
        send.SendGetContribution();
        send.SendGetFactionSkill(true);
        break;
    case kTree:
        TimeLostView::OpenTimeLostView({MSG_CW_FACTION_GET_TREE_INFO_W2C::kKey});
        send.SendGetTreeInfo();
        // The reward is asked for along with the tree's data, but only while the player's state
        // says that one is waiting.
        if (Player::singleton()->GetOtherState(eOTHERSTATE_TYPE::FactionTreeRewardWaiting) != 0)
            send.SendGetTreeReward();
        break;
    case kPrize:
        TimeLostView::OpenTimeLostView({MSG_CG_STORE_CAN_REFRESHCHOUJIANG_G2C::kKey});
        send.SendMallCanRefresh(eTYPE_MALL_VIEW::Faction_CHOUJIANG);
        break;
    case kWar:
        TimeLostView::OpenTimeLostView({MSG_CG_FACTION_GET_FACTION_FIGHT_INFO_G2C::kKey});
        send.SendGetFactionFightInfo();
        break;
    }
}

void FactionHomePageView::OnEventChangeHeadPic() {
    // The badge can be tapped by every member, so the office is checked here and a plain member
    // gets a message instead of the popup.
    if (!IsOfficer(m_powerLevel)) return ShowTip(kNoBadgeOffice);
    FactionHeadSignView::OpenFactionHeadSignView(*this);
}

// Works out the next donation again from the current count, as RefreshDonation does, so the
// question shows the row that is due now. Nothing is sent until the player agrees.
void FactionHomePageView::OnEventAdd() {
    const uint8_t made = Player::singleton()->GetDailyState(eDAILYSTATE_TYPE::FactionDonations);
    if (made >= kDonationsPerDay) return ShowTip(kNoDonationLeft);
    const auto* row = ParserManager::singleton()->Get_RES_FACTION_CONSTRUCT_Data(made + 1u);
    if (!row) return;
    // Each currency is held against its own purse.
    const Player& player = *Player::singleton();
    // For any other money type this holds the token count, but the test below ignores it and the
    // question is asked without a check of funds.
    const uint32_t held = row->moneyType == ItemId::kSilver ? player.GetSilverCoin() : player.GetRoleToken();
    if ((row->moneyType == ItemId::kSilver || row->moneyType == ItemId::kDiamond) && held < row->price)
        return PromptMoneyFetchingUIOpening(row->moneyType);
    ComnPopView::popOkCancel(FormatMSG(kAskDonation, row->price, row->constructionGain, row->contributionGain),
                             GetMSG(kOk), GetMSG(kCancel), {.ok = [this] { SendRequestBuildFaction(); }});
}

void FactionHomePageView::SendRequestBuildFaction() {
    TimeLostView::OpenTimeLostView({MSG_CG_FACTION_BUILD_FACTION_G2C::kKey});
    PackSend::singleton()->SendBuildFaction();
}

// The member's whole role id goes in the fight's target field.
void FactionHomePageView::FactionPK() {
    // The duelist is set by the challenge button of a member row and cleared when a row is tapped
    // just to look at the team. Only the first way leaves someone to fight.
    const FactionMember* duelist = Scene::singleton()->Choices().duelist.get();
    if (!duelist) return;
    PackSend::singleton()->SendRequestFight(eSceneType::FactionMember, 0, false, duelist->GetMemberRoleID(),
                                            FACTION_FIGHT_TYPE{}, 0);
}
