#pragma once

#include "View/Framework/RowList.h"
#include "View/Widgets/ScrollBorder.h"

// The four-wide grid of the backpack and the materials screen. `fill` and `tapped` are given an index.
template <class IconClass>
RowList<IconClass>* AddItemGrid(Widget& area, std::function<void(IconClass&, int)> fill,
                                std::function<void(int)> tapped) {
    auto fillIcon = [fill = std::move(fill), tapped = std::move(tapped)](IconClass& icon, int index) {
        constexpr float kPressedScale = 0.96F;
        fill(icon, index);
        icon.getRootPanel()->setPressedScale(kPressedScale);
        icon.OnTapped([tapped, index] { tapped(index); });
    };
    auto* grid = RowList<IconClass>::In(area, std::move(fillIcon), {.columns = 4, .gap = 15});
    AddScrollViewTopBottomBorder(*grid);
    return grid;
}
