#pragma once

#include "Widgets/Face.h"
#include "Widgets/Widget.h"

namespace engine {

/// A loading bar, anchored at its centre and full at first.
class ProgressBar : public Widget {
public:
    explicit ProgressBar(std::string_view picture = {}) { setPicture(picture); }

    WidgetKind getKind() const override { return WidgetKind::Bar; }

    int getPercent() const { return m_look.percent; }
    /// Clamped to 0..100.
    void setPercent(int percent) { m_look.percent = std::clamp(percent, 0, 100); }
    /// Fills from the right.
    void setReversed(bool reversed) { m_look.reversed = reversed; }

    /// The filling, which is cut off at the percentage.
    void setPicture(std::string_view name);
    void setSlice(Insets insets = {}) { m_look.fit.slice = insets; }
    /// The groove behind the filling, which then keeps a small margin to the bar's edges.
    void setTrackPicture(std::string_view name) { m_look.track.load(name); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    Widget* cloneSelf() const override;

private:
    struct Look {
        Face filling, track;
        Fit fit{.stretch = true};
        int percent = 100;
        bool reversed = false;
    };

    Look m_look;
};

}  // namespace engine
