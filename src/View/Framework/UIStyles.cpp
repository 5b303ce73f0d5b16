/*
 * Builds the movements that bring a screen in and take it out: a pop-up scales, and the other
 * styles move along one of four directions. An opening move first shifts the layer back by the
 * offset it will travel, so it ends where it stood; a closing move goes by the negated offset,
 * back the way it came.
 */
#include "View/Framework/UIStyles.h"

#include "Actions/Actions.h"

namespace {
constexpr float kSeconds = 0.4F;
constexpr float kTinyScale = 0.01F;
constexpr float kSidewaysFactor = 1.5F;
// How far a screen travels as it comes in and as it leaves.
constexpr float kSlideIn = 200;
constexpr float kBounceIn = 160;
constexpr float kSlideOut = 320;
constexpr float kBounceOut = 240;

bool Bounces(UIStyle style) {
    // Relies on the bouncing styles being declared last in the enum.
    return style >= UIStyle::BounceUp;
}

// The way a sliding style travels in, over a distance that is longer sideways.
Vec2 Travel(UIStyle style, float distance) {
    constexpr _Direction kDirections[] = {kDirectionUp, kDirectionRight, kDirectionDown, kDirectionLeft};
    // Styles four apart share a direction: SlideUp + 5 gives 5 % 4 = 1, which is right.
    const _Direction direction = kDirections[(static_cast<int>(style) - static_cast<int>(UIStyle::SlideUp)) % 4];
    const bool sideways = direction == kDirectionRight || direction == kDirectionLeft;
    // Sideways, a slide in scales the direction by 200 * 1.5 = 300.
    return SYOffsetByDirection(direction) * (sideways ? distance * kSidewaysFactor : distance);
}

Action* ShowPopup(Node& layer) {
    layer.setScale(kTinyScale);
    return act::scaleTo(kSeconds, 1, Ease::BackOut);
}

Action* HidePopout(Node& layer) {
    layer.setScale(1);
    return act::scaleTo(kSeconds, kTinyScale, Ease::BackIn);
}

Action* ShowMove(Node& layer, Vec2 offset, Ease ease) {
    layer.setPosition(layer.getPosition() - offset);
    return act::moveBy(kSeconds, offset, ease);
}
}  // namespace

Action* OpeningMovement(Node& layer, UIStyle style) {
    if (style == UIStyle::Popup) return ShowPopup(layer);
    if (Bounces(style)) return ShowMove(layer, Travel(style, kBounceIn), Ease::BackOut);
    return ShowMove(layer, Travel(style, kSlideIn), Ease::ExponentialOut);
}

Action* ClosingMovement(Node& layer, UIStyle style) {
    if (style == UIStyle::Popup) return HidePopout(layer);
    if (Bounces(style)) return act::moveBy(kSeconds, -Travel(style, kBounceOut), Ease::BackIn);
    return act::moveBy(kSeconds, -Travel(style, kSlideOut), Ease::ExponentialOut);
}
