/*
 * Builds a hero's sheet as one column of elements in a scroll view: introduction and story, then
 * growths, then properties with their bonuses. InitView rebuilds the column from nothing on every
 * call and collects the gap above each element in a list parallel to the children, from which the
 * arranger places them. BonusOf works out the green figure beside a property from worn items and
 * passive skills. Words, Title and Line make the labels and rows.
 */
#include "View/Hero/HeroDesView.h"

#include "Common/Msg.h"
#include "Data/ParserManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Hero/HeroFormulas.h"
#include "View/Widgets/ScrollBorder.h"
#include "View/Widgets/TextScrollViewContentArrange.h"

namespace {
enum Tag { kScroll = 10 };
// The growth captions are consecutive messages: base property 2 uses 10003 + 2 = 10005.
enum Text : uint32_t { kIntroduction = 10001, kAttributes = 10002, kFirstGrowth = 10003 };

constexpr Color3 kIntroductionColor{255, 208, 137};
constexpr Color3 kCaptionColor{252, 194, 104};
constexpr Color3 kGrowthColor{255, 130, 60};
constexpr Color3 kBonusColor{84, 252, 26};
constexpr float kFontSize = 19;
constexpr float kTitleFontSize = 24;
// Space above an element of the sheet.
constexpr int kBelowTitle = 12;
constexpr int kBetweenParagraphs = 16;
constexpr int kBetweenSections = 20;
constexpr int kBetweenGroups = 15;  // the growths, then the properties
// Keeps the bonus within uint32_t before the cast, since converting a float that is out of range
// is undefined.
constexpr float kLargestBonus = 2e9F;
constexpr uint32_t kWordGap = 5;

using Property = eHERO_PROPERTY_TYPE;

struct PropertyRow {
    Property property;
    uint32_t caption;
    // The abilities of passive skills that raise and lower it; 0 is none.
    uint32_t raise;
    uint32_t lower;
};

// The base properties come first.
constexpr PropertyRow kRows[] = {
    {Property::Force, 10006, 16, 35},
    {Property::Magic, 10007, 17, 36},
    {Property::Skill, 10008, 18, 37},
    {Property::HP, 10009, 2, 21},
    {Property::PhysicalAttack, 10010, 3, 22},
    {Property::MagicAttack, 10011, 7, 26},
    {Property::PhysicalDefense, 10012, 4, 23},
    {Property::MagicDefense, 10013, 8, 27},
    {Property::PhysicalCrit, 10014, 5, 24},
    {Property::MagicCrit, 10015, 9, 28},
    {Property::HPRestore, 10016, 11, 30},
    {Property::AngerRestore, 10017, 12, 31},
    {Property::IgnorePhysicalDefense, 10075, 6, 25},
    {Property::IgnoreMagicDefense, 10076, 10, 29},
    {Property::HPDrain, 10077, 14, 33},
    {Property::Dodge, 10078, 13, 32},
    {Property::Treatment, 10079, 15, 34},
    {Property::ExpBonus, 10276, 0, 0},
    {Property::Hit, 10277, 40, 0},
};

// Only the flat part of the passive effect is used; the share is fetched because the call delivers
// both. Ability 0 skips the lookup and yields 0.
float PassiveFlat(const Hero& hero, uint32_t ability) {
    int32_t flat = 0;
    int32_t share = 0;
    if (ability != 0) hero.GetPassiveSkillEffectValue(static_cast<eABILITY_TYPE>(ability), flat, share);
    return static_cast<float>(flat);
}

// What equipment and passive skills add to a property.
uint32_t BonusOf(const Hero& hero, const PropertyRow& row) {
    using enum eHERO_ADDVAL_TYPE;
    const auto worn = [&](eHERO_ADDVAL_TYPE type) { return static_cast<float>(hero.GetItemAddVal(type)); };
    // Relies on the enum placing Force, Magic and Skill before the derived properties.
    const bool derived = row.property > Property::Skill;
    // For a derived property, the gain in each base property includes its raising passive. For a
    // base row that passive is left out here, because it is added as the row's own raise further
    // down.
    const auto base = [&](eHERO_ADDVAL_TYPE type, const PropertyRow& own) {
        return worn(type) + worn(AllBase) + (derived ? PassiveFlat(hero, own.raise) : 0);
    };
    // The first three rows must stay Force, Magic and Skill, as they are picked by index.
    float bonus =
        hero.GetAttributeChange(row.property, base(Force, kRows[0]), base(Magic, kRows[1]), base(Skill, kRows[2]));
    bonus = bonus + PassiveFlat(hero, row.raise) - PassiveFlat(hero, row.lower);
    // Derived properties can also be raised directly by worn items. For the base ones, worn items
    // were already counted in the lambda above.
    if (derived) bonus += worn(AddTypeFromPropertyType(row.property));
    // A net loss becomes 0, so the sheet shows no bonus for it: 30 raised and 50 lowered gives 0,
    // not -20.
    return static_cast<uint32_t>(std::clamp(bonus, 0.0F, kLargestBonus));
}

Label* Words(std::string text, Color3 color, std::string_view style = "small") {
    auto* label = Layouts::instance().create<Label>(style);
    // Without a label of that style in the layouts a plain one is used, so callers can use the
    // result without a check.
    if (!label) label = make<Label>();
    label->setFontSize(kFontSize);
    label->setText(std::move(text));
    label->setColor(color);
    return label;
}

Widget* Title(uint32_t message, Color3 color) {
    auto* band = make<ImageBox>("hero_sheet_title.png");
    // The size is set on the label that addChild hands back, replacing the one that Words gave it.
    band->addChild(Words(GetMSG(message), color))->setFontSize(kTitleFontSize);
    return band;
}

Widget* Line(float width, std::initializer_list<Label*> words) {
    auto* line = make<Panel>();
    line->setSize({width, 0});
    for (Label* word : words) line->addChild(word);
    LayoutUIPanelChildren(*line, kWordGap);
    return line;
}
}  // namespace

bool HeroDesView::init() {
    AddScrollViewTopBottomBorder(Get<ScrollView>(kScroll));
    return true;
}

void HeroDesView::InitView(const Hero& hero) {
    auto& scroll = Get<ScrollView>(kScroll);
    const float width = scroll.getSize().width;
    scroll.removeAllChildren();
    std::vector<int> gaps;
    // Everything on the sheet has to go through here: a child added without its gap would shift
    // the gaps of all that follow.
    const auto add = [&](Widget* element, int gap) {
        // Places the element by its own anchor: on a width of 400, an anchor of 0.5 gives x = 200
        // and an anchor of 0 gives 0.
        element->setPositionX(width * element->getAnchor().x);
        scroll.addChild(element);
        gaps.push_back(gap);
    };
    const auto addStory = [&](const char* text, int gap) {
        // An empty text adds neither a label nor a gap.
        if (*text == '\0') return;
        Label* story = Words(text, kWhite, "paragraph");
        story->setTextArea({width, 0});
        add(story, gap);
    };

    add(Title(kIntroduction, kIntroductionColor), 0);
    if (const auto* row = hero.GetResHero()) {
        addStory(row->introduction.c_str(), kBelowTitle);
        addStory(row->story.c_str(), kBetweenParagraphs);
    }
    add(Title(kAttributes, kCaptionColor), kBetweenSections);
    for (uint32_t i = 0; i < kBasePropertyCount; ++i) {
        const float growth = hero.GetMature(static_cast<eHERO_BASE_PROPERTY>(i));
        if (growth <= 0) continue;
        add(Line(width,
                 {Words(GetMSG(kFirstGrowth + i), kGrowthColor), Words(StringWithFormat("%.1f", growth), kWhite)}),
            i == 0 ? kBelowTitle : 0);
    }
    for (const PropertyRow& row : kRows) {
        const float value = hero.GetAttributeValue(row.property);
        const uint32_t bonus = BonusOf(hero, row);
        // A property at zero is still listed when something adds to it; it is left out when both
        // figures are zero.
        if (value <= 0 && bonus == 0) continue;
        add(Line(width, {Words(GetMSG(row.caption), kCaptionColor), Words(StringWithFormat("%1.0f", value), kWhite),
                         bonus != 0 ? Words(StringWithFormat("+%u", bonus), kBonusColor) : nullptr}),
            row.property == Property::Force ? kBetweenGroups : 0);
    }
    TextScrollViewContentArrange().SetScrollView(scroll, gaps);
    // m_heroId starts at 0, so the first hero shown also begins at the top.
    if (std::exchange(m_heroId, hero.GetID()) != hero.GetID()) scroll.scrollToTop();
}
