// Which heroes may stand in which line-up.
#pragma once

#include "Model/Protocol/HeroTypes.h"

#include <vector>

class Hero;

// Why a hero that is listed cannot be picked.
enum class PickObstacle { None, Fallen, InWarTeam, UsedInMirror, OnConvoy };

// The owned heroes that the line-up offers for a position, strongest first.
std::vector<uint32_t> ListHeroesFor(TEAM_TYPE team, eHeroPostion position);
PickObstacle GetPickObstacle(TEAM_TYPE team, uint32_t heroId);
// Takes out the heroes that have fallen in the climb or are away with the convoy.
void DropUnavailableHeroes(TEAM_TYPE team);
// What is left of the hero's health in the climb, 0 to 100.
int GetClimbHealthPercent(Hero& hero);
