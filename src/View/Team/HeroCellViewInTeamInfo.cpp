#include "View/Team/HeroCellViewInTeamInfo.h"

#include "Data/GetMSG.h"
#include "Model/Hero/Hero.h"
#include "Model/Player/Player.h"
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
    kWarTeamLabel = 32,
    kMirrorLabel = 33,
};
enum Text : uint32_t { kUsedInMirror = 11077 };
constexpr int kFallenMaskTag = 31;  // made in code
constexpr Vec2 kFallenMaskAt{-7, -4};
}  // namespace

void HeroCellViewInTeamInfo::InitView(TEAM_TYPE team, uint32_t heroId) {
    Hero* hero = Player::singleton()->GetHeroInfoFormHeroListByID(heroId);
    if (!hero) return;
    const PickObstacle obstacle = GetPickObstacle(team, heroId);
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
    SetWidgetVisible(kWarTeamLabel, obstacle == PickObstacle::InWarTeam);
    SetWidgetVisible(kConvoyFlag, obstacle == PickObstacle::OnConvoy);
    SetText(kMirrorLabel, obstacle == PickObstacle::UsedInMirror ? GetMSG(kUsedInMirror) : "");

    const bool climbing = team == TEAM_TYPE::ZorevEvadid;
    SetWidgetVisible(kHealthBar, climbing);
    if (climbing) Get<ProgressBar>(kHealthBar).setPercent(GetClimbHealthPercent(*hero));
}
