/*
 * Plays the reveal of a purchase and offers to buy the same again. The chest's open event fills a
 * queue of rewards; each one flies to its slot, lands, and starts the next, with a hero popup
 * holding the chain until it is confirmed. The end of the queue clears the pending purchase and
 * brings the buttons back. Slots stay filled across purchases until all are used, then are emptied
 * together.
 */
#include "View/Pray/PrayResultView.h"

#include "Actions/Actions.h"
#include "Controller/SoundMgr.h"
#include "Data/ParserManager.h"
#include "Model/Pray/PrayMgr.h"
#include "Model/Protocol/ItemIds.h"
#include "View/Framework/GuiMgr.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Hero/GotHeroView.h"
#include "View/Pray/PrayPurchase.h"
#include "View/Widgets/LightObjectView.h"
#include "View/Widgets/Rewards.h"

namespace {
enum Tag {
    kPricePanel = 11,
    kBuyAgain = 12,
    kClose = 13,
    kPrice = 111,
    kSilverIcon = 112,
    kDiamondIcon = 113,
    kOnceMoreText = 121,
    kTenMoreText = 122,
    kHeroOnceMoreText = 123,
    kBoxPlace = 141,
    kFlyer = 142,
    kFirstSlot = 1010,
    kSingleSlot = 1020,
};
// The effects' nodes, made in code.
enum EffectTag { kBox = 100001, kBoxGlow = 100002, kQualityBurst = 100010, kQualityGlow = 100020, kPop = 100030 };

// The name's tag is the slot's with a 1 appended: slot 1013 has its name at 10131.
constexpr int NameOfSlot(int slot) {
    return slot * 10 + 1;
}

constexpr int kHeroSlots[] = {1, 2, 3, 6, 7, 8};  // the middle of both rows
constexpr std::string_view kBoxOpenEvent = "pray_result";
constexpr std::string_view kGlowTimer = "glow";
constexpr float kBoxSoundDelay = 0.6F;
constexpr float kFlightSeconds = 0.2F;
constexpr float kHeroPauseSeconds = 0.3F;
constexpr float kFlightStartScale = 0.0125F;
constexpr float kFlightDegrees = 1800;

EffectPair BoxOf(ePRAY_TYPE type) {
    using enum SpecialEffect;
    if (type == ePRAY_TYPE::Coin) return {BronzeBoxOpen, BronzeBoxIdle};
    return type == ePRAY_TYPE::Diamond ? EffectPair{GoldBoxOpen, GoldBoxIdle} : EffectPair{JadeBoxOpen, JadeBoxIdle};
}

// Plays a burst and, after it, a lasting glow; an item without data or without effects for its
// quality gets neither.
void OnShowPopItemEffect(Widget& slot, uint32_t itemId) {
    const _tagRES_ITEM_TYPE* item = ParserManager::singleton()->Get_RES_ITEM_TYPE_Data(itemId);
    const std::optional<EffectPair> effects = item ? PrizeEffectsOfQuality(item->quality) : std::nullopt;
    if (!effects) return;
    const SkeletonView* burst = PlayEffectOn(slot, effects->once, kQualityBurst)->getLightEffect();
    // The wait is the length of the burst's current animation. The timer sits on the slot under a
    // fixed key, which lets ClearSlotsIfFull cancel it.
    slot.scheduleOnce(kGlowTimer, burst->GetRunningSequenceTime(burst->getActionName()),
                      [&slot, glow = effects->lasting] { PlayEffectOn(slot, glow, kQualityGlow, ELightType::Kept); });
}
}  // namespace

void ClosePrayResultUI() {
    if (PrayResultView* screen = GuiMgr::Find<PrayResultView>()) screen->removeFromParent();
}

bool PrayResultView::init() {
    CreateItemSlot();
    setPrice();
    ShowBuyBtnTxt();
    return true;
}

void PrayResultView::onExit() {
    GameUILayer::onExit();
    // Covers a screen that goes away in mid-reveal, before EndRewardsShowing could do this.
    PrayMgr::singleton()->ClearPurchaseInfo();
}

// The pray screen owns these steps.
void PrayResultView::SetNewbieGuidePoints() {
    for (const GuideStep step : {GSN_EARLY_PRAY_CONFIRM_FIRST_HERO, GSN_EARLY_PRAY_CONFIRM_SECOND_HERO})
        NewbieGuide::singleton()->SetGuidePoint(step, CenterOf(kClose));
}

// The hero draw uses six slots whatever the number of draws, so single hero draws gather at 1011,
// 1012, 1013, 1016, 1017 and 1018 before the slots are emptied.
void PrayResultView::CreateItemSlot() {
    if (m_pray.getPrayType() == ePRAY_TYPE::Hero) {
        for (const int index : kHeroSlots) m_slots.push_back(kFirstSlot + index);
    } else if (m_draws == kTenDraws) {
        for (int index = 0; index < kTenDraws; ++index) m_slots.push_back(kFirstSlot + index);
    } else {
        m_slots.push_back(kSingleSlot);
    }
}

void PrayResultView::setPrice() {
    EnableWidgt(kSilverIcon, m_pray.getMoneyType() == ItemId::kSilver);
    EnableWidgt(kDiamondIcon, m_pray.getMoneyType() == ItemId::kDiamond);
    SetNumber(kPrice, m_draws == 1 ? m_pray.getPrice() : m_pray.getPriceOfTen());
}

void PrayResultView::ShowBuyBtnTxt() {
    const bool hero = m_pray.getPrayType() == ePRAY_TYPE::Hero;
    EnableWidgt(kOnceMoreText, m_draws == 1 && !hero);
    EnableWidgt(kHeroOnceMoreText, m_draws == 1 && hero);
    EnableWidgt(kTenMoreText, m_draws == kTenDraws);
}

// Serves both ends of a reveal. It also stops the flyer and drops queued rewards, so a new reveal
// can cut into a running one; the queue must therefore be filled after this call, not before.
void PrayResultView::SetShowing(bool showing) {
    m_showing = showing;
    for (const Tag tag : {kPricePanel, kBuyAgain, kClose}) EnableWidgt(tag, !showing);
    Get(kFlyer).stopAllActions();
    SetWidgetVisible(kFlyer, false);
    m_pending.clear();
}

void PrayResultView::OnShowBoxPopSpecialEnter() {
    SetShowing(true);
    Widget& place = Get(kBoxPlace);
    const EffectPair effects = BoxOf(m_pray.getPrayType());
    LightObjectView* box = PlayEffectOn(place, effects.once, kBox);
    LightObjectView* glow = PlayEffectOn(place, effects.lasting, kBoxGlow, ELightType::Kept);
    // Stays hidden behind the opening chest until the open event swaps the two.
    glow->setVisible(false);
    scheduleOnce(kBoxSoundDelay, [] { SoundMgr::singleton()->playEffect("ui_open_box.mp3"); });

    Armature* armature = box->getLightEffect()->getArmature();
    // Without an armature no frame event would come, and the reveal would never go on.
    if (!armature) return ShowResultItems();
    armature->onFrameEvent(guarded(this, [this, box, glow](std::string_view event) {
        if (event != kBoxOpenEvent) return;
        box->setVisible(false);
        glow->setVisible(true);
        ShowResultItems();
    }));
}

void PrayResultView::ShowResultItems() {
    // Works on a copy, since the flights use the queue up from the front.
    m_pending.assign(m_pray.getResultItems().begin(), m_pray.getResultItems().end());
    // Entries with id 0 are empty and must not take a slot.
    std::erase_if(m_pending, [](const _tagPrayRewardItem& reward) { return reward.id == 0; });
    FlyNextOrEnd();
}

void PrayResultView::FlyNextOrEnd() {
    if (m_pending.empty()) return EndRewardsShowing();
    ShowRewardEffect(m_pending.front().id);
}

// Shows the reward on the one shared flyer and sends it from the chest to the next slot; the
// reward stays in the queue until it lands.
void PrayResultView::ShowRewardEffect(uint32_t id) {
    Widget& flyer = Get(kFlyer);
    // When all ten slots are full, m_nextSlot is 10 and 10 % 10 aims at the first. The slots are
    // emptied only on landing, which then uses that same slot.
    const Widget& slot = Get(m_slots[m_nextSlot % m_slots.size()]);
    const Node& stage = *getRootPanel();
    ShowReward(flyer, id);
    PlayEffectOn(flyer, SpecialEffect::PrizeFlight, kPop);
    // Both ends of the flight are turned from world coordinates into the root panel's.
    flyer.setPosition(stage.toLocal(CenterOf(kBoxPlace)));
    flyer.setScale(kFlightStartScale);
    // The last flight left the flyer turned; from 0, the 1800 degrees make five full turns and end
    // upright.
    flyer.setRotation(0);
    flyer.setVisible(true);
    flyer.stopAllActions();
    Action* flight =
        act::parallel(act::moveTo(kFlightSeconds, stage.toLocal(slot.getWorldBox().center())),
                      act::scaleTo(kFlightSeconds, slot.getScaleX()), act::rotateBy(kFlightSeconds, kFlightDegrees));
    // A hero rests 0.3 seconds on its slot before the landing step opens its popup.
    flyer.runAction(act::sequence(flight, act::delay(ItemId::IsHero(id) ? kHeroPauseSeconds : 0),
                                  act::call(guarded(this, [this] { ShowNextRewardItem(); }))));
}

void PrayResultView::ShowNextRewardItem() {
    SetWidgetVisible(kFlyer, false);
    if (m_pending.empty()) return EndRewardsShowing();
    // Copied, because the next line destroys the queue's element.
    const _tagPrayRewardItem reward = m_pending.front();
    m_pending.pop_front();
    PutResultItemIntoSlot(reward);

    // A reward that is not a hero may carry the id of the hero it was converted from; the popup
    // then shows that hero, told that it was converted.
    const bool converted = !ItemId::IsHero(reward.id);
    const uint32_t heroId = converted ? reward.convertedHeroId : reward.id;
    GotHeroView* popup = ItemId::IsHero(heroId) ? GotHeroView::OpenGotHeroView(this, heroId, converted) : nullptr;
    // With no popup nobody would call back, so the next flight starts at once.
    if (!popup) return FlyNextOrEnd();
    popup->EnableClick(false);
    popup->OnConfirmed(guarded(this, [this] { OnHeroGotViewClosed(); }));
}

void PrayResultView::OnHeroGotViewClosed() {
    // A popup may close after the reveal has ended; nothing is left to continue then.
    if (m_showing) FlyNextOrEnd();
}

void PrayResultView::PutResultItemIntoSlot(const _tagPrayRewardItem& reward) {
    ClearSlotsIfFull();
    const int tag = m_slots[m_nextSlot++];
    EnableWidgt(tag, true);
    EnableWidgt(NameOfSlot(tag), true);
    SetText(NameOfSlot(tag), RewardName(reward.id));
    ShowReward(Get(tag), reward.id, reward.count).EnableTipOnIcon();
    OnShowPopItemEffect(Get(tag), reward.id);
}

// Does nothing while a slot is free, so it can be called both after a purchase and before each
// landing. After emptying, m_nextSlot is 0 and a second call returns at once.
void PrayResultView::ClearSlotsIfFull() {
    if (m_nextSlot < m_slots.size()) return;
    m_nextSlot = 0;
    for (const int tag : m_slots) {
        Widget& slot = Get(tag);
        // A glow still waiting for its burst would otherwise appear on the emptied slot.
        slot.unschedule(kGlowTimer);
        slot.removeChildByTag(kQualityBurst);
        slot.removeChildByTag(kQualityGlow);
        slot.setEnabled(false);
        EnableWidgt(NameOfSlot(tag), false);
    }
}

void PrayResultView::EndRewardsShowing() {
    // Lets BuyDraws accept a new purchase by the time the buttons are back.
    PrayMgr::singleton()->ClearPurchaseInfo();
    SetShowing(false);
}

void PrayResultView::OnTap(int tag) {
    if (tag == kClose) OnClose();
    if (tag != kBuyAgain) return;
    SoundMgr::singleton()->playEffect("ui_popup_window.mp3");
    // The old rewards are cleared only once the request is out; a refused purchase leaves them on
    // show. If the player agrees to get more money, the callback closes this screen.
    if (BuyDraws(m_pray, m_draws, true, ClosePrayResultUI)) ClearSlotsIfFull();
}

void PrayResultView::OnClose() {
    if (m_showing) return;
    // Removal comes before the guide moves on, since its next step points at the pray screen
    // below. No member is used from here on.
    removeFromParent();
    NewbieGuide* guide = NewbieGuide::singleton();
    const _GUIDE_PROGRESS next = guide->GetExecuteProgress();
    if (next == GSN_EARLY_PRAY_CHECK_SECOND_HERO || next == GSN_EARLY_PRAY_END) guide->SetStepActive(next.Id(), true);
}
