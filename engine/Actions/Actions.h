#pragma once

#include "Actions/Action.h"
#include "Core/Geometry.h"

#include <functional>
#include <vector>

/// The stock actions: `node->runAction(act::sequence(act::delay(1), act::fadeOut(0.5F), act::removeSelf()))`.
namespace engine::act {

/// Moves add up: two on one node, or a move and a setPosition, do not undo each other.
IntervalAction* moveBy(float seconds, Vec2 offset, Ease ease = Ease::Linear);
IntervalAction* moveTo(float seconds, Vec2 position, Ease ease = Ease::Linear);
/// Along a cubic Bezier curve; the three points are offsets from the start.
IntervalAction* bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end, Ease ease = Ease::Linear);
IntervalAction* scaleTo(float seconds, float scale, Ease ease = Ease::Linear);
IntervalAction* scaleTo(float seconds, Vec2 scale, Ease ease = Ease::Linear);
IntervalAction* rotateBy(float seconds, float degrees, Ease ease = Ease::Linear);
/// From fully transparent, whatever the opacity was.
IntervalAction* fadeIn(float seconds);
/// From fully opaque, whatever the opacity was.
IntervalAction* fadeOut(float seconds);
IntervalAction* fadeTo(float seconds, uint8_t opacity);
IntervalAction* delay(float seconds);
/// Calls back every frame with the eased progress.
IntervalAction* tween(float seconds, std::function<void(float)> onProgress, Ease ease = Ease::Linear);

/// The node that runs the action is alive during the call. Capture anything else by Ref or Weak.
Action* call(std::function<void()> callback);
Action* show();
Action* hide();
/// Ends the node's actions too, so it comes last.
Action* removeSelf();

/// Time left over by one step goes to the next. Null steps are skipped.
Action* sequence(std::vector<Action*> steps);
template <class... More>
Action* sequence(Action* first, More*... more) {
    return sequence(std::vector<Action*>{first, more...});
}

/// Lasts as long as the longest.
Action* parallel(std::vector<Action*> parts);
template <class... More>
Action* parallel(Action* first, More*... more) {
    return parallel(std::vector<Action*>{first, more...});
}

Action* repeat(Action* action, uint32_t times);
Action* forever(Action* action);

}  // namespace engine::act
