#pragma once

#include "View/Framework/GameUILayer.h"

class Hero;

// A hero in the hero list: its equipment when it is owned, otherwise its soul stones.
class HeroPanelView : public Screen<HeroPanelView> {
public:
    HeroPanelView() : Screen({.name = "HeroPanelView", .type = eUITYPE::HeroPanel}) {}

    void setHeroData(uint32_t heroId);
    uint32_t getHeroId() const { return m_heroId; }
    // For a tap anywhere on the panel.
    void OnTapped(std::function<void()> listener) { m_onTapped = std::move(listener); }

private:
    void OnTap(int tag) override;
    void ShowOwned(const Hero& hero);
    void ShowUnowned();
    // Whether the slot's item can be put on now.
    bool ShowSlot(const Hero& hero, int slot);

    uint32_t m_heroId = 0;
    std::function<void()> m_onTapped;
};
