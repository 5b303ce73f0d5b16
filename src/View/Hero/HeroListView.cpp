/*
 * Shows the heroes in a table filtered by position and leads a tap on one to its detail screen, to
 * a summon prompt or to the sources of its soul stones. A touch on a tab changes m_filter, from
 * which reload picks the filter for the table; a tapped hero comes back through the callback given
 * to the table in init. For the newbie guide, the screen scrolls the table to a hero, records the
 * point to aim at and supplies the text for each step.
 */
#include "View/Hero/HeroListView.h"

#include "Common/Msg.h"
#include "Controller/GameController.h"
#include "Controller/SoundMgr.h"
#include "Data/ParserManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Requests/PackSend.h"
#include "Platform/Analytics/DataAnalysis.h"
#include "View/Framework/GuiMgr.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Hero/HeroDetailedView.h"
#include "View/Hero/HeroTableView.h"
#include "View/Home/PlayerHeadView.h"
#include "View/Home/TitleUILayer.h"
#include "View/Item/ItemGotMethodView.h"
#include "View/Widgets/ComnPopView.h"
#include "View/Widgets/Money.h"
#include "View/Widgets/ScrollBorder.h"
#include "View/Widgets/Tabs.h"

namespace {
enum Tag { kFirstTab = 1, kListPanel = 5, kFirstOpenTab = 6, kListBack = 5113 };

enum Text : uint32_t {
    kConfirmSummon = 10115,  // %d: the price
    kGuideChooseToEquip = 10349,
    kGuideEnd = 10353,
    kGuideChooseToTrain = 10355,
    kGuideSummon = 10381,
};

// By tab.
constexpr eHeroPostion kFilters[] = {eHeroPostion::Any, eHeroPostion::Front, eHeroPostion::Middle, eHeroPostion::Back};
// m_filter indexes the filters and, through the tags, the tabs, so both lists must be in the same
// order.
constexpr int kFilterCount = std::size(kFilters);
constexpr Tab kTabs[] = {{kFirstTab, kFirstOpenTab},
                         {kFirstTab + 1, kFirstOpenTab + 1},
                         {kFirstTab + 2, kFirstOpenTab + 2},
                         {kFirstTab + 3, kFirstOpenTab + 3}};
// This compares only the lengths; the matching order has to be kept by hand.
static_assert(std::size(kTabs) == kFilterCount);

constexpr uint32_t kDefaultGuideHero = 212000;
// The table against the list's backdrop: how much larger it is, and where it stands.
constexpr Size kTableOverhang{30, -5};
constexpr Vec2 kTablePlace{15, 25};

uint32_t GuideHero(GuideStep step) {
    const auto parameter = NewbieGuide::singleton()->GetGuideParam(step);
    // The parameter counts as a hero only when it is at least 1 and below the first item id.
    // Otherwise, or with no parameter, the guide falls back on the default hero.
    const bool isHero = parameter && parameter->number >= 1 && parameter->number < ItemId::kFirstItem;
    return isHero ? static_cast<uint32_t>(parameter->number) : kDefaultGuideHero;
}

// A lack of silver is dealt with only here, after the player has agreed to the price. A lack of
// soul stones does not get this far, since onHeroSelected turns it away before the prompt.
void ConfirmCallHero(uint32_t heroId, HeroCallObstacle obstacle) {
    if (obstacle == HeroCallObstacle::NotEnoughSilver) return PromptMoneyFetchingUIOpening(ItemId::kSilver);
    PackSend::singleton()->SendSummon(heroId);
    DataAnalysis::singleton()->setSummonHeroId(heroId);
}
}  // namespace

bool HeroListView::init() {
    const Size back = Get(kListBack).getSize();
    // A backdrop of 600 by 400 gives a table of 630 by 395.
    const Size size{back.width + kTableOverhang.width, back.height + kTableOverhang.height};
    // The table has to exist before the reload below, which uses it without a check.
    m_table = Get(kListPanel).addNode(make<HeroTableView>(size, [this](uint32_t id) { onHeroSelected(id); }));
    m_table->setPosition(kTablePlace);
    AddScrollViewTopBottomBorder(*m_table, {.xOffset = 20, .extraWidth = -40});
    setBtnImg(m_filter);
    reload();
    return true;
}

void HeroListView::reload() {
    m_table->reload(kFilters[m_filter]);
}

void HeroListView::UpdateSelectedHero() {
    if (HeroDetailedView* detail = GuiMgr::Find<HeroDetailedView>()) {
        detail->UpdateHeroData();
    } else {
        m_table->UpdateVisbleHero();
    }
}

void HeroListView::touchEvent(Widget* sender, TouchPhase phase) {
    // The buttons' tags run on from kFirstTab, so tag 3 is filter 2. Widgets with tags outside the
    // four tabs are ignored.
    const int filter = sender->getTag() - kFirstTab;
    if (filter < 0 || filter >= kFilterCount || phase == TouchPhase::Moved) return;
    // Comes before the picture is set, because that reads the new m_filter. A press shows the
    // pressed tab at once; a touch that ends in some other way than Ended goes back to the
    // selected one.
    if (phase == TouchPhase::Ended) OnSelectButtonTouched(filter);
    setBtnImg(phase == TouchPhase::Began ? filter : m_filter);
}

// The open tab's picture lies over its button.
void HeroListView::setBtnImg(int filter) {
    ShowOpenTab(*this, kTabs, kFirstTab + filter);
}

void HeroListView::OnSelectButtonTouched(int filter) {
    // Touching the tab that is already selected leaves the order and the scroll position alone and
    // plays no sound.
    if (std::exchange(m_filter, filter) == filter) return;
    reload();
    m_table->scrollToCell(0);
    SoundMgr::singleton()->playEffect("ui_filter.mp3");
}

void HeroListView::onHeroSelected(uint32_t heroId) {
    if (Hero* hero = Player::singleton()->GetHeroInfoFormHeroListByID(heroId)) {
        // An earlier detail screen is removed first, so that a search by type, as in
        // UpdateSelectedHero, does not come upon the old one.
        if (HeroDetailedView* old = GuiMgr::Find<HeroDetailedView>()) old->removeFromParent();
        GuiMgr::Open<HeroDetailedView>([&](HeroDetailedView& detail) { detail.InitView(*hero, *this); });
        return;
    }
    const auto* summon = Hero::GetSummonRes(heroId);
    HeroCallObstacle obstacle{};
    // A hero without summon data is checked with one star, and its price is shown as 0 below.
    GameController::singleton()->CheckHero(heroId, summon ? summon->initialStars : 1, &obstacle);
    // Missing soul stones lead straight to their sources, while missing silver still lets the
    // prompt with the price appear.
    if (obstacle == HeroCallObstacle::NotEnoughSouls) return OpenSoulSources(heroId);
    ComnPopView::Confirm(FormatMSG(kConfirmSummon, summon ? summon->price : 0),
                         [heroId, obstacle] { ConfirmCallHero(heroId, obstacle); });
}

void HeroListView::OpenSoulSources(uint32_t heroId) {
    uint32_t needed = 0;
    GameController::singleton()->HeroCallProgress(heroId, nullptr, &needed);
    m_soulSources.Set(
        ItemGotMethodView::OpenItemGotMethodView(GuiMgr::singleton(), ItemId::SoulOf(heroId), needed, true));
}

void HeroListView::OnOpen() {
    GameUILayer::OnOpen();
    // Back from a battle, a pop-up covers the panel that the guide would point at.
    if (!std::exchange(m_wasOpen, true) && Player::singleton()->HasHeroToCall())
        NewbieGuide::singleton()->SetStepActive(GSN_CALL_HERO_SELECT_HERO, true);
}

void HeroListView::SetNewbieGuidePoints() {
    const _GUIDE_PROGRESS progress = NewbieGuide::singleton()->GetGuideProgress();
    for (const GuideStep step : {GSN_EARLY_EQUIP_SELECT_HERO, GSN_SKILL_SELECT_HERO}) {
        if (progress == step) GuideToHero(step);
    }
}

void HeroListView::GuideToHero(GuideStep step) {
    // The table is scrolled and the point set before the step becomes active.
    AimAtHero(step, GuideHero(step));
    NewbieGuide::singleton()->SetStepActive(step, true);
}

void HeroListView::AimAtHero(GuideStep step, uint32_t heroId) {
    // If the table gives no point, the step keeps the one it had.
    if (const auto point = m_table->ScrollToHero(heroId)) SetGuidePoint(step, *point);
}

GuideDisplay HeroListView::GetGuideUI(GuideStep step) {
    switch (step) {
    case GSN_EARLY_EQUIP_SELECT_HERO: return PointAt(step, kGuideChooseToEquip);
    case GSN_EARLY_END_TIPS:
        // The target belongs to the title bar and not to this screen, so it is looked up each
        // time. If the bar or its head view is absent, the point is left as it was.
        if (const TitleUILayer* title = GuiMgr::Find<TitleUILayer>(); title && title->getPlayerHeadView())
            SetGuidePoint(step, title->getPlayerHeadView()->getBTBack()->getWorldBox().center());
        return PointAt(step, kGuideEnd);
    case GSN_SKILL_SELECT_HERO: return PointAt(step, kGuideChooseToTrain);
    case GSN_CALL_HERO_SELECT_HERO:
        // Aimed only now, since another guide may have scrolled the table meanwhile.
        if (!m_table->GetHeroIds().empty()) AimAtHero(step, m_table->GetHeroIds().front());
        return PointAt(step, kGuideSummon);
    default: return {};
    }
}
