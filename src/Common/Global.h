#pragma once

#include <cstdint>
#include <string_view>

#include "Common/Engine.h"

// Clockwise from up.
enum _Direction {
    kDirectionUp,
    kDirectionUpRight,
    kDirectionRight,
    kDirectionDownRight,
    kDirectionDown,
    kDirectionDownLeft,
    kDirectionLeft,
    kDirectionUpLeft,
};

// A unit vector; the diagonals follow a 3:2 screen.
Vec2 SYOffsetByDirection(_Direction direction);

enum NumberFont {
    kFontRound18,
    kFontRound20,
    kFontPlayful20,
    kFontPlayful25,
    kFontPlayful30,
    kFontRound25,
    kFontRound30,
    kFontLogin30,
    kFontPlayful100,
};

const char* GNFontBMPName(NumberFont font);

// Tints by a factor written in decimal as RRRGGGBBB, where 255 leaves a channel as it is.
Color3 ColorXColor(Color3 color, uint32_t factor);

bool CheckStringHasAT(std::string_view text);
