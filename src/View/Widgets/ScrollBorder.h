#pragma once

#include "Common/Engine.h"
#include "Scene/Node.h"

namespace engine {
class ScrollView;
class TableView;
}  // namespace engine

struct ScrollBorderLook {
    std::string_view top = "ui_scroll_cover_up.png";
    std::string_view bottom = "ui_scroll_cover_down.png";
    float xOffset = 0;
    float extraWidth = 0;
};

// The shades over the top and bottom of a list. Each shows while there is more beyond its edge, and keeps itself so.
class _SCROLLBORDER : public Node {
public:
    // The list's content, in the space of its window.
    using Extent = std::function<Rect()>;

    _SCROLLBORDER(Size window, Extent content, const ScrollBorderLook& look);

    void SetScrollBorderVisible();
    bool IsTopShown() const { return m_top->isVisible(); }
    bool IsBottomShown() const { return m_bottom->isVisible(); }
    void update(float /*dt*/) override { SetScrollBorderVisible(); }

private:
    Extent m_content;
    Ref<Node> m_top;
    Ref<Node> m_bottom;
};

// The list, which may be a RowList, must have its parent and place already.
_SCROLLBORDER* AddScrollViewTopBottomBorder(TableView& list, const ScrollBorderLook& look = {});
_SCROLLBORDER* AddScrollViewTopBottomBorder(ScrollView& list, const ScrollBorderLook& look = {});
