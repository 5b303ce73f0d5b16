/*
 * Presents the outcome of an advance as a chain of up to two screens. ShowAdvanceResult refreshes
 * the hero list if it is open, fills the result screen and, when materials came back, the return
 * note, then starts the chain. A tap on the root of the first or on the OK button of the second
 * calls showNext to move on. The result screen also ends the wait for the server's reply, half a
 * second after it is filled.
 */
#include "View/Hero/HeroAdvanceResultView.h"

#include "Common/Format.h"
#include "Controller/ResourceManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Item/Item.h"
#include "Model/Notices/HeroAdvanceNotices.h"
#include "Model/Protocol/HeroReplies.h"
#include "View/Framework/GuiMgr.h"
#include "View/Hero/HeroDisplay.h"
#include "View/Hero/HeroListView.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/ItemView.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum ResultTag {
    kEffectPanel = 1,
    kSkillPanel = 15,
    kOldPower = 19,
    kOldHP = 110,
    kNewPower = 111,
    kNewHP = 112,
    kRoot = 114,
    kOldHead = 119,
    kNewHead = 120,
    kSkillIcon = 151,
    kSkillText = 153,
};
enum ReturnTag { kMaterialText = 12, kOk = 13, kMaterialIcon = 14 };

constexpr float kHiddenSeconds = 0.5F;
}  // namespace

void HeroAdvanceResultView::InitView(uint32_t heroId, const _tagHERO_ADVANCE_PROPERTY& before,
                                     const _tagHERO_ADVANCE_PROPERTY& after,
                                     const std::vector<uint32_t>& openedSkillSlots) {
    // The two heads differ in quality alone; level and star are passed as 0 to both.
    HeroHeadView::In(Get(kOldHead)).InitView(heroId, 0, 0, before.quality);
    HeroHeadView::In(Get(kNewHead)).InitView(heroId, 0, 0, after.quality);
    AddResultRays(Get(kEffectPanel));
    SetNumber(kOldHP, before.hp);
    SetNumber(kNewHP, after.hp);
    SetNumber(kOldPower, before.fightPower);
    SetNumber(kNewPower, after.fightPower);

    // Only the first opened slot is shown: slots {2, 3} present the skill of slot 2. No opened
    // slot, or a skill code of 0, hides the whole skill panel.
    const uint32_t skillId = openedSkillSlots.empty() ? 0 : Hero::GetSkillTypeCode(heroId, openedSkillSlots.front());
    SetWidgetVisible(kSkillPanel, skillId != 0);
    if (skillId != 0) {
        std::string icon;
        std::string description;
        ResourceManager::singleton()->GetSkillDesc(skillId, icon, description);
        SetPicture(kSkillIcon, icon);
        SetText(kSkillText, description);
    }

    SetEnable(false);
    // Enabling the screen and closing the wait belong in the same callback, so that the wait lasts
    // until the result can be seen.
    scheduleOnce(kHiddenSeconds, [this] {
        SetEnable(true);
        TimeLostView::CloseTimeLostView(MSG_CG_HERO_ADVANCE_ADVHERO_G2C::kKey);
    });
}

void HeroAdvanceResultView::OnTap(int tag) {
    if (tag == kRoot) showNext();
}

void HeroMaterialReturnView::InitView(const HeroAdvanceMgr::ReturnedItems& materials) {
    // ShowAdvanceResult makes this screen only for a list that isn't empty. The check guards
    // front(), which must not be called on an empty vector.
    if (!ENGINE_CHECK(!materials.empty())) return;
    // Further entries are not shown: {{7, 3}, {9, 1}} gives the icon and name of item 7, followed
    // by "*3".
    const auto [itemId, count] = materials.front();
    ItemView::In(Get(kMaterialIcon)).InitView(itemId, count);
    SetText(kMaterialText, StringWithFormat("%s*%d", Item::GetName(itemId), count));
}

void HeroMaterialReturnView::OnTap(int tag) {
    if (tag == kOk) showNext();
}

Ref<UIChainMgr> ShowAdvanceResult(uint32_t heroId, const _tagHERO_ADVANCE_PROPERTY& before,
                                  const _tagHERO_ADVANCE_PROPERTY& after, const std::vector<uint32_t>& openedSkillSlots,
                                  const HeroAdvanceMgr::ReturnedItems& materials) {
    if (HeroListView* list = GuiMgr::Find<HeroListView>()) list->UpdateSelectedHero();
    auto* chain = make<UIChainMgr>(GuiMgr::singleton());
    if (auto* result = HeroAdvanceResultView::CreateGameUILayer()) {
        result->InitView(heroId, before, after, openedSkillSlots);
        chain->addUIChainAble(result, {});
    }
    if (auto* note = materials.empty() ? nullptr : HeroMaterialReturnView::CreateGameUILayer()) {
        note->InitView(materials);
        chain->addUIChainAble(note, {});
    }
    // The chain starts after both screens have been filled and added, with the result ahead of the
    // note.
    chain->showNext(nullptr);
    return chain;
}
