/*
 * Plays the prize of a draw as a chain of timers: the box opens, its glow appears, a flyer carries
 * the prize to its place, and the place then shows it with a light or a hero pop-up. Each step
 * schedules or calls the next, and the later ones read the item, count and hero from the members,
 * so these must be set before the box has finished opening. Confirming redraws the board and
 * closes the view.
 */
#include "View/Faction/FactionPrizeResultView.h"

#include <optional>

#include "Actions/Actions.h"
#include "Controller/SoundMgr.h"
#include "Data/ParserManager.h"
#include "Model/Protocol/ItemIds.h"
#include "View/Faction/FactionPrizeView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Hero/GotHeroView.h"
#include "View/Widgets/LightObjectView.h"
#include "View/Widgets/Rewards.h"

namespace {
enum Tag { kPrize = 1, kOk = 2, kName = 4345, kBoxPlace = 4344 };
// The effects' nodes, made in code.
enum EffectTag { kBox = 100001, kBoxGlow = 100002, kQualityBurst = 100010, kQualityGlow = 100020, kPop = 100030 };

constexpr float kBoxSoundDelay = 0.6F;
constexpr float kFlightSeconds = 0.2F;
constexpr float kHeroPauseSeconds = 0.5F;
constexpr float kFlightStartScale = 0.0125F;
constexpr float kFlightDegrees = 1800;
constexpr float kFlyerSize = 80;
constexpr std::string_view kGlowTimer = "glow";

// Kind 3 is the bronze box and 2 the jade one; the draw opens the gold one.
EffectPair BoxOf(int kind) {
    using enum SpecialEffect;
    if (kind == 3) return {BronzeBoxOpen, BronzeBoxIdle};
    return kind == 2 ? EffectPair{JadeBoxOpen, JadeBoxIdle} : EffectPair{GoldBoxOpen, GoldBoxIdle};
}

// Gives 0 without a light or an effect, so whatever waits for the effect to end is then scheduled
// without delay instead of being lost.
float RunningTime(const LightObjectView* light) {
    const SkeletonView* effect = light ? light->getLightEffect() : nullptr;
    return effect ? effect->GetRunningSequenceTime(effect->getActionName()) : 0;
}

void OnShowPopItemEffect(Widget& slot, uint32_t itemId) {
    // The slot may still carry the lights of an earlier prize and a glow not yet started. All
    // three go first, even when the new item turns out to have no effect of its own.
    slot.unschedule(kGlowTimer);
    slot.removeChildByTag(kQualityBurst);
    slot.removeChildByTag(kQualityGlow);
    const _tagRES_ITEM_TYPE* item = ParserManager::singleton()->Get_RES_ITEM_TYPE_Data(itemId);
    const std::optional<EffectPair> effects = item ? PrizeEffectsOfQuality(item->quality) : std::nullopt;
    if (!effects) return;
    const LightObjectView* burst = PlayEffectOn(slot, effects->once, kQualityBurst);
    // The timer sits on the slot whose reference it holds, and puts the lasting glow in place once
    // the burst has run its length.
    slot.scheduleOnce(kGlowTimer, RunningTime(burst),
                      [&slot, glow = effects->lasting] { PlayEffectOn(slot, glow, kQualityGlow, ELightType::Kept); });
}
}  // namespace

void FactionPrizeResultView::OnShowBoxPopSpecialEnter(int kind) {
    Widget& place = Get(kBoxPlace);
    const EffectPair effects = BoxOf(kind);
    const LightObjectView* box = PlayEffectOn(place, effects.once, kBox);
    // The glow is made together with the opening effect but stays hidden behind it;
    // OnShowBoxPopSpecialEffectCallBack finds it by its tag and shows it when the box is open.
    if (LightObjectView* glow = PlayEffectOn(place, effects.lasting, kBoxGlow, ELightType::Kept)) {
        glow->setVisible(false);
        glow->setZOrder(-1);
    }
    scheduleOnce(kBoxSoundDelay, [] { SoundMgr::singleton()->playEffect("ui_open_box.mp3"); });
    scheduleOnce(RunningTime(box), [this] { OnShowBoxPopSpecialEffectCallBack(); });
}

void FactionPrizeResultView::OnShowBoxPopSpecialEffectCallBack() {
    if (Node* glow = Get(kBoxPlace).getChildByTag(kBoxGlow)) glow->setVisible(true);
    EnableWidgt(kOk, true);
    EnableWidgt(kName, false);
    ShowResultItems(m_itemId);
}

void FactionPrizeResultView::ShowResultItems(uint32_t itemId) {
    // Without an item the chain ends here, with the box open and the OK button already enabled.
    if (itemId == 0) return;
    InitRewardComeOutEffect();
    InitComeOutEffectItem();
    ShowRewardComeOutEffect();
    // The flight takes 0.2 seconds for every prize, but a hero's next step waits 0.5, so the hero
    // rests in its place for 0.3 seconds before the pop-up.
    scheduleOnce(ItemId::IsHero(itemId) ? kHeroPauseSeconds : kFlightSeconds, [this] { ShowNextRewardItem(); });
}

// One flyer serves all flights. Its actions are stopped before it is put back to the start, or an
// unfinished flight would go on moving it.
void FactionPrizeResultView::InitRewardComeOutEffect() {
    Node& stage = *getRootPanel();
    if (!m_flyer) {
        m_flyer = make<Panel>(Size{kFlyerSize, kFlyerSize});
        m_flyer->setAnchor({0.5F, 0.5F});
        stage.addChild(m_flyer, 1);
    }
    m_flyer->stopAllActions();
    m_flyer->setPosition(stage.toLocal(CenterOf(kBoxPlace)));
    m_flyer->setScale(kFlightStartScale);
    m_flyer->setRotation(0);
}

void FactionPrizeResultView::InitComeOutEffectItem() {
    // Takes away the earlier prize along with its flight light, since both are children of the
    // flyer.
    m_flyer->removeAllNodes();
    ShowReward(*m_flyer, m_itemId, m_count);
    LightObjectView::CreateLightObject(SpecialEffect::PrizeFlight, m_flyer, m_flyer->getLocalBox().center())
        ->setTag(kPop);
}

void FactionPrizeResultView::ShowRewardComeOutEffect() {
    const Node& stage = *getRootPanel();
    m_flyer->setVisible(true);
    m_flyer->setEnabled(true);
    // The three actions run side by side: the 80-wide flyer grows from a width of 1 (80 x 0.0125)
    // to full size while making five whole turns (1800 / 360), so it arrives upright.
    m_flyer->runAction(act::parallel(act::moveTo(kFlightSeconds, stage.toLocal(CenterOf(kPrize))),
                                     act::scaleTo(kFlightSeconds, 1), act::rotateBy(kFlightSeconds, kFlightDegrees)));
}

void FactionPrizeResultView::ShowNextRewardItem() {
    m_flyer->setEnabled(false);
    m_flyer->setVisible(false);
    PutResultItemIntoSlot();
}

void FactionPrizeResultView::PutResultItemIntoSlot() {
    Widget& prize = Get(kPrize);
    EnableWidgt(kPrize, true);
    EnableWidgt(kName, true);
    SetText(kName, RewardName(m_itemId));
    ShowReward(prize, m_itemId, m_count).EnableTipOnIcon();
    if (!ItemId::IsHero(m_itemId)) OnShowPopItemEffect(prize, m_itemId);

    // A hero prize is announced as itself. For another item m_heroId is tried instead, with
    // converted true; if that is no hero either, there is no pop-up.
    const bool converted = !ItemId::IsHero(m_itemId);
    const uint32_t heroId = converted ? m_heroId : m_itemId;
    if (!ItemId::IsHero(heroId)) return;
    if (GotHeroView* popup = GotHeroView::OpenGotHeroView(this, heroId, converted)) popup->EnableClick(false);
}

void FactionPrizeResultView::OnTap(int tag) {
    if (tag == kOk) OnEventSure();
}

void FactionPrizeResultView::OnEventSure() {
    SoundMgr::singleton()->playEffect("ui_close.mp3");
    // Opening a box only sets its flag on the board; this redraw brings the box picture, the
    // counters and the prices up to date.
    if (FactionPrizeView* board = GuiMgr::Find<FactionPrizeView>()) board->ResetView();
    GuiMgr::Close<FactionPrizeResultView>();
}
