/*
 * Turns hero qualities and add-value types into the texts and colours shown for them. The step and
 * the colour of a quality both come from BandOf, so they agree; names and attribute lines come
 * from messages numbered by type from a base id.
 */
#include "View/Widgets/HeroTexts.h"

#include "Common/Msg.h"
#include "Data/Tables/ItemRecords.h"
#include "Model/Protocol/ItemIds.h"

#include <map>

namespace {
// Each is followed by a message for every add-value type.
enum Text : uint32_t { kBonusTexts = 10039, kAttributeTexts = 10281 };

struct QualityBand {
    eHERO_QUALITY first;
    Color3 color;
};
// Must stay in rising order, since BandOf stops at the first band that starts above the quality.
constexpr QualityBand kBands[] = {
    {1, kWhite}, {2, {133, 204, 67}}, {4, {35, 210, 241}}, {7, {229, 105, 255}}, {11, {255, 217, 38}},
};
constexpr eHERO_QUALITY kBestQuality = 15;

QualityBand BandOf(eHERO_QUALITY quality) {
    // A quality out of range becomes its own band, which gives step 0 and white.
    if (!ENGINE_CHECK(quality >= 1 && quality <= kBestQuality)) return {quality, kWhite};
    size_t band = 0;
    while (band + 1 < std::size(kBands) && kBands[band + 1].first <= quality) ++band;
    // Quality 9 falls in the band that starts at 7, so its step is 2.
    return kBands[band];
}

bool IsBonus(eHERO_ADDVAL_TYPE type) {
    return ENGINE_CHECK(type >= eHERO_ADDVAL_TYPE::AllBase && type <= eHERO_ADDVAL_TYPE::Hit);
}
}  // namespace

std::string GetHeroAddPropName(eHERO_ADDVAL_TYPE type) {
    if (!IsBonus(type)) return {};
    const std::string& text = GetMSG(kBonusTexts + static_cast<uint32_t>(type));
    // A text without "+" is kept whole, as substr then runs to the end.
    return text.substr(0, text.find('+'));
}

uint32_t GetHeroQualityAdv(eHERO_QUALITY quality) {
    return quality - BandOf(quality).first;
}

Color3 GetHeroQualityColor(eHERO_QUALITY quality) {
    return BandOf(quality).color;
}

std::string AttributeLine(uint32_t type, uint32_t value) {
    return FormatMSG(kAttributeTexts + type, value);
}

std::vector<std::string> ItemAttributeLines(const _tagRES_ITEM_TYPE& item) {
    std::vector<std::string> lines;
    for (const auto& attribute : item.attributes) {
        if (attribute.type != 0) lines.push_back(AttributeLine(attribute.type, attribute.value));
    }
    return lines;
}

std::vector<std::string> SortedItemAttributeLines(const _tagRES_ITEM_TYPE& item) {
    if (ItemId::IsChest(item.id)) return {};
    std::map<uint32_t, uint32_t> values;
    // emplace keeps the first value of a type that occurs twice, and the map puts the types in
    // order.
    for (const auto& attribute : item.attributes) values.emplace(attribute.type, attribute.value);
    values.erase(static_cast<uint32_t>(eHERO_ADDVAL_TYPE::None));
    values.erase(static_cast<uint32_t>(eHERO_ADDVAL_TYPE::ExpBonus));
    std::vector<std::string> lines;
    lines.reserve(values.size());
    for (const auto& [type, value] : values) lines.push_back(AttributeLine(type, value));
    return lines;
}
