#pragma once

#include "Render/Blend.h"
#include "Render/Picture.h"
#include "Scene/Node.h"

namespace engine {

/// A picture in the tree, anchored at its centre. Its content size is the picture's.
class Sprite : public Node {
public:
    explicit Sprite(Picture picture = {});
    /// From a sheet frame or a file. Null, with an error line, when there is neither.
    static Sprite* create(std::string_view name);

    const Picture& getPicture() const { return m_picture; }
    void setPicture(Picture picture);

    // Flipping mirrors the picture in place; children are not affected.
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    void setBlend(Blend blend) { m_blend = blend; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Picture m_picture;
    Blend m_blend = Blend::Normal;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

}  // namespace engine
