/*
 * Shows what a new star changes in a hero's growth, next to the old values. ShowObject creates the
 * screen, lets InitView fill it, disables it and sets a timer; after 1.5 seconds ShowUI enables it
 * and closes the wait that is keyed by the star upgrade reply. Both stars come in as arguments,
 * while level, quality and base growth are read from the player's hero. Tapping the close button
 * removes the screen.
 */
#include "View/Hero/HeroAddStarView.h"

#include "Common/Msg.h"
#include "Data/ParserManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Arithmetic.h"
#include "Model/Protocol/HeroReplies.h"
#include "View/Framework/Layering.h"
#include "View/Hero/HeroDisplay.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag { kOldHead = 11, kNewHead = 12, kClose = 74, kEffectPanel = 122 };

struct GrowthRow {
    int oldTag;
    int newTag;
    int detailTag;
    uint32_t detail;  // %f: what the hero gains at its level
};
constexpr GrowthRow kRows[kBasePropertyCount] = {{32, 34, 35, 10187}, {42, 44, 45, 10188}, {52, 56, 55, 10189}};

constexpr float kHiddenSeconds = 1.5F;

// The table holds the factor in fixed point. A star without a row gives 1, which leaves the growth
// unscaled.
float StarFactor(uint32_t star) {
    const auto* row = ParserManager::singleton()->Get_RES_HERO_ADDSTAR_Data(star);
    return row ? static_cast<float>(row->growthFactor) / kFixedPointOne : 1;
}
}  // namespace

bool HeroAddStarManage::IsCanAddStar(const Hero* hero) {
    return hero && hero->CanAddStar();
}

HeroAddStarView* HeroAddStarView::ShowObject(Node& parent, uint32_t heroId, uint32_t oldStar, uint32_t newStar) {
    HeroAddStarView* view = CreateGameUILayer();
    if (!view) return nullptr;
    view->InitView(heroId, oldStar, newStar);
    view->SetEnable(false);
    view->scheduleOnce(kHiddenSeconds, [view] { view->ShowUI(); });
    return parent.addChild(view, kZPopup);
}

void HeroAddStarView::InitView(uint32_t heroId, uint32_t oldStar, uint32_t newStar) {
    AddResultRays(Get(kEffectPanel));
    const Hero* hero = Player::singleton()->GetHeroInfoFormHeroListByID(heroId);
    // An unknown hero leaves the heads and numbers unfilled, but ShowObject still sets its timer,
    // so the wait ends all the same.
    if (!ENGINE_CHECK(hero)) return;
    HeroHeadView::In(Get(kOldHead)).InitView(heroId, hero->GetLevel(), oldStar, hero->GetQuality());
    HeroHeadView::In(Get(kNewHead)).InitView(heroId, hero->GetLevel(), newStar, hero->GetQuality());

    const float oldFactor = StarFactor(oldStar);
    const float newFactor = StarFactor(newStar);
    for (size_t i = 0; i < kBasePropertyCount; ++i) {
        // With growth 2.0, factors 1.0 and 1.5 and level 10, the row reads 2.00 and 3.00, and its
        // detail gets 2.0 * 0.5 * 10 = 10.
        const float growth =
            hero->GetResHero() ? static_cast<float>(hero->GetResHero()->growths[i]) / kFixedPointOne : 0;
        SetText(kRows[i].oldTag, StringWithFormat("%.2f", growth * oldFactor));
        SetText(kRows[i].newTag, StringWithFormat("%.2f", growth * newFactor));
        SetText(kRows[i].detailTag,
                FormatMSG(kRows[i].detail, growth * (newFactor - oldFactor) * static_cast<float>(hero->GetLevel())));
    }
}

void HeroAddStarView::ShowUI() {
    SetEnable(true);
    TimeLostView::CloseTimeLostView(MSG_CG_HERO_STAR_UPGRADE_G2C::kKey);
}

void HeroAddStarView::OnTap(int tag) {
    if (tag == kClose) removeFromParent();
}
