#include "View/Battle/FieldTexts.h"

#include <algorithm>

#include "Scene/Stage.h"

namespace {
constexpr uint64_t kNumberFrames = 6;
constexpr uint64_t kWordFrames = 24;
constexpr float kLargestScale = 1.3F;  // the floating timeline's, as the text pops up
constexpr float kGap = 2;
constexpr int kMostLines = 4;
constexpr float kSideMargin = 52;  // words drift 42 sideways as they rise, and the field shakes by 8
}  // namespace

void FieldTexts::Show(Float_TextView::TAG_FIGHTEFFECTFONTS kind, std::string text, Vec2 at, float scale) {
    const uint64_t now = Stage::instance().getFrameCount();
    std::erase_if(m_fresh,
                  [now](const Fresh& other) { return now - other.frame > (other.word ? kWordFrames : kNumberFrames); });

    Float_TextView* view = ShowFloatInfo(this, at, std::move(text), kind);
    if (!view) return;
    const bool word = kind == Float_TextView::kEnemyText || kind == Float_TextView::kOwnText;
    view->SetTextScale(scale);
    view->setZOrder(word ? 1 : 0);

    const Size size = view->GetTextSize() * kLargestScale;
    Rect box{at.x - size.width / 2, at.y - size.height / 2, size.width, size.height};
    // A hero at the edge of the field keeps its words on the screen.
    if (const Node* field = getParent()) {
        const float right = field->getContentSize().width - kSideMargin - size.width;
        box.x = std::max(kSideMargin, std::min(box.x, right));
    }
    const auto inTheWay = [&](const Fresh& other) { return other.word == word && other.box.intersects(box); };
    for (int line = 1; line < kMostLines; ++line) {
        const auto other = std::ranges::find_if(m_fresh, inTheWay);
        if (other == m_fresh.end()) break;
        box.y = other->box.maxY() + kGap;
    }
    view->setPosition(view->getPosition() + Vec2{box.x + size.width / 2 - at.x, box.y + size.height / 2 - at.y});
    m_fresh.push_back({box, word, now});
}
