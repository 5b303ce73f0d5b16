/*
 * Tracks each finger that is down as a Touch, and each layer that accepted it as a claim.
 * dispatch() updates the touch; begin() offers a new one to the layers in order until a swallowing
 * layer accepts it, and follow() sends later phases to claim holders alone. Handlers may remove
 * layers or change claims in the middle of this, so the loops walk copies and check again before
 * each call.
 */
#include "Input/TouchRouter.h"

#include "Scene/Layer.h"

#include <algorithm>

namespace engine {

void TouchRouter::add(Layer& layer) {
    std::erase_if(m_layers, [](const Layer* other) { return !other; });
    m_layers.emplace_back(&layer);
}

void TouchRouter::remove(Layer& layer) {
    std::erase_if(m_layers, [&](const Layer* other) { return other == &layer; });
    cancelClaims(layer);
}

bool TouchRouter::isListening(const Layer& layer) const {
    return std::ranges::any_of(m_layers, [&](const Layer* other) { return other == &layer; });
}

std::vector<Ref<Layer>> TouchRouter::listeners() const {
    struct Rank {
        Layer* layer;
        int priority;                    // the lowest of its own and those of the layers that hold it
        std::vector<uint64_t> arrivals;  // of its ancestors from the root down, then its own
    };
    std::vector<Rank> ranks;
    for (Layer* layer : m_layers) {
        if (!layer) continue;
        Rank& rank = ranks.emplace_back(Rank{layer, layer->getTouchPriority(), {}});
        for (const Node* node = layer; node; node = node->getParent()) {
            // The walk goes upwards, so inserting at the front leaves the root first.
            rank.arrivals.insert(rank.arrivals.begin(), node->m_arrival);
            if (const auto* holder = dynamic_cast<const Layer*>(node))
                rank.priority = std::min(rank.priority, holder->getTouchPriority());
        }
    }
    std::ranges::sort(ranks, [](const Rank& a, const Rank& b) {
        // The lowest priority number comes first, then the greater arrival list. A longer list
        // beats its own prefix, so a child with {1, 4, 7} goes before its parent with {1, 4}.
        return a.priority != b.priority ? a.priority < b.priority : a.arrivals > b.arrivals;
    });

    std::vector<Ref<Layer>> layers;
    layers.reserve(ranks.size());
    // The Refs keep the layers alive while handlers run.
    for (const Rank& rank : ranks) layers.emplace_back(rank.layer);
    return layers;
}

Touch* TouchRouter::findTouch(int id) {
    const auto found = std::ranges::find(m_touches, id, &Touch::id);
    return found == m_touches.end() ? nullptr : &*found;
}

std::vector<int> TouchRouter::claimsOf(const Layer& layer) const {
    std::vector<int> ids;
    for (const Claim& claim : m_claims) {
        if (claim.layer == &layer) ids.push_back(claim.touchId);
    }
    return ids;
}

bool TouchRouter::takeClaim(const Layer& layer, int id) {
    return std::erase_if(m_claims, [&](const Claim& claim) { return claim.layer == &layer && claim.touchId == id; }) >
           0;
}

void TouchRouter::cancelClaims(Layer& layer) {
    for (const int id : claimsOf(layer)) {
        const Touch* touch = findTouch(id);
        // The claim goes before the call, so a nested cancel cannot deliver it twice. The touch is
        // copied because a handler may change m_touches and leave the pointer dangling.
        if (takeClaim(layer, id) && touch) layer.onTouchCancelled(Touch(*touch));
    }
}

void TouchRouter::moveClaims(Layer& from, Layer& to) {
    for (const int id : claimsOf(from)) {
        // Drops a claim that `to` already has on this touch, so that it does not hold two.
        takeClaim(to, id);
        m_claims.push_back({&to, id});
    }
    cancelClaims(from);
}

void TouchRouter::dispatch(TouchPhase phase, int id, Vec2 location) {
    if (phase == TouchPhase::Began) {
        // The host may have lost the end of an earlier touch with this id.
        dispatch(TouchPhase::Cancelled, id, location);
        begin(Touch(m_touches.emplace_back(Touch{id, location, location, location})));
        return;
    }
    Touch* touch = findTouch(id);
    if (!touch) return;
    // The old location becomes the previous one, so a move from x = 10 to 14 has a delta() of 4.
    touch->previous = std::exchange(touch->location, location);
    follow(phase, Touch(*touch));
    if (phase == TouchPhase::Moved) return;
    // Searches by id again, as the handlers may have altered the list since findTouch().
    std::erase_if(m_touches, [id](const Touch& other) { return other.id == id; });
    std::erase_if(m_claims, [id](const Claim& claim) { return claim.touchId == id; });
}

void TouchRouter::begin(const Touch& touch) {
    for (Layer* layer : listeners()) {
        // An earlier layer's handler may have removed or hidden this one since the list was made.
        if (!isListening(*layer) || !layer->isShowing() || !layer->onTouchBegan(touch)) continue;
        m_claims.push_back({layer, touch.id});
        // A layer that removed itself in onTouchBegan() did so before this claim existed, so
        // remove() could not cancel it.
        if (!isListening(*layer)) cancelClaims(*layer);
        if (layer->swallowsTouches()) return;
    }
}

void TouchRouter::follow(TouchPhase phase, const Touch& touch) {
    for (const Claim& claim : std::vector(m_claims)) {
        const Ref<Layer> layer = claim.layer.get();
        if (!layer || claim.touchId != touch.id) continue;
        if (phase == TouchPhase::Moved) {
            // An earlier handler in this loop may have cancelled or moved the claim.
            if (std::ranges::count(claimsOf(*layer), touch.id) > 0) layer->onTouchMoved(touch);
        } else if (takeClaim(*layer, touch.id)) {
            phase == TouchPhase::Ended ? layer->onTouchEnded(touch) : layer->onTouchCancelled(touch);
        }
    }
}

void TouchRouter::cancelAll() {
    // Each dispatch erases its touch from m_touches, hence the copy.
    for (const Touch& touch : std::vector(m_touches)) dispatch(TouchPhase::Cancelled, touch.id, touch.location);
}

}  // namespace engine
