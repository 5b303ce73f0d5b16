#pragma once

#include "Common/Engine.h"
#include "Common/Global.h"
#include "Model/Protocol/BattleTypes.h"
#include "View/Framework/Layering.h"
#include "View/Framework/ScreenSlot.h"
#include "View/Framework/UIType.h"
#include "View/Guide/INewbieGuideable.h"
#include "Widgets/Widgets.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class NewbieGuideSteps;
struct UI_MEMORY_OPEN_TAG;

// How a screen comes and goes. A slide is named for the way it travels in; it leaves the opposite way.
enum class UIStyle : uint8_t {
    None,
    Popup,
    SlideUp,
    SlideRight,
    SlideDown,
    SlideLeft,
    BounceUp,
    BounceRight,
    BounceDown,
    BounceLeft,
};

// How a screen stands among the full screens.
enum class Stack : uint8_t {
    None,
    Background,  // a full screen with the common background, out of the back stack
    Back,        // the same, on the back stack: the back action closes the top one
};

// What is fixed about a class of screen. A stacked screen is unique too.
struct ScreenTraits {
    std::string_view name;  // the class name
    eUITYPE type = eUITYPE::None;
    UIStyle openStyle = UIStyle::None;
    std::string layout = {};  // when it is not the name + ".json"
    // The panel that dims what lies behind, by tag. The touch lock stands in for it while the screen moves.
    int dimTag = 0;
    bool guideLimit = false;  // while it is open, guide steps that name it wait
    bool silent = false;      // no sound effects on entering and leaving
    bool unique = false;      // at most one is open, and the view manager finds it by its class
    int z = kZScreen;         // in the view manager, or in whatever node it is opened on
    Stack stack = Stack::None;
    std::optional<eSceneType> scene = {};  // the kind of battle that comes next while it is open
    std::vector<eSceneType> origin = {};   // the battles whose line-up confirmation goes back to it
    bool restoresScene = true;             // coming back to the top of the stack sets its scene again
    bool closeSound = false;               // the title bar's back button plays the close sound for it
    bool plainClose = false;               // closing removes it at once, without its close style
};

// The touch group of a screen. It remembers where touches began and ended, and ignores those on the part of a row
// that is scrolled out of its list.
class GameUITouchGroup : public TouchGroup {
public:
    Vec2 GetTouchBegPt() const { return m_began; }
    Vec2 GetTouchEndedPoint() const { return m_ended; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    Vec2 m_began;
    Vec2 m_ended;
};

// Base of every screen, pop-up, row and icon: one layout file, its widgets by tag, its sounds, its way of opening and
// closing, and its guide steps. Derive from Screen<T>, below; docs/screens.md walks through one.
class GameUILayer : public Layer, public INewbieGuideable {
public:
    ~GameUILayer() override;

    const std::string& GetClsName() const { return m_className; }
    const std::string& getFileName() const { return m_fileName; }
    eUITYPE getUIType() const { return m_type; }
    const ScreenTraits& Traits() const { return m_traits; }
    bool IsUnique() const { return m_traits.unique || m_traits.stack != Stack::None; }
    void setOpenStyle(UIStyle style) { m_openStyle = style; }
    void setCloseStyle(UIStyle style) { m_closeStyle = style; }
    void EnableSoundEffect(bool enabled) { m_silent = !enabled; }

    // Widgets

    // Of two widgets with one tag, the first in the layout. Null for a tag that is not there.
    Widget* GetWidgetByTag(int tag) const;
    // A widget that the layout must have. If it is missing or of another class, that is logged and a stand-in that is
    // never shown takes its place, so that a damaged layout cannot crash the screen.
    template <std::derived_from<Widget> T = Widget>
    T& Get(int tag) const {
        if (auto* widget = dynamic_cast<T*>(GetWidgetByTag(tag))) return *widget;
        using Concrete =
            std::conditional_t<std::is_same_v<T, Widget>, Panel, std::conditional_t<std::is_abstract_v<T>, Label, T>>;
        return static_cast<T&>(StandIn(tag, make<Concrete>()));
    }
    // For a label, a bitmap label or a button.
    void SetText(int tag, std::string text) const { Get<TextWidget>(tag).setText(std::move(text)); }
    void SetNumber(int tag, int64_t number) const { SetText(tag, std::to_string(number)); }
    void SetPicture(int tag, std::string_view picture) const { Get<ImageBox>(tag).setPicture(picture); }
    void EnableWidgt(int tag, bool enabled) const { Get(tag).setEnabled(enabled); }
    void SetWidgetVisible(int tag, bool visible) const { Get(tag).setVisible(visible); }
    bool GetWidgetVisible(int tag) const { return Get(tag).isVisible(); }
    // Shows `node` in the middle of a widget, in place of what was put there before; null empties it. A node larger
    // than the widget is scaled down to fit.
    template <std::derived_from<Node> T>
    T* Place(int tag, T* node) const {
        PlaceInWidget(Get(tag), node);
        return node;
    }
    static void PlaceInWidget(Widget& widget, Node* node);
    static Node* PlacedIn(const Widget& widget);
    // The middle of a widget in world coordinates.
    Vec2 CenterOf(int tag) const { return Get(tag).getWorldBox().center(); }
    // Enters the tags below a widget that was added later, and has its touches come to touchEvent.
    void Register(Widget* widget);

    Panel* getRootPanel() const { return m_root; }
    GameUITouchGroup* getTouchGroup() const { return m_touchGroup; }
    ImageBox* getBack() const { return m_back; }
    void SetRootTouchEnabled(bool enabled) { m_root->setTouchEnabled(enabled); }
    void SetBkOpacity(uint8_t opacity) { m_root->setBackgroundOpacity(opacity); }
    uint8_t GetBkOpacity() const { return m_root->getBackgroundOpacity(); }

    // The screen as a whole

    void SetEnable(bool enabled, bool keepVisible = false);
    void SetSize(Size size);
    // `size` stands in for a parent that has none.
    void CenterToParent(Size size = {});
    // Reaches the touch group too.
    void setTouchPriority(int priority) override;
    void setTouchGroupPriorityValue(int priority) { m_touchGroup->setTouchPriority(priority); }
    // Of a timeline of a layout; 0.9 s when there is no such.
    static float GetRunningSequenceTime(std::string_view layout, std::string_view timeline);

    // Without `remove` the screen is only hidden.
    void CloseWithStyle(bool remove = true);
    bool IsClosing() const { return m_closing; }
    // What a back button does: by default, the view manager's back action.
    virtual void close();
    // Closes it by its class's own steps (Screen<T>::CloseScreen): what GuiMgr::Close<T>() does when T is open.
    virtual void CloseScreen() = 0;
    // Set aside while a battle runs (GuiMgr::PushMemoryUI) and brought back after it; false when it cannot come back.
    // By default a screen is only remembered.
    virtual void PutAside(UI_MEMORY_OPEN_TAG& /*memory*/) {}
    virtual bool BringBack(UI_MEMORY_OPEN_TAG& /*memory*/) { return false; }

    // Every touch on a touch-enabled widget. It plays the layout's click sound and passes taps on to OnTap.
    virtual void touchEvent(Widget* sender, TouchPhase phase);

    void onEnter() override;
    void onExit() override;

    // By default, the catalogue's steps for this class name.
    std::vector<const _GUIDE_STEP_INFO*> GetGuideSteps() const override;
    // By default, the pointer at the step's guide point.
    GuideDisplay GetGuideUI(GuideStep step) override { return PointAt(step); }

protected:
    explicit GameUILayer(ScreenTraits traits);

    // Loads the layout and runs init(). False when either fails.
    bool Load();
    // Runs once, with the layout loaded. False makes the factory give null.
    virtual bool init() { return true; }
    virtual void OnTap(int /*tag*/) {}
    // The ends of the opening and of the closing. Overrides call the base.
    virtual void OnOpen();
    virtual void OnClosed();

    // Runs whenever the screen has opened: the place to aim its guide steps at its widgets.
    virtual void SetNewbieGuidePoints() {}
    NewbieGuideSteps* GetGuideStepObj() const { return m_guideSteps; }
    void SetGuideStepActive(GuideStep step, bool active);
    void SetGuidePoint(GuideStep step, Vec2 point);
    // The pointer at the step's guide point; with a message id, the guide says that message beside it.
    GuideDisplay PointAt(GuideStep step, uint32_t message = 0);

private:
    Widget& StandIn(int tag, Widget* standIn) const;
    void SetUIType();
    void Animate(Action* movement, void (GameUILayer::*done)());
    uint8_t Undim();
    void EndAnimation();
    const char* SoundOf(int slot) const;

    ScreenTraits m_traits;
    std::string m_className;
    std::string m_fileName;
    eUITYPE m_type;
    UIStyle m_openStyle;
    UIStyle m_closeStyle = UIStyle::None;
    int m_dimTag;
    bool m_guideLimit;
    bool m_silent;

    Ref<GameUITouchGroup> m_touchGroup;
    Ref<Panel> m_root;
    Ref<ImageBox> m_back;
    std::map<int, Ref<Widget>> m_widgets;
    mutable std::vector<Ref<Widget>> m_standIns;
    Ref<NewbieGuideSteps> m_guideSteps;

    // While an opening or a closing runs
    bool m_animating = false;
    bool m_raised = false;
    uint8_t m_dimOpacity = 0;
    bool m_closing = false;
    bool m_removeOnClose = true;
};

// Gives a screen class its factory and its close steps:
//
//     class SellItemView : public Screen<SellItemView> {
//     public:
//         SellItemView() : Screen({.name = "SellItemView", .type = eUITYPE::SellItem, .unique = true}) {}
//
// A class with steps of its own around its close declares either or both of
//     static void BeforeClose();  // runs first, also when no such screen is open
//     static void AfterClose();   // runs after the close has begun, only when one was open
template <class T, class Base = GameUILayer>
class Screen : public Base {
public:
    // Takes the constructor's arguments. Null when the layout cannot be loaded. A unique screen is remembered by its
    // class from here on (GuiMgr::Find).
    template <class... Args>
    static T* CreateGameUILayer(Args&&... args) {
        Screen* screen = make<T>(std::forward<Args>(args)...);
        if (!screen->Load()) return nullptr;
        T* made = static_cast<T*>(screen);
        if (made->IsUnique()) RememberScreen(ScreenKey<T>(), made, made);
        return made;
    }

    static void BeforeClose() {}
    static void AfterClose() {}

    void CloseScreen() override {
        T::BeforeClose();
        const Ref<GameUILayer> keep = this;
        if (this->Traits().plainClose) {
            this->removeFromParent();
        } else {
            this->CloseWithStyle(true);
        }
        T::AfterClose();
    }

protected:
    using Base::Base;
};

// Lays a panel's child widgets out in a row from its left edge, and makes it as tall as the tallest.
void LayoutUIPanelChildren(Panel& panel, uint32_t gap);
