#pragma once

#include "View/Battle/Float_TextView.h"

// The numbers and words that float over a battle. One that would cover another of its sort still rising starts
// above it; words float in front of the numbers.
class FieldTexts final : public Node {
public:
    void Show(Float_TextView::TAG_FIGHTEFFECTFONTS kind, std::string text, Vec2 at, float scale = 1);
};
