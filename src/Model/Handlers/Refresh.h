#pragma once

#include <cstdint>

// The screens that many handlers refresh. Each does nothing while its screen is closed.

void RefreshTitleBar();
// The title bar's red points.
void RefreshTitleTips();
// The backpack, the sell dialog and the materials screen, after that stack has changed.
void RefreshItemScreens(uint32_t itemId);
void RefreshFightInfo();
void RefreshPlayerInfo();
// The stage map's button for elite stages.
void RefreshEliteButton();
// The hero that is selected in the hero list.
void RefreshSelectedHero();
// The skill panel of the hero detail screen. False when it is closed.
bool RefreshSkillList();
