#include "View/Team/HeroCellViewInTeamInfo.h"

#include "Data/GetMSG.h"
#include "Model/Hero/Hero.h"
#include "Model/Player/Player.h"
#include "View/Team/LineUpRules.h"
#include "View/Widgets/HeroHeadView.h"

namespace {
enum Tag {
    kHead = 1,
    kChosenMark = 2,
    kMask = 3,
    kHealthBar = 4,
    kConvoyFlag = 5,
    kFallenLabel = 31,
    kWarTeamLabel = 32,
    kMirrorLabel = 33,
};
enum Text : uint32_t { kUsedInMirror = 11077 };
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
    SetWidgetVisible(kFallenLabel, obstacle == PickObstacle::Fallen);
    SetWidgetVisible(kWarTeamLabel, obstacle == PickObstacle::InWarTeam);
    SetWidgetVisible(kConvoyFlag, obstacle == PickObstacle::OnConvoy);
    SetText(kMirrorLabel, obstacle == PickObstacle::UsedInMirror ? GetMSG(kUsedInMirror) : "");

    const bool climbing = team == TEAM_TYPE::ZorevEvadid;
    SetWidgetVisible(kHealthBar, climbing);
    if (climbing) Get<ProgressBar>(kHealthBar).setPercent(GetClimbHealthPercent(*hero));
}
