#pragma once

#include "View/Framework/GameUILayer.h"

// The large row of the hero screens: gold stars, and dark places for the missing ones.
class StarLevelView_1 : public Screen<StarLevelView_1> {
public:
    StarLevelView_1() : Screen({.name = "StarLevelView_1"}) {}

    // All three rows are placed by their lower-left corner, and a null parent leaves them unattached.
    static StarLevelView_1* AddHeroStarLevelView(Node* parent, Vec2 position, uint32_t stars, float scale = 1,
                                                 bool showBlack = true);
    void SetStarLevel(uint32_t stars, bool showBlack = true);
    uint32_t getStarNum() const { return m_stars; }
    // A sparkle on the last gold star.
    void ShowEffect();
    void close() override {}

private:
    bool init() override;

    uint32_t m_stars = 0;
};

// The row on an item icon.
class StarLevelView_2 : public Screen<StarLevelView_2> {
public:
    StarLevelView_2() : Screen({.name = "StarLevelView_2"}) {}

    static StarLevelView_2* AddHeroStarLevelView(Node* parent, Vec2 position, uint32_t stars);
    void SetStarLevel(uint32_t stars);
    // The dark places lie on the back panel.
    void SetBlackStar(uint32_t places);
    void EnableBackImg(bool shown);
    // In this row's space: where the star after `stars` will be.
    Vec2 getStarNextPosition(uint32_t stars) const;
    void close() override {}

private:
    bool init() override;
};

// The row on a hero's head: gold stars only.
class StarLevelView_3 : public Screen<StarLevelView_3> {
public:
    StarLevelView_3() : Screen({.name = "StarLevelView_3"}) {}

    static StarLevelView_3* AddHeroStarLevelView(Node* parent, Vec2 position, uint32_t stars);
    void SetStarLevel(uint32_t stars);
    void close() override {}
};
