// The hero detail screen's requests, which are equipping, star-up and advance, and the effects of their replies.
#include "Common/Msg.h"
#include "Controller/SoundMgr.h"
#include "Data/ParserManager.h"
#include "Model/Hero/HeroAdvanceMgr.h"
#include "Model/Protocol/HeroReplies.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Protocol/SyncReplies.h"
#include "Model/Requests/PackSend.h"
#include "View/Battle/Float_TextView.h"
#include "View/Hero/EquipmentView.h"
#include "View/Hero/HeroDetailedTags.h"
#include "View/Hero/HeroDetailedView.h"
#include "View/Hero/HeroMessages.h"
#include "View/Item/ItemGotMethodView.h"
#include "View/Widgets/ComnPopView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/LightObjectView.h"
#include "View/Widgets/Money.h"
#include "View/Widgets/TimeLostView.h"

using namespace HeroDetailedTags;

namespace {
enum Text : uint32_t {
    kConfirmStar = 10106,  // %d: the price
    kHitGained = 10201,
    kExpBonusGained = 10300,
    // Each is followed by a message for every add-value type.
    kGainTexts = 10039,
    // The loss texts run over the whole range by offset, Hit and ExpBonus included, while the
    // gains of those two have ids of their own.
    kLossTexts = 10700,
};

constexpr float kEffectDelay = 0.1F;
constexpr float kTipInterval = 0.3F;
constexpr float kTipDrop = 100;
constexpr float kFloorY = 62;
constexpr int kEffectZOrder = 100;

// Gives its running time.
float PlayEffect(Widget& parent, std::string_view name, Vec2 position) {
    LightObjectView* effect = LightObjectView::CreateLightObject(&parent, name, position);
    // With 0 as the running time, a caller that chains its next step to the effect goes on without
    // waiting for one.
    if (!effect) return 0;
    effect->setZOrder(kEffectZOrder);
    return effect->getLightEffect()->GetRunningSequenceTime(LightOptions().action);
}

// Effects on the stage stand here, in the middle of its width and at the height kFloorY.
Vec2 FeetOn(const Widget& stage) {
    return {stage.getSize().width / 2, kFloorY};
}

// Turns changes into lines of text, one for each type between Force and Hit whose value is not
// zero, so the result can be empty.
std::vector<std::string> GetPropChangeTxtTips(const PropertyChanges& changes, bool unequip) {
    using enum eHERO_ADDVAL_TYPE;
    std::vector<std::string> tips;
    for (const auto& [type, value] : changes) {
        if (type < Force || type > Hit || value == 0) continue;
        const auto kind = static_cast<uint32_t>(type);
        const uint32_t gain = type == Hit ? kHitGained : type == ExpBonus ? kExpBonusGained : kGainTexts + kind;
        // Both cases carry what the item adds, so an unequip negates it: 25 is shown as -25.
        // Widening to 64 bits first keeps a 32-bit value from overflowing or wrapping. A type
        // numbered 3, if neither Hit nor ExpBonus, takes text 10042 for a gain and 10703 for a
        // loss.
        tips.push_back(unequip ? FormatMSG(kLossTexts + kind, -int64_t{value}) : FormatMSG(gain, value));
    }
    return tips;
}
}  // namespace

void HeroDetailedView::OnEventEquipBtnClicked(eEQUIP_POS_INDEX slot) {
    const uint32_t itemId = m_hero->GetItemCanEquip(slot);
    if (itemId == 0) return;
    // Kept because the equip and unequip requests, and the handling of the push that answers them,
    // take their slot from this field and not from a parameter.
    m_clickedSlot = slot;
    OpenEquipmentView(itemId, m_hero->GetID(), slot, getEquipmentStatus(slot));
}

// A refused equip or unequip gets no reply, so the completion, which a time-out runs too, forgets it.
void HeroDetailedView::EquipSelectedItem(uint32_t itemId) {
    // Marks the request as pending, which is how OnHeroPushed tells the push that answers it from
    // one with another cause.
    m_equipping = true;
    TimeLostView::OpenTimeLostView({MSG_CG_HERO_SYNCH_G2C_CMD::kKey}, this, [this] { m_equipping = false; });
    PackSend::singleton()->SendRequestHeroEquipment(m_hero->GetID(), itemId, m_clickedSlot);
}

void HeroDetailedView::UnequipSelectedItem() {
    // Taken before the request goes out, while the item is still in the slot; after the push there
    // is nothing left to reckon from. The filled optional also marks the unequip as pending.
    m_hero->GetPropChangeByItem(m_unequipChanges.emplace(), m_clickedSlot, m_hero->GetItemEquiped(m_clickedSlot));
    TimeLostView::OpenTimeLostView({MSG_CG_HERO_SYNCH_G2C_CMD::kKey}, this, [this] { m_unequipChanges.reset(); });
    PackSend::singleton()->SendRequestHeroUnEquipment(m_hero->GetID(), m_clickedSlot);
}

// A pending request counts as done only when the slot has reached the state it asked for. A push
// that leaves the slot empty during an equip, or filled during an unequip, changes nothing here
// and the request stays pending.
void HeroDetailedView::OnHeroPushed() {
    const bool worn = m_hero->GetItemEquiped(m_clickedSlot) != 0;
    if (m_equipping && worn) {
        m_equipping = false;
        PlayPose("victory");
        // The wait opened by EquipSelectedItem is not closed here but in OnShowEquipEffect, so it
        // lasts until the effect starts.
        scheduleOnce(kEffectDelay, [this] { OnShowEquipEffect(); });
        SoundMgr::singleton()->playEffect("ui_equip_success.mp3");
    } else if (m_unequipChanges && !worn) {
        // Moved out first, since the reset destroys the optional's content that the tips are made
        // from.
        const auto changes = std::move(*m_unequipChanges);
        m_unequipChanges.reset();
        ShowPropChangeTips(changes, true);
        TimeLostView::CloseTimeLostView(MSG_CG_HERO_SYNCH_G2C_CMD::kKey);
    }
}

void HeroDetailedView::OnShowEquipEffect() {
    TimeLostView::CloseTimeLostView(MSG_CG_HERO_SYNCH_G2C_CMD::kKey);
    PlayEffect(Get(kFirstSlot + static_cast<int>(m_clickedSlot)), "uieffect_zhuangbeishengji", {});
    PropertyChanges changes;
    // The item is in the slot by now, so the slot itself tells which item's bonuses to show.
    m_hero->GetPropChangeByItem(changes, m_clickedSlot, m_hero->GetItemEquiped(m_clickedSlot));
    ShowPropChangeTips(changes, false);
}

void HeroDetailedView::ShowPropChangeTips(const PropertyChanges& changes, bool unequip) {
    const Widget& stage = Get(kStage);
    // The point is reckoned on the stage but converted through world space into the body's
    // coordinates, because the floating texts are placed in the body.
    const Vec2 point =
        Get(kBody).toLocal(stage.toWorld({stage.getSize().width / 2, stage.getSize().height - kTipDrop}));
    float delay = 0;
    for (const std::string& tip : GetPropChangeTxtTips(changes, unequip)) {
        // The timer outlives this loop and its temporary list, so each text is captured as a copy.
        // Three tips start at 0, 0.3 and 0.6 seconds.
        scheduleOnce(delay, [this, point, tip, unequip] {
            ShowFloatInfo(&Get(kBody), point, tip, Float_TextView::kEquipment, unequip ? "fzzy-red30.fnt" : "");
        });
        delay += kTipInterval;
    }
}

void HeroDetailedView::OnEventEvolutionBtnClicked() {
    const auto* next = ParserManager::singleton()->Get_RES_HERO_ADDSTAR_Data(m_hero->GetStarLevel() + 1u);
    // The missing row has to be ruled out here, before the soul count and the price are read from
    // it.
    if (m_hero->GetStarLevel() >= kMaxStarLevel || !next) return ShowTip(HeroMsg::kAtTopStar);
    if (m_hero->GetSoulNum() < next->soulsNeeded) return ShowTip(HeroMsg::kNotEnoughSouls);
    // The answer comes later, so it captures the id and the price by value and depends on neither
    // this screen nor the table row.
    ComnPopView::Confirm(FormatMSG(kConfirmStar, next->price), [heroId = m_hero->GetID(), price = next->price] {
        // Silver is checked only once the player has agreed; when it falls short, no wait is
        // opened and no request is sent.
        if (!CanPayOrPrompt({price, ItemId::kSilver})) return;
        TimeLostView::OpenTimeLostView({MSG_CG_HERO_STAR_UPGRADE_G2C::kKey});
        PackSend::singleton()->SendHeroStarUpgrade(heroId);
    });
}

void HeroDetailedView::OnShowEvolutionEffect() {
    scheduleOnce(kEffectDelay,
                 [this] { PlayEffect(Get(kStage), "uieffect_shengjiang_jinhua_gugeguangxiao", FeetOn(Get(kStage))); });
}

void HeroDetailedView::OnUpdateEvolutionBtnEffect() {
    ShowGlow(kStarButton, m_hero->CanAddStar());
}

void HeroDetailedView::OnEventCollectBtnClicked() {
    // At the top there is no next star to reckon the needed soul stones for.
    if (m_hero->GetStarLevel() >= kMaxStarLevel) return;
    ItemGotMethodView::OpenItemGotMethodView(this, ItemId::SoulOf(m_hero->GetID()),
                                             Hero::GetSoulNumToAddStar(m_hero->GetStarLevel() + 1u), false);
}

void HeroDetailedView::OnEventAdvanceBtnClicked() {
    // Quality is tested before the slots, so a hero at the top gets that answer whatever it wears.
    if (m_hero->GetQuality() >= HeroAdvanceMgr::MaxAdvQuality()) return ShowTip(HeroMsg::kAtTopQuality);
    if (!HeroAdvanceMgr::IsAllItemEquiped(m_hero)) return ShowTip(HeroMsg::kSlotsNotFilled);
    TimeLostView::OpenTimeLostView({MSG_CG_HERO_ADVANCE_ADVHERO_G2C::kKey});
    HeroAdvanceMgr::singleton()->AdvanceHero(m_hero);
}

// Both lists are copied out of the reply, which is only borrowed for this call, while the timers
// that use them run later.
void HeroDetailedView::OnShowAdvanceEffect(const MSG_CG_HERO_ADVANCE_ADVHERO_G2C& reply) {
    std::vector<uint32_t> opened;
    // The count is part of the reply, so it is capped at kMaxOpened; a larger one cannot carry the
    // loop further. The returned items below are treated alike.
    for (size_t i = 0; i < std::min<size_t>(reply.openedCount, reply.kMaxOpened); ++i)
        opened.push_back(reply.openedSkillSlots[i]);
    HeroAdvanceMgr::ReturnedItems returned;
    for (size_t i = 0; i < std::min<size_t>(reply.returnedCount, reply.kMaxReturned); ++i)
        returned.emplace_back(reply.returnedIds[i], reply.returnedCounts[i]);

    scheduleOnce(kEffectDelay, [this, opened, returned] {
        // The result waits for the effect's whole running time: an effect of 1.5 seconds brings it
        // 1.6 seconds after the reply. If the effect could not be created, this second delay is 0.
        scheduleOnce(PlayEffect(Get(kStage), "uieffect_shengjiang_jinjie", FeetOn(Get(kStage))),
                     [this, opened, returned] {
                         HeroAdvanceMgr::singleton()->ShowAdvanceResultUI(opened, returned);
                         // An advance can open skill slots, so a side panel that shows the skills
                         // at that moment is filled again.
                         if (m_sidePanelKind == SidePanel::Skills) FillSidePanel();
                     });
    });
}
