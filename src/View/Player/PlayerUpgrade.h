/*
 * Creates, fills and shows the level-up view in one public call, ShowObject, which returns null
 * when the view cannot be made; the filling stays private.
 */
#pragma once

#include "View/Framework/GameUILayer.h"

// Shows what the role's new level has brought.
class PlayerUpgrade : public Screen<PlayerUpgrade> {
public:
    PlayerUpgrade() : Screen({.name = "PlayerUpgrade", .guideLimit = true}) {}

    static PlayerUpgrade* ShowObject(uint32_t oldLevel, uint32_t newLevel, uint32_t oldStamina, uint32_t newStamina);

private:
    void InitView(uint32_t oldLevel, uint32_t newLevel, uint32_t oldStamina, uint32_t newStamina);
    void InitColumn(int column, uint32_t level, uint32_t stamina);
    void OnTap(int tag) override;
};
