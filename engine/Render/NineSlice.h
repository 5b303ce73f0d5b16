#pragma once

#include "Render/Picture.h"
#include "Scene/Node.h"

namespace engine {

/// The widths of a picture's borders, in its pixels. All zero stands for a third of the picture on each side.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

/// Fills `area` with the picture: corners as they are, edges and middle stretched. Borders that do not fit shrink.
void drawNineSlice(Renderer& renderer, const DrawState& state, const Picture& picture, Insets insets, const Rect& area);

/// A nine-slice picture that fills its content size, at first the picture's own. Anchored at its centre.
class NineSlice : public Node {
public:
    explicit NineSlice(Picture picture = {}, Insets insets = {});
    /// From a sheet frame or a file. Null, with an error line, when there is neither.
    static NineSlice* create(std::string_view name, Insets insets = {});

    const Picture& getPicture() const { return m_picture; }
    /// Keeps the content size.
    void setPicture(Picture picture) { m_picture = std::move(picture); }
    void setInsets(Insets insets) { m_insets = insets; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Picture m_picture;
    Insets m_insets;
};

}  // namespace engine
