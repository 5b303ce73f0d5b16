/*
 * Runs the shared life of a screen: it loads a layout, indexes the widgets by tag, turns touches
 * into taps, and plays the opening and closing with their sounds and guide steps. Load has to
 * succeed first, since the other methods use the root panel and touch group it sets up. Entering
 * the scene starts the opening and CloseWithStyle the closing; with a style, both run through
 * Animate and finish in EndAnimation, which gives back the touch lock, the z order and the
 * dimming. Leaving the scene calls EndAnimation too, so a movement cut short is also undone.
 */
#include "View/Framework/GameUILayer.h"

#include "Actions/Actions.h"
#include "Common/NodeHelpers.h"
#include "Controller/SoundMgr.h"
#include "Data/ParserManager.h"
#include "Scene/Stage.h"
#include "Services/Settings.h"
#include "View/Framework/GuiMgr.h"
#include "View/Framework/SceneTypes.h"
#include "View/Framework/UIStyles.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Guide/NewbieGuideSteps.h"
#include "View/Guide/NewbieGuideUI.h"

namespace {
constexpr int kBackZOrder = -11;
constexpr int kStyleActionTag = -4101;
constexpr int kPlacedNodeTag = -4102;
constexpr float kUnknownTimelineSeconds = 0.9F;
}  // namespace

bool GameUITouchGroup::onTouchBegan(const Touch& touch) {
    if (IsScrolledOutOfView(*this, touch.location)) return false;
    m_began = touch.location;
    return TouchGroup::onTouchBegan(touch);
}

void GameUITouchGroup::onTouchEnded(const Touch& touch) {
    // Stored before the base class runs, so that a handler called from there already reads the new
    // point.
    m_ended = touch.location;
    TouchGroup::onTouchEnded(touch);
}

GameUILayer::GameUILayer(ScreenTraits traits)
    : m_traits(std::move(traits)), m_className(m_traits.name),
      m_fileName(m_traits.layout.empty() ? m_className + ".json" : m_traits.layout), m_type(m_traits.type),
      m_openStyle(m_traits.openStyle), m_dimTag(m_traits.dimTag), m_guideLimit(m_traits.guideLimit),
      m_silent(m_traits.silent) {}

GameUILayer::~GameUILayer() = default;

bool GameUILayer::Load() {
    m_root = Layouts::instance().load(m_fileName);
    if (!m_root) return false;
    m_touchGroup = addChild(make<GameUITouchGroup>());
    m_touchGroup->addChild(m_root.get());
    SetSize(m_root->getSize());
    Register(m_root);
    // Made before init(), because SetGuideStepActive and SetGuidePoint do nothing while there are
    // no steps.
    if (const auto steps = GetGuideSteps(); !steps.empty()) m_guideSteps = make<NewbieGuideSteps>(this, steps);
    // SetUIType comes after this check, so a screen whose init() fails neither enters the back
    // stack nor changes the battle scene type.
    if (!init()) return false;
    SetUIType();
    return true;
}

void GameUILayer::SetUIType() {
    if (m_traits.scene) SetBattleSceneType(*m_traits.scene);
    if (m_traits.stack == Stack::Back) GuiMgr::singleton()->AddUI(this);
    if (m_traits.stack == Stack::None) return;
    m_back = addChild(make<ImageBox>("n_bg_common_ui_bk.jpg"), kBackZOrder);
    m_back->setPosition(m_back->getSize().center());
}

void GameUILayer::Register(Widget* widget) {
    if (!widget) return;
    // emplace leaves an existing entry alone, and a parent is entered before its children. A
    // widget registered later under a tag already in use therefore has its touches heard but is
    // not found by that tag.
    if (widget->getTag() != kNoTag) m_widgets.emplace(widget->getTag(), widget);
    // On every widget, so that one whose touch is switched on later is heard too.
    widget->setListener(guarded(this, [this](Widget* sender, TouchPhase phase) { touchEvent(sender, phase); }));
    for (Widget* child : widget->getChildWidgets()) Register(child);
}

Widget* GameUILayer::GetWidgetByTag(int tag) const {
    const auto found = m_widgets.find(tag);
    return found == m_widgets.end() ? nullptr : found->second.get();
}

Widget& GameUILayer::StandIn(int tag, Widget* standIn) const {
    for (Widget* known : m_standIns) {
        if (known->getTag() == tag && known->getKind() == standIn->getKind()) return *known;
    }
    logError("%s has no widget of the expected kind with tag %d", m_fileName.c_str(), tag);
    standIn->setTag(tag);
    return *m_standIns.emplace_back(standIn);
}

void GameUILayer::PlaceInWidget(Widget& widget, Node* node) {
    widget.removeNodeByTag(kPlacedNodeTag);
    if (!node) return;
    const Rect room = widget.getLocalBox();
    const Size size = node->getBoundingBox().size();
    // Only shrinks, and keeps the proportions: a 200 by 100 node in a 100 by 80 widget gets
    // min(0.5, 0.8) = 0.5 and ends at 100 by 50. A widget without a size is passed over, as it
    // would scale the node to nothing.
    if (room.width > 0 && room.height > 0 && (size.width > room.width || size.height > room.height)) {
        node->setScale(node->getScaleY() * std::min(room.width / size.width, room.height / size.height));
    }
    // Moving by the distance between the two centres works for any anchor. The box is read again
    // because the scaling may have changed it.
    node->setPosition(node->getPosition() + room.center() - node->getBoundingBox().center());
    widget.addNode(node, node->getZOrder(), kPlacedNodeTag);
}

Node* GameUILayer::PlacedIn(const Widget& widget) {
    return widget.getNodeByTag(kPlacedNodeTag);
}

void GameUILayer::SetEnable(bool enabled, bool keepVisible) {
    setVisible(enabled || keepVisible);
    m_touchGroup->setTouchEnabled(enabled);
}

void GameUILayer::SetSize(Size size) {
    m_root->setSize(size);
    m_touchGroup->setContentSize(size);
    setContentSize(size);
}

void GameUILayer::CenterToParent(Size size) {
    const Node* parent = getParent();
    if (!ENGINE_CHECK(parent)) return;
    Rect room = parent->getLocalBox();
    // The fallbacks go in order: the parent's own box, then `size`, then the stage's design size.
    if (room.size() == Size{}) room = {{}, size == Size{} ? Stage::instance().getDesignSize() : size};
    setPosition(room.center() - getContentSize().center());
}

void GameUILayer::setTouchPriority(int priority) {
    Layer::setTouchPriority(priority);
    setTouchGroupPriorityValue(priority);
}

float GameUILayer::GetRunningSequenceTime(std::string_view layout, std::string_view timeline) {
    return Layouts::instance().timelineDuration(layout, timeline).value_or(kUnknownTimelineSeconds);
}

const char* GameUILayer::SoundOf(int slot) const {
    return ParserManager::singleton()->Get_RES_UISoundEffect_Data(m_fileName, static_cast<UISOUNDEFFECT_DATA>(slot));
}

void GameUILayer::touchEvent(Widget* sender, TouchPhase phase) {
    // Other phases stop here, so a subclass that needs them has to override touchEvent.
    if (phase != TouchPhase::Ended) return;
    if (const char* click = sender->isContainer() ? SoundOf(kUiSoundTouchEffect) : nullptr)
        SoundMgr::singleton()->playEffect(click);
    OnTap(sender->getTag());
}

void GameUILayer::close() {
    GuiMgr::singleton()->OnBackClicked();
}

void GameUILayer::onEnter() {
    InheritTouchPriority(*m_touchGroup);
    Layer::onEnter();
    // A screen that was closed and is then added again must not still count as closing.
    m_closing = false;
    if (m_guideLimit) GuiMgr::singleton()->AddGuideLimitUI(this);
    if (m_openStyle == UIStyle::None) {
        OnOpen();
    } else {
        Animate(OpeningMovement(*this, m_openStyle), &GameUILayer::OnOpen);
        // The lock goes into the same parent at the screen's own z order and takes over the
        // panel's opacity, so the dimming stays still while the screen moves. Raising the screen
        // then keeps it in front: at z order 5, the lock gets 5 and the screen 6 until
        // EndAnimation.
        GuiMgr::singleton()->LockUITouch(Undim(), getZOrder(), getParent());
        setZOrder(getZOrder() + 1);
        m_raised = true;
    }

    const char* effect = m_silent ? nullptr : SoundOf(kUiSoundOpenEffect);
    if (effect && !Settings::instance().getBool(SoundMgr::kEffectsOffKey)) SoundMgr::singleton()->playEffect(effect);
    if (const char* music = SoundOf(kUiSoundOpenMusic)) SoundMgr::singleton()->playBackground(music, true);
}

void GameUILayer::onExit() {
    Layer::onExit();
    // A screen removed in mid-movement would otherwise leave the touch lock behind.
    EndAnimation();
    if (m_guideLimit) GuiMgr::singleton()->RemoveGuideLimitUI(this);
    if (m_guideSteps) NewbieGuide::singleton()->RemoveGuideSteps(m_guideSteps);

    if (const char* effect = m_silent ? nullptr : SoundOf(kUiSoundCloseEffect))
        SoundMgr::singleton()->playEffectAfterStopEffect(effect);
    if (const char* music = SoundOf(kUiSoundCloseMusic)) SoundMgr::singleton()->playBackground(music, true);
}

void GameUILayer::OnOpen() {
    EndAnimation();
    // The guide steps join only when the movement is over, so that points taken from widgets are
    // those of their final places.
    if (m_guideSteps) NewbieGuide::singleton()->AddGuideSteps(m_guideSteps);
    SetNewbieGuidePoints();
}

void GameUILayer::CloseWithStyle(bool remove) {
    m_removeOnClose = remove;
    m_closing = true;
    // Without a style, or off the running scene, there is no movement to wait for and the end runs
    // at once. OnClosed reads m_removeOnClose, so that is set before this.
    if (m_closeStyle == UIStyle::None || !isRunning()) {
        OnClosed();
        return;
    }
    // Animate must come first. It ends an opening still under way, which restores the panel's
    // opacity for Undim to read and releases the old lock; called later, it would undo the new
    // dimming and lock instead.
    Animate(ClosingMovement(*this, m_closeStyle), &GameUILayer::OnClosed);
    Undim();
    GuiMgr::singleton()->LockUITouch(0, kZTitle);
}

void GameUILayer::OnClosed() {
    EndAnimation();
    if (m_removeOnClose) {
        // This may drop the last reference to the screen, so nothing may use its members
        // afterwards.
        removeFromParent();
    } else {
        setVisible(false);
    }
}

// Plays a movement and then calls `done`, which has to reach EndAnimation, as OnOpen and OnClosed
// do.
void GameUILayer::Animate(Action* movement, void (GameUILayer::*done)()) {
    EndAnimation();
    m_animating = true;
    runAction(act::sequence(movement, act::call([this, done] { (this->*done)(); })), kStyleActionTag);
}

// Clears the dimming panel and keeps its opacity for EndAnimation to restore. Without such a panel
// the result is 0, which makes the lock fully transparent.
uint8_t GameUILayer::Undim() {
    auto* dim = dynamic_cast<Panel*>(GetWidgetByTag(m_dimTag));
    m_dimOpacity = dim ? dim->getBackgroundOpacity() : 0;
    if (dim) dim->setBackgroundOpacity(0);
    return m_dimOpacity;
}

// Undoes whatever an opening or closing took, however it ends.
void GameUILayer::EndAnimation() {
    // Clearing the flag at once makes a repeated call harmless, and a screen that is not moving
    // cannot release a lock taken for another.
    if (!std::exchange(m_animating, false)) return;
    stopActionsByTag(kStyleActionTag);
    GuiMgr::singleton()->UnlockUITouch();
    if (std::exchange(m_raised, false)) setZOrder(getZOrder() - 1);
    if (auto* dim = dynamic_cast<Panel*>(GetWidgetByTag(m_dimTag))) dim->setBackgroundOpacity(m_dimOpacity);
}

std::vector<const _GUIDE_STEP_INFO*> GameUILayer::GetGuideSteps() const {
    std::vector<const _GUIDE_STEP_INFO*> steps;
    for (const _GUIDE_STEP_INFO& info : GuideCatalogue()) {
        if (info.owner == m_className) steps.push_back(&info);
    }
    return steps;
}

void GameUILayer::SetGuideStepActive(GuideStep step, bool active) {
    if (_GUIDE_STEP_STATE* state = m_guideSteps ? m_guideSteps->GetStepState(step) : nullptr) state->active = active;
}

void GameUILayer::SetGuidePoint(GuideStep step, Vec2 point) {
    if (_GUIDE_STEP_STATE* state = m_guideSteps ? m_guideSteps->GetStepState(step) : nullptr) state->point = point;
}

GuideDisplay GameUILayer::PointAt(GuideStep step, uint32_t message) {
    return {NewbieGuideUI::Pointing(step, m_guideSteps ? m_guideSteps->GetGuidePoint(step) : std::nullopt, message)};
}

void LayoutUIPanelChildren(Panel& panel, uint32_t gap) {
    float cursor = 0;
    float tallest = 0;
    for (Widget* child : panel.getChildWidgets()) {
        const Size size{child->getSize().width * child->getScaleX(), child->getSize().height * child->getScaleY()};
        child->setPosition(Vec2{cursor, 0} + size.at(child->getAnchor()));
        // Fractions are dropped so that each child starts at a whole number: with a gap of 4, a
        // first child 50.6 wide puts the second at 54, and if that is 30.5 wide the third starts
        // at 88.
        cursor = std::trunc(cursor + size.width) + static_cast<float>(gap);
        tallest = std::max(tallest, std::trunc(size.height));
    }
    // An empty panel, or one whose children have no height, keeps its own height.
    if (tallest > 0) panel.setSize({panel.getSize().width, tallest});
}
