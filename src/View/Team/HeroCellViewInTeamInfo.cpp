/*
 * Draws one hero in the line-up's table, taking the obstacle from GetPickObstacle once and
 * deriving the marks from it. InitView can run again on the same cell, for a refresh or another
 * hero, so it sets the widgets both ways and removes the masks that an earlier call made in code
 * before it adds new ones.
 */
#include "View/Team/HeroCellViewInTeamInfo.h"

#include "Data/GetMSG.h"
#include "Model/Hero/Hero.h"
#include "Model/Player/Player.h"
#include "View/FactionWar/FactionFightRuleView.h"
#include "View/Team/LineUpRules.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/ZorevEvadid/ZorevEvadidDeadMaskView.h"

namespace {
enum Tag {
    kHead = 1,
    kChosenMark = 2,
    kMask = 3,
    kHealthBar = 4,
    kConvoyFlag = 5,
};
constexpr int kFallenMaskTag = 31;  // made in code
constexpr int kWarMaskTag = 34;     // made in code
constexpr Vec2 kFallenMaskAt{-7, -4};
}  // namespace

void HeroCellViewInTeamInfo::InitView(TEAM_TYPE team, uint32_t heroId) {
    Hero* hero = Player::singleton()->GetHeroInfoFormHeroListByID(heroId);
    // A hero that is not in the player's list leaves the cell as it was.
    if (!hero) return;
    const PickObstacle obstacle = GetPickObstacle(team, heroId);
    // A hero away with the convoy gets the convoy flag instead of the chosen mark, even while
    // still in this line-up.
    const bool chosen = hero->IsInTeam(team) && obstacle != PickObstacle::OnConvoy;

    HeroHeadView& head = HeroHeadView::In(Get(kHead));
    head.InitView(*hero);
    head.EnableGray(chosen);
    SetWidgetVisible(kChosenMark, chosen);
    SetWidgetVisible(kMask, obstacle != PickObstacle::None);
    getRootPanel()->removeNodeByTag(kFallenMaskTag);
    if (team == TEAM_TYPE::ZorevEvadid && Player::singleton()->IsHeroDeadInNoisyWelken(heroId)) {
        if (ZorevEvadidDeadMaskView* fallen = ZorevEvadidDeadMaskView::CreateMaskView(*getRootPanel())) {
            fallen->CenterTxt();
            fallen->setPosition(kFallenMaskAt);
            fallen->setTag(kFallenMaskTag);
        }
    }
    SetWidgetVisible(kConvoyFlag, obstacle == PickObstacle::OnConvoy);
    if (Node* old = getChildByTag(kWarMaskTag)) old->removeFromParent();
    // Both obstacles use the same mask, and the mirror's differs by ChangeLabText.
    if (obstacle == PickObstacle::InWarTeam || obstacle == PickObstacle::UsedInMirror) {
        if (auto* mask = FactionFightAttackHeroMaskView::CreateMaskView(this)) {
            mask->setTag(kWarMaskTag);
            if (obstacle == PickObstacle::UsedInMirror) mask->ChangeLabText();
        }
    }

    const bool climbing = team == TEAM_TYPE::ZorevEvadid;
    SetWidgetVisible(kHealthBar, climbing);
    if (climbing) Get<ProgressBar>(kHealthBar).setPercent(GetClimbHealthPercent(*hero));
}
