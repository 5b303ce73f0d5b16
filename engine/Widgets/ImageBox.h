#pragma once

#include "Widgets/Face.h"
#include "Widgets/Widget.h"

namespace engine {

/// A picture, anchored at its centre. Given a size, it fits any picture into that size.
class ImageBox : public Widget {
public:
    explicit ImageBox(std::string_view picture = {}) { setPicture(picture); }

    WidgetKind getKind() const override { return WidgetKind::Image; }

    const std::string& getPictureName() const { return m_face.name(); }
    /// A sheet frame or a file; an empty name shows nothing.
    void setPicture(std::string_view name);
    void setFit(Fit fit) { m_fit = fit; }
    /// Draws as a nine-slice; the default borders are a third of the picture.
    void setSlice(Insets insets = {}) { m_fit.slice = insets; }
    /// Mirrors the picture only, not the children.
    void setFlippedX(bool flipped) { m_flipped = flipped; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    Widget* cloneSelf() const override;

private:
    Face m_face;
    Fit m_fit;
    bool m_flipped = false;
};

}  // namespace engine
