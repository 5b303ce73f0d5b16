/*
 * Lays out a hero's name beside its advance step, looks for a skill that could be raised and turns
 * soul counts into a percentage. The functions keep no state and do not depend on each other, so
 * they can be called in whatever order a screen needs.
 */
#include "View/Hero/HeroDisplay.h"

#include "Model/Hero/Hero.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/GrowthRules.h"
#include "View/Widgets/HeroTexts.h"
#include "View/Widgets/LightObjectView.h"
#include "Widgets/Label.h"

namespace {
constexpr float kAdvanceGap = 5;
}  // namespace

void ShowNameAndAdvance(Label& name, Label& advance, uint32_t heroId, eHERO_QUALITY quality) {
    const uint32_t step = GetHeroQualityAdv(quality);
    name.setText(Hero::GetHeroName(heroId));
    advance.setVisible(step != 0);
    advance.setText("+" + std::to_string(step));
    advance.setColor(GetHeroQualityColor(quality));
    // Without a parent there is no box to centre in, so the texts are set but the positions stay
    // as they were.
    if (!name.getParent()) return;

    // Measured after the texts are set, since the sizes follow from them. With a name 80 wide, a
    // step 20 wide and the parent's centre at 100, the width is 105, the name starts at 47 and the
    // step at 132.
    const float width = name.getSize().width + (step != 0 ? kAdvanceGap + advance.getSize().width : 0);
    const float left = std::trunc(name.getParent()->getLocalBox().center().x - width / 2);
    name.setPositionX(left);
    advance.setPositionX(left + name.getSize().width + kAdvanceGap);
}

bool HasSkillToUpgrade(const Hero& hero) {
    const Player* player = Player::singleton();
    if (player->GetOtherState(eOTHERSTATE_TYPE::SkillPoints) == 0 || player->GetRoleLevel() < kSkillUpgradeRoleLevel)
        return false;
    for (size_t slot = kAngerSkillSlot; slot < kSkillSlots; ++slot) {
        // A skill must stay behind the hero by more than its slot's lag: at skill level 10 with a
        // lag of 5, the hero has to be at least level 16.
        if (hero.GetSkillOpenState(slot) && hero.GetSkillLevel(slot) + kSkillLevelLag[slot] < hero.GetLevel())
            return true;
    }
    return false;
}

float SoulPercent(uint32_t owned, uint32_t needed) {
    // The first branch also takes a need of 0, so the division never has a zero divisor. Owning 30
    // of 80 gives 37.5.
    return owned >= needed ? 100 : static_cast<float>(owned) / static_cast<float>(needed) * 100;
}

void AddResultRays(Node& panel) {
    LightObjectView::CreateLightObject(&panel, "uieffect_jinhuatanchuangguangmang", panel.getLocalBox().center(),
                                       {.type = ELightType::Kept, .scale = 0.7F});
}
