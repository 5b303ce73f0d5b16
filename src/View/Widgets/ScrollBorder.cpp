/*
 * Lays two shade pictures over the edges of a scrolling list and shows each while content reaches
 * past its edge. AddBorder makes the shades' node a sibling of the list, one step above it in
 * z-order, and gives it a closure that reads the list's present offset and inner size. The node
 * calls that closure when built and again on each update.
 */
#include "View/Widgets/ScrollBorder.h"

#include "Widgets/ImageBox.h"
#include "Widgets/ScrollView.h"
#include "Widgets/TableView.h"

namespace {
constexpr float kHeight = 48;
constexpr float kTolerance = 0.5F;

template <class List>
_SCROLLBORDER* AddBorder(List& list, const ScrollBorderLook& look) {
    if (!ENGINE_CHECK(list.getParent())) return nullptr;
    // The list is held weakly: once it is gone, the rectangle is empty and both shades hide.
    const auto content = [list = Weak<List>(&list)] {
        return list && list->isDrawn() && list->getParent() ? Rect{list->getOffset(), list->getInnerSize()} : Rect{};
    };
    auto* border = make<_SCROLLBORDER>(list.getContentSize(), content, look);
    border->setPosition(list.getBoundingBox().origin());
    return list.getParent()->addChild(border, list.getZOrder() + 1);
}
}  // namespace

_SCROLLBORDER::_SCROLLBORDER(Size window, Extent content, const ScrollBorderLook& look)
    : m_content(std::move(content)) {
    Node::setContentSize(window);
    const auto addShade = [&](std::string_view picture, float y) {
        auto* shade = addChild(make<ImageBox>(picture));
        shade->setFit({.slice = std::nullopt, .stretch = true});
        shade->setSize({window.width + look.extraWidth, kHeight});
        shade->setAnchor({0, 0});
        shade->setPosition({look.xOffset, y});
        return shade;
    };
    m_top = addShade(look.top, window.height - kHeight);
    m_bottom = addShade(look.bottom, 0);
    SetScrollBorderVisible();
    scheduleUpdate();
}

void _SCROLLBORDER::SetScrollBorderVisible() {
    const Rect content = m_content();
    // In a window 300 high, content 400 high at y -100 ends at 300, so the top shade hides and the
    // bottom one shows.
    m_top->setVisible(content.maxY() > getContentSize().height + kTolerance);
    m_bottom->setVisible(content.y < -kTolerance);
}

_SCROLLBORDER* AddScrollViewTopBottomBorder(TableView& list, const ScrollBorderLook& look) {
    return AddBorder(list, look);
}

_SCROLLBORDER* AddScrollViewTopBottomBorder(ScrollView& list, const ScrollBorderLook& look) {
    return AddBorder(list, look);
}
