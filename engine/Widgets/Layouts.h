#pragma once

#include "Widgets/Panel.h"

#include <memory>
#include <optional>

namespace engine {

class EditBox;

/// Makes widgets from layout files and from the styles of "theme.json". docs/layouts.md describes both.
class Layouts {
public:
    static Layouts& instance();

    /// The layout's root: a panel named "root_Panel", with tag 0 unless the file gives another.
    /// Null, with an error line, for a file that is missing or damaged.
    Panel* load(std::string_view file);

    /// A widget in a style of the theme, at (0, 0). Null, with an error line, for an unknown style or another class.
    template <class T = Widget>
    T* create(std::string_view style) {
        T* widget = dynamic_cast<T*>(createWidget(style));
        if (!widget) reportBadStyle(style);
        return widget;
    }
    /// With the picture, font and colour of a button style.
    EditBox* createEditBox(Size size, std::string_view style = "input");

    /// Starts a timeline on the newest instance of a layout, in place of any that its widgets are playing.
    /// False when the layout has no such timeline or that instance is gone.
    bool playTimeline(std::string_view file, std::string_view name);
    /// In seconds; nothing unless the layout has been loaded and has such a timeline.
    std::optional<float> timelineDuration(std::string_view file, std::string_view name) const;

    /// Forgets the parsed layout files. Widgets and timelines are not affected.
    void purgeCache();
    /// Forgets the timelines of the layouts whose newest instance is gone.
    void purgeTimelines();
    /// Forgets everything, the theme too: for when the content has changed.
    void reset();

private:
    struct State;

    Layouts();
    ~Layouts();
    Widget* createWidget(std::string_view style);
    static void reportBadStyle(std::string_view style);

    std::unique_ptr<State> m_state;
};

}  // namespace engine
