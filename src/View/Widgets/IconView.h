#pragma once

#include "View/Framework/GameUILayer.h"

#include <optional>

// The tag of an icon inside its button or menu item.
inline constexpr int kIconTag = -1234;

// The button around an icon. Its position is its lower-left corner, and the caller adds it to a panel.
struct IconButton {
    Vec2 position = {};
    int tag = Node::kNoTag;
    Widget::Listener listener = {};
    float scale = 1;
};

// Base of the hero, item and chip icons. An icon lets touches through to the row or screen behind it until it is
// given something to do with them.
class IconView : public GameUILayer {
public:
    // An empty call-back lets taps through again.
    void OnTapped(std::function<void()> listener);
    // While a finger is on the icon, a tip describes what it shows.
    void EnableTip(bool enabled = true);
    // The same, as the draws show their prizes: an item's tip in brief stands on the icon, moved by `shift` in the
    // icon's own units. Other icons show their tips as EnableTip does.
    void EnableTipOnIcon(Vec2 shift = {});
    Size GetFrameSize() const { return getContentSize(); }

    void close() override {}
    void touchEvent(Widget* sender, TouchPhase phase) override;

protected:
    using GameUILayer::GameUILayer;

    // Null when there is nothing to tell.
    virtual GameUILayer* CreateTip() const = 0;
    // The tip of EnableTipOnIcon; null lets CreateTip's float as usual.
    virtual GameUILayer* CreateTipOnIcon() const { return nullptr; }
    // Null for a null icon.
    static Button* WrapInButton(IconView* icon, std::string_view picture, IconButton button);
    // No badge for 0.
    void ShowCount(int labelTag, int backTag, uint32_t count) const;

private:
    void UpdateTouch();

    std::function<void()> m_onTapped;
    bool m_tipEnabled = false;
    std::optional<Vec2> m_tipShift;  // set while the tip stands on the icon
    Weak<GameUILayer> m_tip;
};

template <class T>
class Icon : public Screen<T, IconView> {
public:
    // The icon in a widget of a layout: the one already there, or else a new one that fits it. Rows that are used
    // again call this each time they are filled: `HeroHeadView::In(Get(kHead)).InitView(*hero)`.
    static T& In(Widget& slot) {
        if (auto* placed = dynamic_cast<T*>(GameUILayer::PlacedIn(slot))) return *placed;
        T* icon = T::CreateGameUILayer();
        GameUILayer::PlaceInWidget(slot, icon);
        return icon ? *icon : *make<T>();  // without its layout it takes every call and shows nothing
    }

protected:
    using Screen<T, IconView>::Screen;
};
