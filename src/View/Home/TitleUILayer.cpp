/*
 * Runs the bar's counters, its fold-out menu and the red points on both. A touch passes through
 * touchEvent, which handles the pressed look and the stamina tips, and reaches OnTap, which opens
 * a screen or folds the menu. Whether the menu is unfolded, dimmed or raised is kept in three
 * flags, and the visible widgets and touch priorities are derived from them. UpdateTips stores
 * what news there is, and SetTips shows it again each time the fold state changes. The head panel
 * must exist before anything else is set up, since dimming and updating both use it.
 */
#include "View/Home/TitleUILayer.h"
#include "View/Hero/HeroListView.h"

#include "Common/Msg.h"
#include "Controller/SoundMgr.h"
#include "Model/Arena/ArenaManager.h"
#include "Model/Item/ItemManager.h"
#include "Model/Notices/TaskNotices.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Requests/PackSend.h"
#include "View/Battle/FightSceneView.h"
#include "View/Framework/GuiMgr.h"
#include "View/GameView.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Hero/GuiMgrHero.h"
#include "View/Home/ExecutionTips.h"
#include "View/Home/PlayerHeadView.h"
#include "View/Item/BackpackView.h"
#include "View/Item/GuiMgrItem.h"
#include "View/Item/MaterialView.h"
#include "View/Shop/GuiMgrShop.h"
#include "View/Stage/BattleManagerView.h"
#include "View/Task/GuiMgrTask.h"
#include "View/Task/TaskView.h"
#include "View/Vip/GuiMgrVip.h"
#include "View/Widgets/ComnPopView.h"
#include "View/Widgets/Money.h"
#include "View/Widgets/TimeLostView.h"
#include "Widgets/Layouts.h"

namespace {
enum Tag {
    kTitlePanel = 4,
    kSilverPill = 19995,
    kSilverIcon = 5,
    kSilverPlus = 12,
    kSilver = 21,
    kDiamondPill = 19996,
    kDiamondIcon = 16,
    kDiamondPlus = 19,
    kDiamonds = 25,
    kStaminaPill = 19997,
    kStaminaIcon = 24,
    kStaminaPlus = 27,
    kStaminaPlusArea = 241,
    kStamina = 23,
    kPanelBar = 28,
    kPanelBlack = 29,
    kBar = 53,
    kBarHandle = 52,
    kArrowDown = 417,
    kArrowUp = 418,
    kHeroTip = 126,
    kTaskTip = 127,
    kMenuTip = 128,
    kDailyTip = 131,
};
enum Text : uint32_t { kSeeVip = 10035, kGuideEquip = 10348, kGuideSkills = 10354, kGuideTasks = 10378 };

struct MenuEntry {
    int tag;
    int focus;    // its picture while open or pressed
    int caption;  // a tap here counts as one on the entry
};
constexpr MenuEntry kEntries[] = {
    {TitleUILayer::kHeroList, 68, 300}, {TitleUILayer::kTasks, 71, 301},      {TitleUILayer::kMaterials, 70, 302},
    {TitleUILayer::kBackpack, 69, 303}, {TitleUILayer::kDailyTasks, 72, 304},
};

constexpr int kDimmedPriority = -10;
constexpr uint8_t kDimOpacity = 125;
constexpr uint32_t kStaminaPerPurchase = 120;

// Finds an entry by its icon or its caption: 33 and 303 both give the backpack. The tag of a focus
// picture matches nothing, and the result is then null.
const MenuEntry* EntryAt(int tag) {
    const auto* entry =
        std::ranges::find_if(kEntries, [tag](const MenuEntry& e) { return e.tag == tag || e.caption == tag; });
    return entry == std::end(kEntries) ? nullptr : entry;
}

uint32_t StaminaPurchasesToday() {
    return Player::singleton()->GetDailyState(eDAILYSTATE_TYPE::StaminaPurchases);
}

// Runs after the player confirms, so the count and the price are read afresh. The request carries
// the number of this purchase: with 2 already made today it sends 3. If the role cannot pay,
// CanPayOrPrompt ends it before the sound and the request.
void OnEventBuyPower() {
    const uint32_t purchase = StaminaPurchasesToday() + 1;
    if (!CanPayOrPrompt(NextStaminaPrice())) return;
    SoundMgr::singleton()->playEffect("ui_equip_success.mp3");
    PackSend::singleton()->SendPowerPurchase(kStaminaPerPurchase, static_cast<uint16_t>(purchase));
}

// Sells the boxes of activities that are over.
void JudgeActivityBoxExpired() {
    ItemManager& bag = *Player::singleton()->GetItemManager();
    for (const uint32_t id : bag.GetItemIDs()) {
        if (!ItemId::IsActivityBox(id)) continue;
        // A box without an activity record is kept. The comparison is strict, so a box that ends
        // in the current minute stays too; a later check sells the whole stack.
        const auto* box = ArenaManager::singleton()->FindActivityBoxByID(id);
        if (box && box->endTime < GameView::singleton()->GetTimeNowYMDHM())
            PackSend::singleton()->SendSaleItem(id, bag.GetItemNum(id));
    }
}
}  // namespace

bool TitleUILayer::init() {
    // Created first, because PanelBlackIsVisible and UpdateData below use m_head without a check.
    // Without it, init fails.
    m_head = addChild(PlayerHeadView::CreateGameUILayer());
    if (!m_head) return false;
    PanelBlackIsVisible(false);
    // m_unfolded is still false here, so this puts the widgets into the folded state without a
    // timeline.
    ShowRightBarAction();
    SetFocusVisible(0);
    UpdateData();
    return true;
}

void TitleUILayer::onExit() {
    // The bar may leave in the middle of a press, before a touch end has taken the tips down.
    CloseExecutionTips();
    GameUILayer::onExit();
}

Widget* TitleUILayer::getTitlePanel() const {
    return &Get(kTitlePanel);
}

Widget* TitleUILayer::getPanelBar() const {
    return &Get(kPanelBar);
}

void TitleUILayer::HeadButtonExchange(bool showHead) {
    m_head->HeadButtonExchange(showHead);
}

void TitleUILayer::UpdateData() {
    const Player& player = *Player::singleton();
    SetNumber(kSilver, player.GetSilverCoin());
    SetNumber(kDiamonds, player.GetRoleToken());
    SetText(kStamina, StringWithFormat("%d/%d", player.GetRoleExecution(), player.GetRoleMaxExecution()));
    m_head->UpdateData();
}

// The answers are stored so that folding or unfolding can redraw the red points without asking
// Player again. After a change in the player's data this must run, as SetTips alone would show the
// old answers.
void TitleUILayer::UpdateTips() {
    const Player& player = *Player::singleton();
    m_heroNews =
        player.HasItemToEquip() || player.HasHeroToCall() || player.HasHeroCanAdvance() || player.HasHeroCanAddStar();
    m_taskNews = player.HasMissionToCommit();
    m_dailyNews = player.HasDailyMissionToCommit();
    SetTips();
}

void TitleUILayer::SetTips() {
    // The fold state is read from the widget, not from m_unfolded, so kBar must be set before this
    // runs. While folding is animated the bar is still visible and the entries keep their marks.
    const bool open = GetWidgetVisible(kBar);
    const eMISSION_CLASSIFY_TYPE shownTasks = ShownTaskKind();
    // An entry's mark is hidden while the screen it leads to is open; for tasks, the kind shown
    // decides between the main and the daily mark.
    SetWidgetVisible(kHeroTip, open && m_heroNews && !GuiMgr::Find<HeroListView>());
    SetWidgetVisible(kTaskTip, open && m_taskNews && shownTasks != eMISSION_CLASSIFY_TYPE::Main);
    SetWidgetVisible(kDailyTip, open && m_dailyNews && shownTasks != eMISSION_CLASSIFY_TYPE::Daily);

    // Applies when just one of hero and task news exists: the folded button then stays unmarked
    // while that screen is open. With hero news alone and the hero list open it is hidden; with
    // both kinds it shows, whichever screen is open.
    const bool beingRead = m_heroNews != m_taskNews &&
                           (m_heroNews ? GuiMgr::Find<HeroListView>() != nullptr : GuiMgr::Find<TaskView>() != nullptr);
    SetWidgetVisible(kMenuTip, !open && !beingRead && (m_heroNews || m_taskNews || m_dailyNews));
}

// With 0, the hero list is tried first, then materials, then the backpack. If none is open, 0
// remains and all entries get their normal pictures.
void TitleUILayer::SetFocusVisible(int entry) {
    if (entry == 0)
        entry = GuiMgr::Find<HeroListView>()   ? kHeroList
                : GuiMgr::Find<MaterialView>() ? kMaterials
                : GuiMgr::Find<BackpackView>() ? kBackpack
                                               : 0;
    // Forgets the pressed picture first, or the end of the current touch would hide the focus
    // picture that is set here.
    m_pressedFocus = nullptr;
    for (const MenuEntry& each : kEntries) {
        // The two pictures of an entry are exclusive: for 33, widget 33 is hidden and its focus
        // picture 69 shown.
        SetWidgetVisible(each.tag, each.tag != entry);
        SetWidgetVisible(each.focus, each.tag == entry);
    }
}

void TitleUILayer::ShowRightBar(bool show, std::string_view timeline, bool force) {
    GuiMgr& gui = *GuiMgr::singleton();
    // Compared with the state kept in GuiMgr, not with m_unfolded. Asking for the state it already
    // has plays nothing and only refreshes the widgets.
    const bool changes = gui.getBarCurState() != show;
    // "hide" without `force` therefore switches at once, while "normal" is animated whenever the
    // state changes.
    const bool animated = changes && (force || timeline == "normal");
    m_unfolded = show;
    gui.setBarCurState(show);
    if (animated) Layouts::instance().playTimeline(getFileName(), timeline);
    if (animated && !show) {
        // When folding, the bar must stay visible until the timeline has run. The callback reads
        // m_unfolded at that moment, so a menu unfolded again meanwhile stays open.
        scheduleOnce("fold", GetRunningSequenceTime(getFileName(), timeline), [this] { ShowRightBarAction(); });
    } else {
        ShowRightBarAction();
    }
}

void TitleUILayer::ShowRightBarAction() {
    SetWidgetVisible(kBar, m_unfolded);
    SetWidgetVisible(kArrowUp, m_unfolded);
    SetWidgetVisible(kArrowDown, !m_unfolded);
    // Comes last because SetTips reads the visibility of kBar set above.
    SetTips();
}

void TitleUILayer::OnEvent_ExchageRigthBar() {
    const GuiMgr& gui = *GuiMgr::singleton();
    // Both arguments are worked out from the old state before the call. After it m_unfolded holds
    // the new one, which the dimming below relies on.
    ShowRightBar(!m_unfolded, m_unfolded ? "hide" : "show", true);
    const bool overScreen =
        !gui.UIOpendListEmpty() || gui.getBattleIDOfFightView() != 0 || GuiMgr::Find<BattleManagerView>();
    // Dimming is only for a menu unfolded over another screen or a battle. Over the bare town, or
    // after folding, it is switched off.
    PanelBlackIsVisible(m_unfolded && overScreen);
}

void TitleUILayer::PanelBlackIsVisible(bool dimmed) {
    m_dimmed = dimmed;
    Panel& black = Get<Panel>(kPanelBlack);
    // The panel takes touches only while dimmed; a tap on it then folds the menu through OnTap.
    black.setTouchEnabled(dimmed);
    black.setBackgroundOpacity(dimmed ? kDimOpacity : 0);
    // The head panel goes behind and its back button stops listening, so the screen below cannot
    // be left while the menu covers it.
    m_head->setZOrder(dimmed ? -1 : 1);
    m_head->getBTBack()->setTouchEnabled(!dimmed);
    // Must follow the change of m_dimmed, from which the priority is chosen.
    ApplyTouchPriority();
}

void TitleUILayer::OnEventPanelBlackClicked() {
    PanelBlackIsVisible(false);
    FoldRightBar();
}

void TitleUILayer::AddTouchPriority() {
    m_raised = true;
    ApplyTouchPriority();
}

void TitleUILayer::DelTouchPriority() {
    m_raised = false;
    ApplyTouchPriority();
}

// Raised wins over dimmed, and dimmed over the normal 0. As both flags are kept apart, a dimmed
// bar that is lowered again returns to -10 rather than 0. The head panel ignores dimming and is
// either raised or at 0.
void TitleUILayer::ApplyTouchPriority() {
    setTouchGroupPriorityValue(m_raised ? kTouchRaisedTitle : m_dimmed ? kDimmedPriority : 0);
    m_head->setTouchGroupPriorityValue(m_raised ? kTouchRaisedTitle : 0);
}

void TitleUILayer::touchEvent(Widget* sender, TouchPhase phase) {
    const int tag = sender->getTag();
    // What a press put up comes down even when the bar has stopped listening meanwhile.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) CloseExecutionTips();
    // Later phases clear the pressed picture before the check below can return. A new press is
    // shown only after it, so nothing lights up during a wait or a fight.
    if (phase != TouchPhase::Began) FuncBtnClickEffect(tag, phase);
    if (TimeLostView::IsWaiting() || GuiMgr::Find<FightSceneView>()) return;
    if (phase == TouchPhase::Began) {
        FuncBtnClickEffect(tag, phase);
        // A second press must not create new tips while some are up, or the pointer to the first
        // would be lost and they could not be removed.
        if ((tag == kStaminaPill || tag == kStaminaIcon) && !m_executionTips)
            m_executionTips = ExecutionTips::ShowObject();
    }
    GameUILayer::touchEvent(sender, phase);
}

void TitleUILayer::FuncBtnClickEffect(int tag, TouchPhase phase) {
    // At most one pressed picture is tracked, and the previous one is hidden before another is
    // chosen.
    if (m_pressedFocus) std::exchange(m_pressedFocus, nullptr)->setVisible(false);
    const MenuEntry* entry = EntryAt(tag);
    // An entry whose focus picture is already visible is open. It is not tracked, so letting go
    // does not take away its mark.
    if (phase != TouchPhase::Began || !entry || GetWidgetVisible(entry->focus)) return;
    m_pressedFocus = &Get(entry->focus);
    m_pressedFocus->setVisible(true);
}

void TitleUILayer::CloseExecutionTips() {
    if (m_executionTips) std::exchange(m_executionTips, nullptr)->removeFromParent();
}

void TitleUILayer::OnTap(int tag) {
    // Entries are tried first and passed on by their icon's tag, so OnEntryClicked never sees a
    // caption's.
    if (const MenuEntry* entry = EntryAt(tag)) return OnEntryClicked(entry->tag);
    switch (tag) {
    case kSilverPill:
    case kSilverIcon:
    case kSilverPlus: OpenCoinFetchingView(); break;
    case kDiamondPill:
    case kDiamondIcon:
    case kDiamondPlus: OpenVipView(); break;
    case kStaminaPlus:
    case kStaminaPlusArea: OnEventFetchingPower(); break;
    case kPanelBlack: OnEventPanelBlackClicked(); break;
    case kMenuButton:
        // Chosen before the toggle: an unfolded menu is about to close. The bar's handle enters
        // below this and toggles without the sound.
        SoundMgr::singleton()->playEffect(m_unfolded ? "ui_close.mp3" : "ui_popup_window.mp3");
        [[fallthrough]];
    case kBarHandle: OnEvent_ExchageRigthBar(); break;
    }
}

void TitleUILayer::OnEntryClicked(int entry) {
    if (entry == kTasks || entry == kDailyTasks) {
        // The task screen leaves the hero list, the materials and the backpack open, unlike the
        // entries below.
        OpenTaskView(entry == kTasks ? eMISSION_CLASSIFY_TYPE::Main : eMISSION_CLASSIFY_TYPE::Daily);
        return;
    }
    // The sale requests go out before the backpack is opened.
    if (entry == kBackpack) JudgeActivityBoxExpired();
    // The other two screens are closed before the chosen one opens, so these three replace each
    // other instead of piling up.
    if (entry != kHeroList) GuiMgr::Close<HeroListView>();
    if (entry != kMaterials) GuiMgr::Close<MaterialView>();
    if (entry != kBackpack) GuiMgr::Close<BackpackView>();
    if (entry == kHeroList) OpenHeroListView();
    if (entry == kMaterials) OpenMaterialView();
    if (entry == kBackpack) OpenBackpackView();
}

void TitleUILayer::OnEventFetchingPower() {
    const uint32_t bought = StaminaPurchasesToday();
    const uint32_t limit = Player::singleton()->MaxExecutionPurchaseOneDay();
    // With a limit of 3, the third purchase is still offered at 2 bought; at 3 the player is shown
    // the way to the VIP screen instead.
    if (bought >= limit) {
        ComnPopView::popOkCancel(FormatPowerPurchaseLimitMessage(limit), GetMSG(kSeeVip), GetMSG(Msg::kCancel),
                                 {.ok = [] { OpenVipView(); }});
        return;
    }
    const _tagMoneyPrice price = NextStaminaPrice();
    // Nothing is bought yet: OnEventBuyPower runs on confirmation and checks the price again.
    ComnPopView::Confirm(FormatPowerPurchaseMessage(price, kStaminaPerPurchase, bought), OnEventBuyPower);
}

void TitleUILayer::SetNewbieGuidePoints() {
    // Three steps of different guides share the menu button, and GetGuideUI gives each its own
    // text.
    for (const GuideStep step :
         {GSN_EARLY_EQUIP_OPEN_RIGHT_MENU, GSN_EARLY_GET_SOUL_OPEN_RIGHT_MENU, GSN_SKILL_OPEN_RIGHT_MENU})
        SetGuidePoint(step, CenterOf(kMenuButton));
    SetGuidePoint(GSN_EARLY_EQUIP_OPEN_HERO_LIST, CenterOf(kHeroList));
    SetGuidePoint(GSN_SKILL_OPEN_HERO_LIST, CenterOf(kHeroList));
    SetGuidePoint(GSN_EARLY_GET_SOUL_OPEN_TASK, CenterOf(kTasks));
}

GuideDisplay TitleUILayer::GetGuideUI(GuideStep step) {
    switch (step) {
    case GSN_EARLY_EQUIP_OPEN_RIGHT_MENU: return PointAt(step, kGuideEquip);
    case GSN_EARLY_GET_SOUL_OPEN_RIGHT_MENU: return PointAt(step, kGuideTasks);
    case GSN_SKILL_OPEN_RIGHT_MENU: return PointAt(step, kGuideSkills);
    default: return PointAt(step);
    }
}

// A step that taps the menu button needs the menu folded, or the tap would fold it under the next step.
bool TitleUILayer::ExecuteGuideStepOperation(GuideStep step) {
    const bool opensMenu = step == GSN_EARLY_EQUIP_OPEN_RIGHT_MENU || step == GSN_EARLY_GET_SOUL_OPEN_RIGHT_MENU ||
                           step == GSN_SKILL_OPEN_RIGHT_MENU;
    // Ends the dimming together with the fold, so the guided tap starts from a plain folded bar.
    if (opensMenu && m_unfolded) OnEventPanelBlackClicked();
    return false;
}

void TitleUILayer::OnGuideStepFinished(GuideStep step) {
    // The next guide point lies in the hero list, so nothing can be set unless the step has really
    // opened it.
    if (step != GSN_SKILL_OPEN_HERO_LIST || !GuiMgr::Find<HeroListView>()) return;
    if (m_dimmed) PanelBlackIsVisible(false);
    GuiMgr::Find<HeroListView>()->SetSkillUpgradeGuidePoint();
}
