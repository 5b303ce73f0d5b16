/*
 * Fills a table of damage with a row for each team slot on both sides. InitView gathers the
 * statistics first, because each bar is measured against the highest damage of either side, and
 * then fills the rows in a second pass.
 */
#include "View/BattleResult/FightStatisticsView.h"

#include "Model/Battle/FightStatisticsManager.h"
#include "Model/Hero/Hero.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/BarActions.h"
#include "View/Widgets/HeroHeadView.h"

namespace {
enum Tag { kFirstOwnRow = 100, kFirstEnemyRow = 200, kCloseButton = 1001319 };
// Added to a row's tag.
enum RowOffset { kHead = 1, kName = 2, kDamage = 3, kBar = 4, kNextRow = 10 };

// For the longest bar; all fill at one pace.
constexpr float kFillSeconds = 1;
}  // namespace

void FightStatisticsView::InitView() {
    const FightStatisticsManager* statistics = FightStatisticsManager::singleton();
    // Keyed by the tag of the row: the second own hero is at 110, with its name at 112.
    std::map<int, const HeroFightStatistics*> rows;
    for (int i = 0; i < static_cast<int>(kTeamSize); ++i) {
        rows[kFirstOwnRow + i * kNextRow] = statistics->GetSelfFightStatisticsByIndex(i);
        rows[kFirstEnemyRow + i * kNextRow] = statistics->GetEnemyFightStatisticsByIndex(i);
    }
    // Starts at 1, so a battle without damage does not divide by zero.
    uint32_t mostDamage = 1;
    for (const auto& [row, hero] : rows) mostDamage = std::max(mostDamage, hero ? hero->damageDealt : 0);
    for (const auto& [row, hero] : rows) InitRow(row, hero, mostDamage);
}

void FightStatisticsView::InitRow(int row, const HeroFightStatistics* hero, uint32_t mostDamage) {
    SetWidgetVisible(row, hero != nullptr);
    if (!hero) return;
    HeroHeadView::In(Get(row + kHead)).InitView(hero->heroId, hero->level, hero->starLevel, hero->quality);
    SetText(row + kName, Hero::GetHeroName(hero->heroId));
    SetNumber(row + kDamage, hero->damageDealt);
    const float share = static_cast<float>(hero->damageDealt) / static_cast<float>(mostDamage);
    // With 2000 as the most, 500 damage gives a share of 0.25: the bar runs to 25 in a quarter of
    // a second.
    Get(row + kBar).runAction(LoadingBarProgressTo::create(share * kFillSeconds, share * 100));
}

void FightStatisticsView::OnTap(int tag) {
    if (tag == kCloseButton) GuiMgr::Close<FightStatisticsView>();
}
