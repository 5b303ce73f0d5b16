#include "View/Battle/FieldTexts.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {
constexpr int kNumberZ = 0;
constexpr int kWordZ = 1;              // words float in front of the numbers
constexpr float kLargestScale = 1.3F;  // the floating timeline's, as the text pops up
constexpr float kGap = 2;
constexpr int kMostLines = 4;
constexpr float kSideMargin = 52;  // texts drift 42 sideways as they rise, and the field shakes by 8
constexpr float kRiseLeft = 90;    // the most that a text rises after it starts

Rect Swept(const Rect& from, const Rect& to) {
    const float left = std::min(from.x, to.x);
    const float bottom = std::min(from.y, to.y);
    return {left, bottom, std::max(from.maxX(), to.maxX()) - left, std::max(from.maxY(), to.maxY()) - bottom};
}
}  // namespace

void FieldTexts::Show(Float_TextView::TAG_FIGHTEFFECTFONTS kind, std::string text, Vec2 at, float scale) {
    Float_TextView* view = ShowFloatInfo(this, at, std::move(text), kind);
    if (!view) return;
    const bool word = kind == Float_TextView::kEnemyText || kind == Float_TextView::kOwnText;
    view->SetTextScale(scale);
    view->setZOrder(word ? kWordZ : kNumberZ);

    // The kinds start their texts at different heights; the box is where this one starts.
    const Vec2 start = at + view->GetTextStart();
    const Size size = view->GetTextSize() * kLargestScale;
    Rect box{start - size.center(), size};
    // A hero at the edge of the field keeps its texts on the screen, and a stack stops short of the top.
    float top = std::numeric_limits<float>::max();
    if (const Node* field = getParent()) {
        const float right = field->getContentSize().width - kSideMargin - size.width;
        box.x = std::max(kSideMargin, std::min(box.x, right));
        top = field->getContentSize().height - kRiseLeft;
    }
    // What the texts of its sort still rising have swept since they landed. All of a kind take one path, the
    // earlier ahead, so a text that starts above that or below their start stays clear of them as they go.
    std::vector<Rect> rising;
    for (const Ref<Node>& child : getChildren()) {
        const auto* other = dynamic_cast<const Float_TextView*>(child.get());
        if (other && other != view && other->getZOrder() == view->getZOrder() && !other->IsFading())
            rising.push_back(Swept(other->GetStartBox(kLargestScale), other->GetTextBox(kLargestScale)));
    }
    for (int line = 1; line < kMostLines; ++line) {
        const auto other = std::ranges::find_if(rising, [&](const Rect& taken) { return taken.intersects(box); });
        if (other == rising.end() || other->maxY() + kGap + box.height > top) break;
        box.y = other->maxY() + kGap;
    }
    view->setPosition(view->getPosition() + (box.center() - start));
}
