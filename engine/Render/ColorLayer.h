#pragma once

#include "Scene/Layer.h"

namespace engine {

/// A layer filled with the node's own colour and opacity, so that tints and fades work on it.
class ColorLayer : public Layer {
public:
    /// As large as a new layer is: the whole view.
    explicit ColorLayer(Color4 color);
    ColorLayer(Color4 color, Size size);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

}  // namespace engine
