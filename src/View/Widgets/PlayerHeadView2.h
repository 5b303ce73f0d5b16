#pragma once

#include "View/Framework/GameUILayer.h"

// A player's round head picture, 100 x 100 at scale 1. It takes no touches.
class PlayerHeadView2 : public Screen<PlayerHeadView2> {
public:
    PlayerHeadView2() : Screen({.name = "PlayerHeadView2"}) {}

    // Anchored at its lower-left corner; the caller adds it.
    static PlayerHeadView2* AddPlayerHeadView2(uint32_t headCode, float scale = 1);
    void InitView(uint32_t headCode);
    Node* getHeadImage() const { return m_image; }

    void close() override {}

private:
    Weak<Node> m_image;
};
