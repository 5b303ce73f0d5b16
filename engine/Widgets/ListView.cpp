/*
 * Lines child widgets up in a row or column and sizes the inner panel to fit them. Adding an item
 * does this at once, while a new gap waits for the next arrange().
 */
#include "Widgets/ListView.h"

namespace engine {

void ListView::addItem(Widget* item) {
    addChild(item);
    arrange();
}

void ListView::arrange() {
    const bool horizontal = getDirection() == ScrollDirection::Horizontal;
    const auto length = [&](const Rect& box) { return horizontal ? box.width : box.height; };
    const std::vector<Widget*> items = getChildWidgets();
    // Starts one gap short because the loop adds one per item: lengths 40 and 60 with a gap of 10
    // give 110.
    float total = -m_gap;
    for (const Widget* item : items) total += length(item->getBoundingBox()) + m_gap;
    setInnerSize(horizontal ? Size{total, 0} : Size{0, total});

    // Read back, because the inner panel may have become larger than asked for.
    const Size room = getInnerSize();
    float start = 0;
    for (Widget* item : items) {
        const Rect box = item->getBoundingBox();
        const float middle = start + length(box) / 2;
        const Vec2 center = horizontal ? Vec2{middle, room.height / 2} : Vec2{room.width / 2, room.height - middle};
        // Moving by the distance between centres works for any anchor.
        item->setPosition(item->getPosition() + center - box.center());
        start += length(box) + m_gap;
    }
}

Widget* ListView::cloneSelf() const {
    auto* copy = make<ListView>(getSize());
    copy->m_gap = m_gap;
    return copyScrollingTo(copy);
}

}  // namespace engine
