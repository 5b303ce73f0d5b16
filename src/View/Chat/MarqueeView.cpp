/*
 * Slides texts one at a time through a strip that hangs on GuiMgr under a fixed tag. Both public
 * calls end in Add, which queues onto a running marquee or builds one and starts it. From then on
 * ShowNext drives itself: the action sequence on the label ends by calling it again, until the
 * queue is empty and the marquee removes itself.
 */
#include "View/Chat/MarqueeView.h"

#include "Actions/Actions.h"
#include "View/Framework/GuiMgr.h"

namespace {
enum Tag { kStrip = 2, kArea = 8 };
enum MadeInCode { kText = 103 };

constexpr float kWaitBefore = 0.2F;
constexpr float kSlideIn = 0.3F;
constexpr float kRest = 1.5F;
constexpr float kSlideOutSpeed = 400;
constexpr float kWideText = 600;
constexpr float kWideTextRest = 100;
constexpr float kFontSize = 28;
constexpr Color3 kTextColour{255, 251, 54};
}  // namespace

void MarqueeView::AddMarqueeTips(const std::string& text, uint16_t repeats, uint32_t pauseMs) {
    Add(text, repeats, pauseMs, true);
}

void MarqueeView::AddMarqueeTips(const std::string& text) {
    Add(text, 1, 0, false);
}

void MarqueeView::Add(const std::string& text, uint32_t showings, uint32_t pauseMs, bool pausing) {
    if (text.empty()) return;
    GuiMgr& manager = *GuiMgr::singleton();
    Node* tagged = manager.getChildByTag(kManagerTag);
    if (auto* running = dynamic_cast<MarqueeView*>(tagged)) {
        if (showings > 0) running->m_queue.push_back({text, showings, pauseMs});
        return;
    }
    // Some other node holds the tag; it has to go, or the next lookup could find it instead of the
    // marquee.
    if (tagged) tagged->removeFromParent();
    MarqueeView* marquee = CreateGameUILayer();
    if (!marquee) return;
    // Set only here, so a broadcast that joins a marquee begun by a notice runs without its pause.
    marquee->m_pausing = pausing;
    // A count of 0 is kept out, because the decrement in ShowNext would wrap it round to a huge
    // number.
    if (showings > 0) marquee->m_queue.push_back({text, showings, pauseMs});
    manager.addChild(marquee, kManagerZ, kManagerTag);
    marquee->ShowNext();
}

size_t MarqueeView::QueuedShowings() const {
    size_t showings = 0;
    for (const Queued& queued : m_queue) showings += queued.showings;
    return showings;
}

const Node* MarqueeView::GetLabel() const {
    return Get(kArea).getChildByTag(kText);
}

Label& MarqueeView::TextLabel() {
    Widget& area = Get(kArea);
    if (auto* label = area.getChildByTag<Label>(kText)) return *label;
    auto* label = make<Label>(std::string(), TextStyle{.font = "BDZongYi-A001.ttf", .size = kFontSize});
    label->setAnchor({0, 0});
    label->setAlignment(TextAlign::Left, TextVAlign::Center);
    label->setColor(kTextColour);
    label->setTag(kText);
    area.addChild(label);
    return *label;
}

void MarqueeView::ShowNext() {
    if (m_queue.empty()) {
        removeFromParent();
        return;
    }
    Queued& next = m_queue.front();
    const std::string text = next.text;
    const uint32_t pauseMs = next.pauseMs;
    // The text and pause are copied above because pop_front destroys the entry that next refers
    // to.
    if (--next.showings == 0) m_queue.pop_front();

    Label& label = TextLabel();
    label.stopAllActions();
    label.setText(text);
    const Size area = Get(kArea).getContentSize();
    const Size size = label.getContentSize();
    const float y = (area.height - size.height) / 2;
    label.setPosition({area.width, y});
    // A text 300 wide in an area of 500 rests at x = 100 and gets (300 + 500) / 400 = 2 seconds to
    // leave.
    const float rest = size.width >= kWideText ? kWideTextRest : (area.width - size.width) / 2;
    std::vector<Action*> steps{act::delay(kWaitBefore), act::moveTo(kSlideIn, {rest, y}), act::delay(kRest),
                               act::moveTo((size.width + area.width) / kSlideOutSpeed, {-size.width, y})};
    if (m_pausing) steps.push_back(act::delay(static_cast<float>(pauseMs) / 1000));
    steps.push_back(act::call(guarded(this, [this] { ShowNext(); })));
    label.runAction(act::sequence(std::move(steps)));
}
