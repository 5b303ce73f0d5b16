#pragma once

#include "Actions/Action.h"
#include "Core/Color.h"
#include "Core/Geometry.h"
#include "Widgets/LayoutSource.h"
#include "Widgets/WidgetTypes.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Where a widget lies along one axis of its parent.
struct AxisPlace {
    std::optional<float> low;   ///< margin to the left or bottom edge
    std::optional<float> high;  ///< margin to the right or top edge; both margins stretch the widget
    float center = 0;           ///< offset from the parent's centre, used when there is no margin
    std::optional<float> size;
    float shift = 0;  ///< of a repeated widget's copy
};

/// One widget of a layout with its styles applied. docs/layouts.md explains the keys behind the members.
struct WidgetPlan {
    WidgetKind kind = WidgetKind::Panel;
    std::string name;
    int tag = -1;
    int z = 0;

    AxisPlace x, y;
    std::optional<Vec2> position;
    std::optional<Vec2> anchor;
    float scale = 1;
    float rotation = 0;
    float opacity = 255;
    std::optional<float> pressedScale;
    Color3 tint;
    bool visible = true, enabled = true, bright = true, flip = false, stretch = false;
    std::optional<bool> touch;
    std::optional<bool> clip;

    std::string image, pressed, back, icon;
    std::optional<std::array<float, 4>> slice;  ///< left, top, right, bottom
    std::optional<Color4> paint;

    std::string text, font;
    float fontSize = 24;
    Color3 color;
    float outline = 0;
    Color3 outlineColor = kBlack;
    std::optional<float> alignX, alignY;  ///< 0 left or bottom, 0.5 centre, 1 right or top
    bool bold = true, wrap = false;

    float percent = 100;
    bool reversed = false;
    ScrollDirection direction = ScrollDirection::Vertical;
    std::optional<Vec2> inner;
    float gap = 0;

    std::vector<WidgetPlan> children;
};

/// The key frames of one widget. A column is empty or as long as `times`.
struct TimelineTrack {
    int tag = 0;
    Ease ease = Ease::Linear;  ///< from each key to the next
    std::vector<float> times, x, y, scale, rotation, opacity;
};

using Timeline = std::vector<TimelineTrack>;

struct LayoutPlan {
    /// A picture or bitmap font that the layout needs.
    struct Use {
        std::string file;
        int line = 0;
        bool inTheme = false;
    };

    WidgetPlan root;
    std::map<std::string, Timeline, std::less<>> timelines;
};

/// Named colours and styles, and the compiler that applies them. The loader and melquin-pack share it.
class Theme {
public:
    Theme() = default;
    static std::optional<Theme> parse(std::string_view json, std::vector<LayoutError>& errors);

    /// Null after any error. `uses`, when given, receives the files that the layout needs.
    std::optional<LayoutPlan> compile(std::string_view json, std::vector<LayoutError>& errors,
                                      std::vector<LayoutPlan::Use>* uses = nullptr) const;
    /// The plan of a widget that says nothing but its style.
    std::optional<WidgetPlan> compileStyle(std::string_view style, std::vector<LayoutError>& errors,
                                           std::vector<LayoutPlan::Use>* uses = nullptr) const;

    std::vector<std::string> styleNames() const;
    const LayoutSource* style(std::string_view name) const;
    /// "#rrggbb", "#rrggbbaa" or one of the theme's names.
    std::optional<Color4> color(std::string_view text) const;

private:
    std::map<std::string, LayoutSource, std::less<>> m_styles;
    std::map<std::string, Color4, std::less<>> m_colors;
};

}  // namespace engine
