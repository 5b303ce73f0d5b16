#pragma once

#include "Widgets/Face.h"
#include "Widgets/Widget.h"

namespace engine {

/// A container, anchored at its lower-left corner, with an optional colour and picture behind its children.
class Panel : public Widget {
public:
    explicit Panel(Size size = {});

    WidgetKind getKind() const override { return WidgetKind::Panel; }
    bool isContainer() const final { return true; }

    /// Black and fully transparent at first.
    void setBackgroundColor(Color3 color) { m_look.color = {color, m_look.color.a}; }
    uint8_t getBackgroundOpacity() const { return m_look.color.a; }
    void setBackgroundOpacity(uint8_t opacity) { m_look.color.a = opacity; }
    void setBackgroundPicture(std::string_view name, Fit fit = {.stretch = true});
    /// Child widgets are then neither drawn nor touched outside the panel.
    void setClipping(bool clips) { m_look.clips = clips; }

    Widget* hitTest(Vec2 worldPoint) override;
    void visit(Renderer& renderer, const DrawState& parent) override;

protected:
    Widget* cloneSelf() const override;
    Panel* copyLookTo(Panel* copy) const;

private:
    struct Look {
        Color4 color{kBlack, 0};
        Face face;
        Fit fit;
        bool clips = false;
    };

    Look m_look;
};

}  // namespace engine
