/*
 * Runs a dropped chest from its appearance to the loot counter. A touch or a timer leads to
 * OnOpend, which shows the open chest and pops up the item's icon; Disappear then flies the icon
 * off, counts it on the battle screen and removes the chest. The item's id travels in the node's
 * tag.
 */
#include "View/BattleResult/DropBoxView.h"

#include "Actions/Actions.h"
#include "Controller/SoundMgr.h"
#include "View/Battle/FightSceneView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/LightObjectView.h"
#include "View/Widgets/Rewards.h"

namespace {
enum Tag { kClosedBox = 1, kOpenedBox = 2 };

constexpr float kScale = 0.75F;
constexpr float kAutoOpenSeconds = 2;
constexpr float kPopSeconds = 0.1F;
constexpr float kShowSeconds = 0.5F;
constexpr float kFlightSeconds = 0.5F;
constexpr float kTinyScale = 0.1F;
constexpr float kArrivalScale = 0.4F;
constexpr Vec2 kIconOffset{0, 30};
constexpr Vec2 kLootCounter{1036, 600};
}  // namespace

DropBoxView* DropBoxView::AddDropBoxButton(Vec2 point, uint32_t itemId) {
    DropBoxView* box = CreateGameUILayer();
    if (!box) return nullptr;
    box->setPosition(point);
    box->setTag(static_cast<int>(itemId));
    box->InitView();
    return box;
}

void DropBoxView::InitView() {
    setScale(kScale);
    Widget& closed = Get(kClosedBox);
    LightObjectView::CreateLightObject(&closed, "uieffect_baoxiang_diaoluo", closed.getLocalBox().center(),
                                       {.type = ELightType::Kept});
    scheduleOnce(kAutoOpenSeconds, [this] { OnOpend(); });
}

void DropBoxView::touchEvent(Widget*, TouchPhase) {
    // A chest that opens by itself makes no sound here, and further touches are silent too.
    if (!m_opened) SoundMgr::singleton()->playEffect("battle_loot.mp3");
    OnOpend();
}

void DropBoxView::OnOpend() {
    // The timer and a touch can both lead here, so the second call has to do nothing.
    if (std::exchange(m_opened, true)) return;
    EnableWidgt(kClosedBox, false);
    SetWidgetVisible(kOpenedBox, true);

    Panel* icon = CreateRewardIcon(static_cast<uint32_t>(getTag()));
    Node* holder = addChild(make<Node>());
    // Centred on the holder, so that scaling the holder grows the icon about its middle.
    icon->setPosition(-icon->getSize().center());
    holder->addChild(icon);
    holder->setPosition(kIconOffset);
    holder->setScale(kTinyScale);
    holder->runAction(act::sequence(act::scaleTo(kPopSeconds, 1), act::delay(kShowSeconds),
                                    act::call([this, holder] { Disappear(*holder); })));
}

void DropBoxView::Disappear(Node& icon) {
    Get(kOpenedBox).runAction(act::fadeOut(kFlightSeconds));
    icon.runAction(act::parallel(act::moveTo(kFlightSeconds, toLocal(kLootCounter), Ease::SineIn),
                                 act::scaleTo(kFlightSeconds, kArrivalScale)));
    // Waits as long as the flight, so the counter goes up as the icon arrives.
    scheduleOnce(kFlightSeconds, [this] {
        if (FightSceneView* battle = GuiMgr::Find<FightSceneView>()) battle->AddDropItemNum();
        removeFromParent();
    });
}
