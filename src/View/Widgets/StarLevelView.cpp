/*
 * Shows a star level by switching pictures that the layout already holds, found by their tags,
 * instead of creating stars. The three rows share AddRow, which creates, places and fills a row,
 * and ShowRange, which sets the visibility of a whole set of pictures in one pass. A level can
 * therefore be set again at any time, up or down.
 */
#include "View/Widgets/StarLevelView.h"

#include "Model/Protocol/HeroTypes.h"
#include "View/Widgets/LightObjectView.h"

namespace {
using StarTags = std::array<int, kMaxStarLevel>;
// A star and its dark place have the same index in their two arrays: index 2 is 131 and 132.
constexpr StarTags kLargeStars{111, 121, 131, 141, 151};
constexpr StarTags kLargePlaces{112, 122, 132, 142, 152};
constexpr StarTags kSmallStars{11, 12, 13, 14, 15};
constexpr StarTags kSmallPlaces{171, 173, 175, 177, 179};
constexpr int kBackPanel = 169;
constexpr int kEffectTag = -101;

// Shows the pictures from index `first` up to, not including, `end`.
void ShowRange(const GameUILayer& row, const StarTags& tags, uint32_t first, uint32_t end) {
    // From 3 to 5 shows the fourth and fifth pictures. An `end` beyond the array shows no more
    // than there are, and one at or below `first` hides them all.
    for (uint32_t i = 0; i < tags.size(); ++i) row.SetWidgetVisible(tags[i], i >= first && i < end);
}

template <class Row, class... Args>
Row* AddRow(Node* parent, Vec2 position, Args... level) {
    Row* row = Row::CreateGameUILayer();
    if (!row) return nullptr;
    row->setAnchor({0, 0});
    row->setPosition(position);
    row->SetStarLevel(level...);
    return parent ? parent->addChild(row) : row;
}
}  // namespace

StarLevelView_1* StarLevelView_1::AddHeroStarLevelView(Node* parent, Vec2 position, uint32_t stars, float scale,
                                                       bool showBlack) {
    auto* row = AddRow<StarLevelView_1>(parent, position, stars, showBlack);
    if (row) row->setScale(scale);
    return row;
}

bool StarLevelView_1::init() {
    SetStarLevel(0, false);
    return true;
}

void StarLevelView_1::SetStarLevel(uint32_t stars, bool showBlack) {
    m_stars = stars;
    ShowRange(*this, kLargeStars, 0, stars);
    // Three stars leave dark places at indices 3 and 4. Without them the range runs from 3 to 0,
    // which is empty, so all the places hide.
    ShowRange(*this, kLargePlaces, stars, showBlack ? kMaxStarLevel : 0);
}

void StarLevelView_1::ShowEffect() {
    // The level is stored as given, so it may be 0 or above the maximum, and either would index
    // outside the array below.
    if (m_stars < 1 || m_stars > kMaxStarLevel) return;
    Widget& star = Get(kLargeStars[m_stars - 1]);
    Node* effect =
        LightObjectView::CreateLightObject(&star, "uieffect_shenjiangjinhua_xingxing", star.getLocalBox().center());
    if (effect) effect->setTag(kEffectTag);
}

StarLevelView_2* StarLevelView_2::AddHeroStarLevelView(Node* parent, Vec2 position, uint32_t stars) {
    return AddRow<StarLevelView_2>(parent, position, stars);
}

bool StarLevelView_2::init() {
    EnableBackImg(false);
    return true;
}

void StarLevelView_2::SetStarLevel(uint32_t stars) {
    ShowRange(*this, kSmallStars, 0, stars);
}

void StarLevelView_2::SetBlackStar(uint32_t places) {
    // Counted from the first place, whatever the number of gold stars.
    ShowRange(*this, kSmallPlaces, 0, places);
}

void StarLevelView_2::EnableBackImg(bool shown) {
    SetWidgetVisible(kBackPanel, shown);
}

Vec2 StarLevelView_2::getStarNextPosition(uint32_t stars) const {
    if (!ENGINE_CHECK(stars < kMaxStarLevel)) return {};
    // Indices start at 0, so after two stars the next is index 2, the third place, tag 175.
    return Get(kSmallPlaces[stars]).getPosition();
}

StarLevelView_3* StarLevelView_3::AddHeroStarLevelView(Node* parent, Vec2 position, uint32_t stars) {
    return AddRow<StarLevelView_3>(parent, position, stars);
}

void StarLevelView_3::SetStarLevel(uint32_t stars) {
    ShowRange(*this, kSmallStars, 0, stars);
}
