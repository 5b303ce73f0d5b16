/*
 * Draws five element values as a filled pentagon with movable edges, corner marks and numbers, and
 * shows the icons of the related elements around it. HeroWuXingView resolves the table rows first
 * and then hands the hero's row to a HeroWuXingPolyView that it places inside itself. The chart
 * computes the five corners once, and the edges, marks, labels and filling are all laid out from
 * them.
 */
#include "View/Growth/HeroWuXingView.h"

#include "Data/ParserManager.h"
#include "Render/Polygon.h"

#include <numbers>

namespace {
enum Tag {
    kCloseArea = 1,
    kChart = 1026390,
    kFilling = 1026401,
    kOwnElement = 1026413,
    kOvercomeElement = 1026419,
    kOvercomingElement = 1026422,
};

constexpr size_t kElements = 5;
// The three tables run in parallel: index i names the edge, label and corner of the same element
// that affinities[i] and Spoke(i) refer to.
constexpr int kEdges[kElements] = {1026402, 1026404, 1026405, 1026406, 1026407};
constexpr int kValues[kElements] = {1026423, 1026426, 1026427, 1026428, 1026429};
constexpr int kVertices[kElements] = {1026430, 1026432, 1026433, 1026434, 1026435};

constexpr float kRadius = 120;  // of a value of 100
constexpr Vec2 kCenterOffset{0, -15};
constexpr Color4 kFill{0, 0, 0, 128};
constexpr float kValueStandOff = 0.85F;  // from its vertex, in sizes of the label
constexpr float kDegree = std::numbers::pi_v<float> / 180;

// The first element stands at the top, and the others follow clockwise.
Vec2 Spoke(size_t element) {
    constexpr float kTop = 90;
    constexpr float kTurn = 360.0F / kElements;
    // Element 0 stands at 90 degrees, element 1 at 18 and element 2 at -54.
    const float angle = (kTop - kTurn * static_cast<float>(element)) * kDegree;
    return {std::cos(angle), std::sin(angle)};
}

// The clockwise turn, from 0 to 360, that points the x axis along `direction`.
float RotationAlong(Vec2 direction) {
    // atan2 counts anticlockwise from -180 to 180, hence the subtraction; fmod brings the result
    // back under 360. A direction straight up is 90 degrees there and becomes 270 here.
    return std::fmod(360 - std::atan2(direction.y, direction.x) / kDegree, 360.0F);
}
}  // namespace

void HeroWuXingPolyView::InitView(const _tagRES_WUXING_HERO& hero) {
    std::vector<Vec2> vertices;
    for (size_t i = 0; i < kElements; ++i) {
        const float share = static_cast<float>(hero.affinities[i]) / 100;
        // A value of 50 puts the corner 60 from the chart's centre, half of kRadius.
        vertices.push_back(getContentSize().center() + kCenterOffset + Spoke(i) * kRadius * share);
    }
    for (size_t i = 0; i < kElements; ++i) {
        // The remainder closes the ring: the edge of element 4 ends at the corner of element 0.
        const Vec2 next = vertices[(i + 1) % kElements];
        Widget& edge = Get(kEdges[i]);
        // The edge is stretched to the gap between two corners with its thickness kept, then
        // placed at the next corner and turned to point back at this one.
        edge.setSize({(vertices[i] - next).length(), edge.getSize().height});
        edge.setRotation(RotationAlong(vertices[i] - next));
        edge.setPosition(next);
        Get(kVertices[i]).setPosition(vertices[i]);
        SetNumber(kValues[i], hero.affinities[i]);
        // Shifting the anchor against the spoke pushes the label outwards. For the top element the
        // anchor drops 0.85 of the label's height below its centre, so the label rises above the
        // corner.
        Get(kValues[i]).setAnchor(kAnchorCenter - Spoke(i) * kValueStandOff);
        Get(kValues[i]).setPosition(vertices[i]);
    }
    // The old filling goes first, or a second call would stack another polygon on it. The corners
    // are moved out last, after the loop has finished reading them.
    Get(kFilling).removeAllNodes();
    Get(kFilling).addNode(make<Polygon>(kFill))->setPoints(std::move(vertices));
}

void HeroWuXingView::InitView(uint32_t heroId) {
    const ParserManager* tables = ParserManager::singleton();
    const auto* hero = tables->Get_RES_WUXING_HERO_Data(heroId);
    const auto* own = hero ? tables->Get_RES_WUXING_TYPE_Data(hero->element) : nullptr;
    // All rows are found before the first picture is set, so a gap in the tables cannot leave the
    // view half filled.
    if (!own) return;
    const auto* overcome = tables->Get_RES_WUXING_TYPE_Data(own->overcomes);
    const auto* overcoming = tables->Get_RES_WUXING_TYPE_Data(own->overcomeBy);
    if (!overcome || !overcoming) return;

    SetPicture(kOwnElement, own->icon.c_str());
    SetPicture(kOvercomeElement, overcome->icon.c_str());
    SetPicture(kOvercomingElement, overcoming->icon.c_str());
    if (HeroWuXingPolyView* chart = Place(kChart, HeroWuXingPolyView::CreateGameUILayer())) chart->InitView(*hero);
}

void HeroWuXingView::OnTap(int tag) {
    if (tag == kCloseArea) CloseWithStyle();
}
