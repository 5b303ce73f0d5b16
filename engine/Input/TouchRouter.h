#pragma once

#include "Core/Object.h"
#include "Input/Touch.h"

#include <vector>

namespace engine {

class Layer;

/// Hands touches to the listening layers. Layers may come and go, and touches be injected, inside any call-back.
class TouchRouter {
public:
    void dispatch(TouchPhase phase, int id, Vec2 location);
    /// Cancels every touch in progress, as when the app loses the screen.
    void cancelAll();

    /// The ids of the touches that a layer has claimed.
    std::vector<int> claimsOf(const Layer& layer) const;
    /// The touches that `from` has claimed are cancelled there and go on at `to`.
    void moveClaims(Layer& from, Layer& to);

    /// In the order in which they are asked.
    std::vector<Ref<Layer>> listeners() const;

private:
    friend class Layer;

    struct Claim {
        Weak<Layer> layer;
        int touchId = 0;
    };

    void add(Layer& layer);
    void remove(Layer& layer);
    bool isListening(const Layer& layer) const;
    Touch* findTouch(int id);
    bool takeClaim(const Layer& layer, int id);
    void cancelClaims(Layer& layer);
    void begin(const Touch& touch);
    void follow(TouchPhase phase, const Touch& touch);

    std::vector<Weak<Layer>> m_layers;
    std::vector<Claim> m_claims;
    std::vector<Touch> m_touches;
};

}  // namespace engine
