// What several hero screens show alike.
#pragma once

#include "Common/Engine.h"
#include "Model/Protocol/HeroTypes.h"

class Hero;
namespace engine {
class Label;
class Node;
}

// The name and, in its quality's colour, the advance step, centred together in their parent.
// Both labels are anchored at their left.
void ShowNameAndAdvance(Label& name, Label& advance, uint32_t heroId, eHERO_QUALITY quality);

// Whether a skill point could be spent on the hero now.
bool HasSkillToUpgrade(const Hero& hero);

// At most 100, which is also the answer when nothing is needed.
float SoulPercent(uint32_t owned, uint32_t needed);

// The light behind a result pop-up, in the middle of a panel.
void AddResultRays(Node& panel);
