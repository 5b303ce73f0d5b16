#pragma once

#include "View/Framework/GameUILayer.h"

class Hero;

// The detail screen's side panel with the hero's story, growth and properties.
class HeroDesView : public Screen<HeroDesView> {
public:
    HeroDesView() : Screen({.name = "HeroDesView"}) {}

    // Another hero's sheet starts at its top; the same hero's stays where it was scrolled to.
    void InitView(const Hero& hero);

private:
    bool init() override;

    uint32_t m_heroId = 0;
};
