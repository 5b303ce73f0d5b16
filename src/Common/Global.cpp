/*
 * Small lookups and sums shared by the client: direction vectors, font file names, colour tints
 * and a test for an at sign.
 */
#include "Common/Global.h"

#include <array>

Vec2 SYOffsetByDirection(_Direction direction) {
    // With the next constant this makes a vector of length 1 whose sides are as 3 to 2.
    constexpr float kX = 0.8321f;
    constexpr float kY = 0.5547f;
    constexpr std::array<Vec2, 8> kOffsets = {
        {{0, 1}, {kX, kY}, {1, 0}, {kX, -kY}, {0, -1}, {-kX, -kY}, {-1, 0}, {-kX, kY}}};
    // A value outside the table, negative ones included after the cast, counts as down.
    return kOffsets[static_cast<size_t>(direction) < kOffsets.size() ? direction : kDirectionDown];
}

const char* GNFontBMPName(NumberFont font) {
    // In the order of NumberFont, which indexes it.
    constexpr std::array kNames = {"zhs-18-zhunyuan.fnt", "zhs-20-zhunyuan.fnt", "zhs-20-shaoer.fnt",
                                   "zhs-25-shaoer.fnt",   "zhs-30-shaoer.fnt",   "zhs-25-zhunyuan.fnt",
                                   "zhs-30-zhunyuan.fnt", "dl-30-shaoer.fnt",    "zhs-100-shaoer.fnt"};
    return ENGINE_CHECK(static_cast<size_t>(font) < kNames.size()) ? kNames[font] : kNames.front();
}

Color3 ColorXColor(Color3 color, uint32_t factor) {
    const auto scale = [](uint32_t channel, uint32_t by) { return static_cast<uint8_t>(channel * by / 255); };
    // A factor of 255128000 keeps red, takes green by 128/255, so 200 becomes 100, and removes
    // blue.
    return {scale(color.r, factor / 1000000), scale(color.g, factor / 1000 % 1000), scale(color.b, factor % 1000)};
}

bool CheckStringHasAT(std::string_view text) {
    return text.find('@') != std::string_view::npos;
}
