/*
 * Gives icons their touch handling and their count badge. OnTapped and EnableTip each store what a
 * touch should do and then work out afresh whether the root widget takes touches, so they may be
 * called in either order. touchEvent reads both settings: a tip goes up when the finger lands and
 * comes down at the next phase other than a move, and the listener runs when the touch ends.
 */
#include "View/Widgets/IconView.h"

#include "View/Widgets/TipsView.h"

namespace {
constexpr int kRoot = 0;
constexpr float kCountPadding = 14;
constexpr float kLeastCountWidth = 28;
}  // namespace

void IconView::OnTapped(std::function<void()> listener) {
    m_onTapped = std::move(listener);
    UpdateTouch();
}

void IconView::EnableTip(bool enabled) {
    m_tipEnabled = enabled;
    // Every call drops the shift, so EnableTipOnIcon has to store its own after this.
    m_tipShift.reset();
    UpdateTouch();
}

void IconView::EnableTipOnIcon(Vec2 shift) {
    EnableTip();
    m_tipShift = shift;
}

void IconView::UpdateTouch() {
    Get(kRoot).setTouchEnabled(m_onTapped || m_tipEnabled);
}

void IconView::touchEvent(Widget* /*sender*/, TouchPhase phase) {
    if (phase == TouchPhase::Moved) return;
    if (m_tip) m_tip->removeFromParent();
    if (phase == TouchPhase::Began && m_tipEnabled) {
        // A null here, as ItemView gives for a hero's id, falls back to the tip beside the icon.
        GameUILayer* onIcon = m_tipShift ? CreateTipOnIcon() : nullptr;
        m_tip =
            onIcon ? FloatTipOnIcon(*this, onIcon, m_tipShift.value_or(Vec2{})) : FloatTipBeside(*this, CreateTip());
    }
    // Copied, since the listener may fill this icon's row again.
    if (const auto listener = m_onTapped; listener && phase == TouchPhase::Ended) listener();
}

Button* IconView::WrapInButton(IconView* icon, std::string_view picture, IconButton button) {
    if (!ENGINE_CHECK(icon)) return nullptr;
    auto* wrapper = make<Button>(picture, picture);
    wrapper->setSize(icon->GetFrameSize());
    wrapper->setAnchor({0, 0});
    wrapper->setPosition(button.position);
    wrapper->setTag(button.tag);
    wrapper->setScale(button.scale);
    wrapper->setListener(std::move(button.listener));
    wrapper->addNode(icon, 0, kIconTag);
    return wrapper;
}

void IconView::ShowCount(int labelTag, int backTag, uint32_t count) const {
    Widget& back = Get(backTag);
    back.setVisible(count > 0);
    SetWidgetVisible(labelTag, count > 0);
    if (count == 0) return;
    SetNumber(labelTag, count);
    Widget& label = Get(labelTag);
    // The number is set first, since the label's width follows from it: a label 10 wide leaves the
    // back at 28, one 30 wide stretches it to 44.
    back.setSize({std::max(kLeastCountWidth, label.getSize().width + kCountPadding), back.getSize().height});
    label.setPositionX(back.getBoundingBox().center().x);
}
