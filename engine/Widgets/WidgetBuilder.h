#pragma once

#include "Core/Geometry.h"

namespace engine {

class Widget;
struct WidgetPlan;

/// Makes the planned widget and its children, placed within `parentBox` of the space it will be added to.
Widget* buildWidget(const WidgetPlan& plan, const Rect& parentBox);

}  // namespace engine
