/*
 * Hangs a repeating button and a count on an icon. create builds the layer, InitView makes it and
 * the count children of the icon, and GetView finds it there again by its tag. While the button is
 * held, OnEvent_OptItem passes the overlay and its parent to the handler.
 */
#include "View/Hero/ItemOperatorView.h"

#include "View/Widgets/HoldRepeater.h"

namespace {
enum Tag { kButton = 1 };
// What the overlay adds to its icon, made in code.
enum IconChildTag { kOverlay = 999, kCount = 1000 };

constexpr int kZOrder = 100;
constexpr float kOverhang = 7;
constexpr Vec2 kCountBackInset{10, 6};  // from the icon's lower right corner
constexpr HoldTiming kHoldTiming{.delay = 0.5F, .interval = 0.1F};

// On the right a third of the overlay sticks out; at the top it sticks out by kOverhang. For a 90
// by 90 icon and a 30 by 30 overlay, TopRight gives x = 90 - 20 = 70 and y = 90 - 30 + 7 = 67.
Vec2 DockPosition(eITEM_OPRTR_VIEW_DOCK dock, Size icon, Size overlay) {
    using enum eITEM_OPRTR_VIEW_DOCK;
    const bool right = dock == TopRight || dock == BottomRight;
    const bool top = dock == TopRight || dock == TopLeft;
    return {right ? std::trunc(icon.width - 2 * overlay.width / 3) : -kOverhang,
            top ? std::trunc(icon.height - overlay.height + kOverhang) : 0};
}
}  // namespace

ItemOperatorView* ItemOperatorView::create(Node* icon, eITEM_OPRTR_VIEW_DOCK dock, std::string_view normalImage,
                                           std::string_view pressedImage, float fontSize) {
    ItemOperatorView* view = icon ? CreateGameUILayer() : nullptr;
    if (!view) return nullptr;
    view->InitView(*icon, dock, fontSize);
    view->SetOptrImg(normalImage, pressedImage);
    return view;
}

ItemOperatorView* ItemOperatorView::GetView(const Node* icon) {
    return icon ? icon->getChildByTag<ItemOperatorView>(kOverlay) : nullptr;
}

void ItemOperatorView::InitView(Node& icon, eITEM_OPRTR_VIEW_DOCK dock, float fontSize) {
    const Size size = icon.getContentSize();
    auto* back = icon.addChild(make<ImageBox>("n_bg_fete_mtcountbk.png"), kZOrder);
    // Anchored at its lower right corner, so the inset is measured from the same corner of the
    // icon: 100 wide puts it at x = 90.
    back->setAnchor({1, 0});
    back->setPosition({size.width - kCountBackInset.x, kCountBackInset.y});

    m_count = make<Label>(" ");
    if (const Label* themed = Layouts::instance().create<Label>("value")) m_count->setStyle(themed->getStyle());
    // Set after the style, so that the caller's font size is the one that counts.
    m_count->setFontSize(fontSize);
    m_count->setMaxWidth(back->getSize().width);
    m_count->setPosition(back->getBoundingBox().center());
    icon.addChild(m_count.get(), kZOrder, kCount);

    // The callback holds the overlay weakly and returns false once it is gone.
    RepeatWhileHeld(
        Get(kButton), [self = Weak<ItemOperatorView>(this)] { return self && self->OnEvent_OptItem(); }, {},
        kHoldTiming);
    setPosition(DockPosition(dock, size, getContentSize()));
    icon.addChild(this, kZOrder, kOverlay);
}

void ItemOperatorView::SetOptrImg(std::string_view normalImage, std::string_view pressedImage) {
    if (!normalImage.empty()) Get<Button>(kButton).setPicture(normalImage);
    if (!pressedImage.empty()) Get<Button>(kButton).setPressedPicture(pressedImage);
}

void ItemOperatorView::SetVisibility(bool visible) {
    EnableWidgt(kButton, visible);
}

bool ItemOperatorView::OnEvent_OptItem() {
    const Handler handler = m_handler;  // it may replace itself
    // Checked at each repeat, as an earlier call of the handler may have cleared the handler,
    // detached the overlay or disabled the button.
    if (!handler || !getParent() || !Get(kButton).isEnabled()) return false;
    handler(*this, *getParent());
    return true;
}
