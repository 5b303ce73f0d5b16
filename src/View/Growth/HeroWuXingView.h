#pragma once

#include "View/Framework/GameUILayer.h"

struct _tagRES_WUXING_HERO;

// The pentagon of a hero's five element values, from the top and clockwise.
class HeroWuXingPolyView : public Screen<HeroWuXingPolyView> {
public:
    HeroWuXingPolyView() : Screen({.name = "HeroWuXingPolyView"}) {}

    void InitView(const _tagRES_WUXING_HERO& hero);
    void close() override {}
};

// A hero's element, the one it overcomes and the one that overcomes it, beside that chart. Any tap closes it.
class HeroWuXingView : public Screen<HeroWuXingView> {
public:
    HeroWuXingView() : Screen({.name = "HeroWuXingView", .openStyle = UIStyle::Popup}) {}

    // Stays empty when the tables lack the hero or one of the three elements.
    void InitView(uint32_t heroId);

private:
    void OnTap(int tag) override;
};
