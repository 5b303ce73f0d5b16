/*
 * Places pages one view width apart and settles on one of them when a drag ends. The current index
 * changes as soon as a turn starts, and the listener is called when the scrolling is done.
 */
#include "Widgets/PageView.h"

namespace engine {
namespace {
constexpr float kTurnSeconds = 0.25F;
constexpr float kTurnShare = 0.2F;      // of the width: a longer drag turns the page
constexpr float kFlickSeconds = 0.15F;  // a flick counts as if the finger had gone on this long
}  // namespace

PageView::PageView(Size size) : ScrollView(size) {
    setDirection(ScrollDirection::Horizontal);
}

void PageView::addPage(Widget* page) {
    addChild(page);
    arrange();
}

void PageView::removeAllPages() {
    removeAllWidgets();
    arrange();
    scrollTo({});
}

Widget* PageView::getPage(int index) const {
    return index >= 0 && index < getPageCount() ? getChildWidgets()[index] : nullptr;
}

void PageView::arrange() {
    int count = 0;
    for (Widget* page : getChildWidgets())
        page->setPosition(page->getPosition() + getSize().center() - offsetOf(count++) -
                          page->getBoundingBox().center());
    // After pages were removed, the index falls back to the last one, or to 0 if none is left.
    m_current = std::clamp(m_current, 0, std::max(0, count - 1));
    setInnerSize({-offsetOf(count).x, 0});
}

void PageView::scrollToPage(int index) {
    if (!getPage(index)) return;
    m_current = index;
    scroller().scrollTo(offsetOf(index), kTurnSeconds, [this] {
        // Calls a copy, so the listener may replace itself.
        if (const auto listener = m_pageListener) listener();
    });
}

void PageView::endDrag() {
    if (!scroller().isDragging()) return;
    // Positive means towards the next page. At a width of 300 the limit is 60: a pull of 30 with a
    // speed of -400 counts as 90 and turns the page.
    const float pulled = offsetOf(m_current).x - getOffset().x - scroller().velocity().x * kFlickSeconds;
    ScrollView::endDrag();
    const int turn = std::abs(pulled) < getSize().width * kTurnShare ? 0 : pulled > 0 ? 1 : -1;
    // Beyond the first or last page it scrolls back to the current one.
    scrollToPage(getPage(m_current + turn) ? m_current + turn : m_current);
}

}  // namespace engine
