/*
 * Feeds an experience item to heroes listed in two columns. A touch on a cell runs the closures
 * from FillCell, which note the touched index and call UseOne or KeepEating; the release then
 * sends the counted uses in one request. A tap leaves the hero's data alone until OnUseConfirmed,
 * while a hold changes experience, level and bag ahead of the server. m_useCount ties these steps
 * together: it also corrects the number of items left, and sending resets it.
 */
#include "View/Growth/ExpUseView.h"

#include "Model/Hero/HeroSort.h"
#include "Model/Item/ItemManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/GrowthReplies.h"
#include "Model/Protocol/GrowthRules.h"
#include "Model/Requests/PackSend.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/HoldRepeater.h"
#include "View/Widgets/ItemView.h"
#include "View/Widgets/LightObjectView.h"
#include "View/Widgets/ScrollBorder.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag { kOutside = 1, kTable = 10, kCloseButton = 11, kItem = 12, kItemName = 13, kItemsLeft = 14 };
enum CellTag { kBack = 1, kHead = 10, kName = 11, kMainProperty = 12, kBar = 15 };

// A hold begins after one second, then feeds up to ten items a second.
constexpr HoldTiming kHoldTiming{.delay = 1.0F, .interval = 0.1F};
// Up to this role level, heroes may be ahead of the role.
constexpr uint32_t kLastUncappedRoleLevel = 9;

constexpr std::string_view kBarTimer = "bar";
constexpr float kBarSeconds = 0.01F;
constexpr int kBarStep = 10;
// Above this percentage another step would pass 100, so the bar wraps if a level is still owed.
constexpr int kBarLastStep = 90;

enum EffectZOrder { kZItemUsed = 100, kZLevelUp = 200 };
constexpr float kEffectLift = 6;  // above the head's lower edge

void PlayOnHead(Widget& head, SpecialEffect effect, int zOrder) {
    if (Node* light = LightObjectView::CreateLightObject(effect, &head, {head.getSize().width / 2, kEffectLift}))
        light->setZOrder(zOrder);
}
}  // namespace

bool ExpUseCellView::init() {
    // One callback serves both gestures: a button that is still pressed means a hold, otherwise it
    // was a tap.
    const auto step = [this] {
        (Get(kBack).isPressed() ? m_touches.held : m_touches.tapped)();
        return true;
    };
    RepeatWhileHeld(
        Get(kBack), step, [this] { m_touches.released(); }, kHoldTiming);
    return true;
}

void ExpUseCellView::InitView(Hero& hero, Touches touches) {
    m_hero = &hero;
    m_touches = std::move(touches);
    // Starting at the present level makes the bar go round only for levels gained from now on.
    m_shownLevel = hero.GetLevel();
    m_confirmed = false;
    // A cell that is filled again may still be running the bar of its former hero.
    unschedule(kBarTimer);
    HeroHeadView::In(Get(kHead)).InitView(hero);
    SetText(kName, hero.GetHeroName());
    SetPicture(kMainProperty, Hero::GetHeroMainPropertyTypeIcon(hero.GetID()));
    Get<ProgressBar>(kBar).setPercent(HeroPercent());
}

// Truncates, so 250 of 400 gives 62. The cap matters because experience can exceed the maximum,
// after a large gain for instance.
int ExpUseCellView::HeroPercent() const {
    return std::min(Truncate(static_cast<float>(m_hero->GetExp()) / static_cast<float>(m_hero->GetMaxExp()) * 100),
                    100);
}

void ExpUseCellView::UpdateExpView() {
    HeroHeadView::In(Get(kHead)).UpdateLevel();
    schedule(kBarTimer, kBarSeconds, [this](float) { AddExpScheduleUpdate(); });
}

// Moves the bar ten points a tick and wraps it once per level owed. From 80, with one level gained
// and a target of 30, it shows 90, 100, 10, 20, 30, and the next tick stops the timer.
void ExpUseCellView::AddExpScheduleUpdate() {
    ProgressBar& bar = Get<ProgressBar>(kBar);
    const uint32_t level = m_hero->GetLevel();
    const int target = HeroPercent();
    if (m_shownLevel >= level && bar.getPercent() == target) return unschedule(kBarTimer);

    int percent = bar.getPercent() + kBarStep;
    if (m_shownLevel < level && bar.getPercent() > kBarLastStep) {
        ++m_shownLevel;
        // Carries the overshoot into the new round: 95 plus 10 becomes 5.
        percent = bar.getPercent() - kBarLastStep;
        if (!m_confirmed) OnUseExpUpgradeEffect();
    }
    // The target belongs to the final level, so it limits the bar only once the shown level has
    // caught up.
    bar.setPercent(m_shownLevel < level ? percent : std::min(percent, target));
}

void ExpUseCellView::OnUseExpItemEffect() {
    PlayOnHead(Get(kHead), SpecialEffect::ExpItemUsed, kZItemUsed);
}

void ExpUseCellView::OnUseExpUpgradeEffect() {
    PlayOnHead(Get(kHead), SpecialEffect::ExpLevelUp, kZLevelUp);
}

void ExpUseView::InitView(uint32_t itemId) {
    m_itemId = itemId;
    if (ItemsLeft() == 0) return;
    ItemView::In(Get(kItem)).InitView(itemId);
    SetText(kItemName, Item::GetName(itemId));
    ShowItemsLeft();

    // FillCell looks heroes up by index, so the order must be settled before the rows are made. It
    // is not sorted again while feeding, which keeps the indexes held by the cells valid.
    InitSortHero();
    m_cells = RowList<ExpUseCellView>::In(Get(kTable), [this](ExpUseCellView& cell, int i) { FillCell(cell, i); },
                                          {.columns = 2});
    m_cells->SetCount(static_cast<int>(m_heroes.size()));
    AddScrollViewTopBottomBorder(*m_cells);
}

void ExpUseView::InitSortHero() {
    m_heroes = Player::singleton()->GetHeroList();
    // The projection hands the comparator hero IDs, not heroes.
    std::ranges::sort(m_heroes, HeroLessThan(), [](const Ref<Hero>& hero) { return hero->GetID(); });
}

void ExpUseView::FillCell(ExpUseCellView& cell, int index) {
    const auto onHero = [this, index](auto action) {
        return [this, index, action] {
            // Set before the action runs, because the effects find their cell through TouchedCell.
            m_touched = index;
            if (ExpItemWorth(m_itemId) != 0) (this->*action)(*m_heroes[index]);
        };
    };
    cell.InitView(*m_heroes[index], {.tapped = onHero(&ExpUseView::UseOne),
                                     .held = onHero(&ExpUseView::KeepEating),
                                     .released = onHero(&ExpUseView::SendUseExpItem)});
}

// The first counted item is still in the bag, so it is subtracted here. With 5 in the bag, the
// first step of a hold leaves 5 there and shows 4; the second removes one and shows 3.
uint32_t ExpUseView::ItemsLeft() const {
    const uint32_t inBag = Player::singleton()->GetItemManager()->GetItemNum(m_itemId);
    return m_useCount > 0 && inBag > 0 ? inBag - 1 : inBag;
}

void ExpUseView::ShowItemsLeft() const {
    SetNumber(kItemsLeft, ItemsLeft());
}

void ExpUseView::UseOne(const Hero& hero) {
    const uint32_t roleLevel = Player::singleton()->GetRoleLevel();
    // With the role at 20, a hero at 21 is refused and one at 20 is not; with the role at 9, a
    // hero at 12 may still eat.
    if (hero.GetLevel() > roleLevel && roleLevel > kLastUncappedRoleLevel) return ShowTip(kAtLevelCap);
    if (ItemsLeft() == 0) return ShowTip(kNoItemLeft);
    // Only predicts the level-up for the effect; the hero itself is not changed here.
    const bool levelsUp = hero.GetExp() + ExpItemWorth(m_itemId) >= hero.GetMaxExp() && hero.GetLevel() < roleLevel;
    if (levelsUp && TouchedCell()) TouchedCell()->OnUseExpUpgradeEffect();
    TimeLostView::OpenTimeLostView({MSG_CG_EXPUSE_G2C::kKey});
    m_useCount = 1;
}

void ExpUseView::KeepEating(Hero& hero) {
    if (ItemsLeft() == 0) return ShowTip(kNoItemLeft);
    // Judged before counting, so a refused gain uses up no item.
    if (!judgeHeroCurrentExp(hero, ExpItemWorth(m_itemId))) return;
    if (++m_useCount > 1) Player::singleton()->GetItemManager()->DelItemByCode(m_itemId, 1);
    ShowItemsLeft();
}

// Gives the hero the gain ahead of the server: one level at most, and never the role's own. False when it gives
// nothing.
bool ExpUseView::judgeHeroCurrentExp(Hero& hero, uint32_t gain) {
    const uint32_t roleLevel = Player::singleton()->GetRoleLevel();
    const uint32_t needed = hero.GetMaxExp();
    if (hero.GetLevel() >= roleLevel) {
        if (hero.GetExp() >= needed) ShowTip(kAtLevelCap);
        return false;
    }
    const uint32_t exp = hero.GetExp() + gain;
    const bool levelsUp = exp >= needed;
    // The level that would equal the role's is not granted locally. With the role at 20, a hero at
    // 18 can rise to 19 here, but one at 19 can only gain experience short of the next level.
    if (levelsUp && hero.GetLevel() + 1U == roleLevel) return false;

    // The surplus is carried over: 90 of 100 plus 20 leaves 10 at the next level. A surplus worth
    // several levels stays as experience, and later steps turn it into levels one by one.
    hero.SetExp(levelsUp ? exp - needed : exp);
    if (levelsUp) hero.SetLevel(hero.GetLevel() + 1);
    if (ExpUseCellView* cell = TouchedCell()) {
        cell->UpdateExpView();
        levelsUp ? cell->OnUseExpUpgradeEffect() : cell->OnUseExpItemEffect();
    }
    return true;
}

void ExpUseView::SendUseExpItem(const Hero& hero) {
    // Reading and clearing the count together lets the next touch start from zero.
    PackSend::singleton()->SendExpUse(hero.GetMaxExp(), hero.GetID(), m_itemId, std::exchange(m_useCount, 0));
}

void ExpUseView::OnUseConfirmed() {
    // Comes before the cell check, since the number must be refreshed even if the touched row has
    // scrolled away.
    ShowItemsLeft();
    ExpUseCellView* cell = TouchedCell();
    if (!cell) return;
    cell->SetConfirmed();
    cell->UpdateExpView();
    cell->OnUseExpItemEffect();
}

void ExpUseView::OnTap(int tag) {
    if (tag == kOutside || tag == kCloseButton) GuiMgr::Close<ExpUseView>();
}
