/*
 * Floats a number or a word over the field and removes it once its movement ends. The kind picks a
 * layout and a font from one table; InitView hangs the label on the layout's carrier and starts
 * the timeline, which moves the carrier and the label with it. Until InitView has run, the size
 * and fade queries treat the view as having no text. ShowFloatInfo does the whole set-up, and
 * ShowFloatInfosInTurn spaces several such calls within one action sequence.
 */
#include "View/Battle/Float_TextView.h"

#include "Actions/Actions.h"

#include "View/Framework/GuiMgr.h"

namespace {
enum Tag { kCarrier = 12 };
constexpr uint8_t kHalfOpaque = 128;

struct Look {
    const char* layout;
    const char* font;
};

// Rows follow the order of TAG_FIGHTEFFECTFONTS, which starts at 1: kHeal is 3, so it reads index
// 2, Text_Heal.json. A new kind needs its row at the matching place.
constexpr Look kLooks[] = {
    {"Text_Dam1.json", "CYJC_float_1.fnt"},       {"Text_Dam2.json", "CYJC_float_2.fnt"},
    {"Text_Heal.json", "CYJC_float_3.fnt"},       {"Text_Buff1.json", "FZZY_float_4.fnt"},
    {"Text_Buff2.json", "FZZY_float_5.fnt"},      {"Text_AddEquip.json", "fzzy-30.fnt"},
    {"Text_DamShield1.json", "FZZY_float_4.fnt"}, {"Text_DamShield2.json", "FZZY_float_5.fnt"},
};
}  // namespace

Float_TextView::Float_TextView(std::string_view layout)
    : Screen({.name = "Float_TextView", .type = eUITYPE::FloatText, .layout = std::string(layout), .silent = true}) {}

const char* Float_TextView::GetJsonName(TAG_FIGHTEFFECTFONTS kind) {
    return kLooks[kind - kOwnDamage].layout;
}

const char* Float_TextView::GetFontName(TAG_FIGHTEFFECTFONTS kind) {
    return kLooks[kind - kOwnDamage].font;
}

void Float_TextView::InitView(TAG_FIGHTEFFECTFONTS kind, std::string text, std::string_view timeline,
                              std::string_view font) {
    getTouchGroup()->setTouchEnabled(false);
    Widget& carrier = Get(kCarrier);
    m_text = carrier.addChild(make<BitmapLabel>(std::move(text), font.empty() ? GetFontName(kind) : font));
    // Must be read before the timeline starts, since m_start is the shift from this resting place
    // to the first frame.
    const Vec2 rest = carrier.getPosition();
    if (!Layouts::instance().playTimeline(getFileName(), timeline))
        logError("JsonName:%s,ActionName:%s", getFileName().c_str(), std::string(timeline).c_str());
    m_start = carrier.getPosition() - rest;  // the timeline poses its first frame at once
    scheduleOnce(GetRunningSequenceTime(getFileName(), timeline), [this] { removeFromParent(); });
}

Size Float_TextView::GetTextSize() const {
    return m_text ? m_text->getContentSize() * m_text->getScaleX() : Size{};
}

float Float_TextView::GetTextScale() const {
    return m_text ? m_text->getScaleX() : 1;
}

// Only the centre follows the moving label. The size comes from largestScale, so the box does not
// grow and shrink with the timeline.
Rect Float_TextView::GetTextBox(float largestScale) const {
    if (!m_text || !getParent()) return {};
    const Size size = GetTextSize() * largestScale;
    const Vec2 center = getParent()->toLocal(m_text->getWorldBox().center());
    return {center - size.center(), size};
}

Rect Float_TextView::GetStartBox(float largestScale) const {
    const Size size = GetTextSize() * largestScale;
    // With the view at (100, 200), a 60 by 40 layout and m_start (0, 10), the centre is (130,
    // 230); a 40 by 20 text at largestScale 1.5 then gives a 60 by 30 box from (100, 215).
    return {getPosition() + getContentSize().center() + m_start - size.center(), size};
}

bool Float_TextView::IsFading() const {
    return !m_text || m_text->getParent()->getOpacity() < kHalfOpaque;
}

void Float_TextView::SetTextScale(float scale) {
    if (m_text) m_text->setScale(scale);
}

Float_TextView* ShowFloatInfo(Node* parent, Vec2 position, std::string text, Float_TextView::TAG_FIGHTEFFECTFONTS kind,
                              std::string_view font) {
    auto* view = Float_TextView::CreateGameUILayer(Float_TextView::GetJsonName(kind));
    if (!view) return nullptr;
    view->InitView(kind, std::move(text), "Animation1", font);
    // The caller names the middle of the view, while a node is placed by its corner.
    view->setPosition(position - view->getContentSize().center());
    return (parent ? parent : GuiMgr::singleton())->addChild(view);
}

void ShowFloatInfosInTurn(Node& owner, Node& anchor, std::vector<std::string> texts,
                          Float_TextView::TAG_FIGHTEFFECTFONTS kind, float gap) {
    std::vector<Action*> steps;
    // Testing before the decrement keeps the unsigned index in range, even for an empty list.
    // Texts A, B, C with a gap of 0.5 show C at 0, B at 0.5 and A at 1 second.
    for (size_t i = texts.size(); i-- > 0;) {
        if (!steps.empty()) steps.push_back(act::delay(gap));
        steps.push_back(act::call([anchor = &anchor, text = std::move(texts[i]), kind] {
            ShowFloatInfo(anchor, {0, 0}, text, kind);
        }));
    }
    if (!steps.empty()) owner.runAction(act::sequence(std::move(steps)));
}
