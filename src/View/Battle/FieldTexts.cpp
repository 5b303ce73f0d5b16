#include "View/Battle/FieldTexts.h"

#include "Scene/Stage.h"

namespace {
constexpr uint64_t kNumberFrames = 6;
constexpr uint64_t kWordFrames = 24;
constexpr Size kRoom{80, 26};
constexpr int kMostLines = 4;
}  // namespace

void FieldTexts::Show(Float_TextView::TAG_FIGHTEFFECTFONTS kind, std::string text, Vec2 at, float scale) {
    const uint64_t now = Stage::instance().getFrameCount();
    std::erase_if(m_fresh,
                  [now](const Fresh& other) { return now - other.frame > (other.word ? kWordFrames : kNumberFrames); });

    const bool word = kind == Float_TextView::kEnemyText || kind == Float_TextView::kOwnText;
    const auto inTheWay = [&](const Fresh& other) {
        const Vec2 gap = other.at - at;
        return other.word == word && std::abs(gap.x) < kRoom.width && std::abs(gap.y) < kRoom.height;
    };
    for (int line = 1; line < kMostLines && std::ranges::any_of(m_fresh, inTheWay); ++line) at.y += kRoom.height;
    m_fresh.push_back({at, word, now});
    Node* view = ShowFloatInfo(this, at, std::move(text), kind);
    if (!view) return;
    view->setScale(scale);
    view->setZOrder(word ? 1 : 0);
}
