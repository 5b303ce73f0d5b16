#pragma once

#include "Model/Hero/HeroAdvanceMgr.h"
#include "View/Framework/GameUILayer.h"
#include "View/Framework/UIChain.h"

// A hero before and after an advance, with the skill that it opened. It ends the wait when it appears.
class HeroAdvanceResultView : public Screen<HeroAdvanceResultView>, public UIChainAble {
public:
    HeroAdvanceResultView()
        : Screen({.name = "HeroAdvanceResultView", .type = eUITYPE::HeroAdvanceResult}), UIChainAble(this, false) {}

    void InitView(uint32_t heroId, const _tagHERO_ADVANCE_PROPERTY& before, const _tagHERO_ADVANCE_PROPERTY& after,
                  const std::vector<uint32_t>& openedSkillSlots);

private:
    void OnTap(int tag) override;
};

// The first of the materials that an advance gave back.
class HeroMaterialReturnView : public Screen<HeroMaterialReturnView>, public UIChainAble {
public:
    HeroMaterialReturnView()
        : Screen({.name = "HeroMaterialReturnView",
                  .type = eUITYPE::HeroMaterialReturn,
                  .layout = "HeroAdvanceMatetialReturnView.json"}),
          UIChainAble(this, false) {}

    void InitView(const HeroAdvanceMgr::ReturnedItems& materials);

private:
    void OnTap(int tag) override;
};
