#pragma once

#include "View/Battle/Float_TextView.h"

// The numbers and words that float over a battle. One that would cover a fresh one starts above it.
class FieldTexts final : public Node {
public:
    void Show(Float_TextView::TAG_FIGHTEFFECTFONTS kind, std::string text, Vec2 at, float scale = 1);

private:
    struct Fresh {
        Rect box;   // at its largest
        bool word;  // words float above the numbers and in front of them
        uint64_t frame;
    };

    std::vector<Fresh> m_fresh;
};
