/*
 * Draws a picture with an icon and a title centred on it as one group. The layout is worked out
 * anew in draw(), so a changed text, icon or size needs no extra call.
 */
#include "Widgets/Button.h"

namespace engine {
namespace {
constexpr float kPressedScale = 0.96F;
constexpr Color3 kPressedShade{210, 210, 210};
constexpr float kSidePadding = 12;
constexpr float kIconGap = 6;
constexpr float kIconShare = 0.62F;  // of the button's height
constexpr float kTitleLift = 1;      // button pictures have a lip below their face
}  // namespace

Button::Button(std::string_view normalPicture, std::string_view pressedPicture)
    : m_title(makeRef<Label>(std::string(), TextStyle{.size = 24, .bold = true, .outline = 2})) {
    m_title->setAlignment(TextAlign::Center);
    setTouchEnabled(true);
    setPressedScale(kPressedScale);
    setPicture(normalPicture);
    setPressedPicture(pressedPicture);
}

void Button::setPicture(std::string_view name) {
    m_look.normal.load(name);
    setNaturalSize(m_look.normal.size());
}

DrawState Button::ownDrawState(const DrawState& parent) const {
    DrawState state = Widget::ownDrawState(parent);
    // A pressed picture with the same name as the normal one counts as none, so the button darkens
    // instead.
    if (isPressed() && !hasPressedPicture()) state.tint = state.tint * kPressedShade;
    return state;
}

void Button::draw(Renderer& renderer, const DrawState& state) {
    const Rect box = getLocalBox();
    const Face& face = isPressed() && hasPressedPicture() ? m_look.pressed : m_look.normal;
    face.draw(renderer, state, box, m_look.fit, m_look.flipped);

    // In a button of 100 by 50 the icon is 31 wide.
    const float iconSide = m_look.icon ? std::round(std::min(box.height, box.width) * kIconShare) : 0;
    const float iconRoom = m_look.icon && !getText().empty() ? iconSide + kIconGap : iconSide;
    // The limit must be set before the title is measured, as it can shrink it. Here 100 - 2 * 12 -
    // 37 leaves 39.
    m_title->setMaxWidth(std::max(0.0F, box.width - 2 * std::min(kSidePadding, box.width / 8) - iconRoom));
    const float titleWidth = m_title->getSize().width;
    // The left end of the group. Without a title iconRoom has no gap, so the icon sits in the
    // middle.
    const Vec2 start = box.center() + Vec2{-(iconRoom + titleWidth) / 2, kTitleLift};
    m_look.icon.draw(renderer, state, {start.x, start.y - iconSide / 2, iconSide, iconSide});
    m_title->setPosition(start + Vec2{iconRoom + titleWidth / 2, 0});
    m_title->visit(renderer, state);
}

Widget* Button::cloneSelf() const {
    auto* copy = make<Button>();
    copy->m_look = m_look;
    // draw() moves and resizes the title, so each button needs its own.
    copy->m_title = m_title->clone<Label>();
    return copy;
}

}  // namespace engine
