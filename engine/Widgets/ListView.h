#pragma once

#include "Widgets/ScrollView.h"

namespace engine {

/// A scroll view that lines its child widgets up, from the top or from the left, centred across. For a few items;
/// TableView is for many.
class ListView : public ScrollView {
public:
    using ScrollView::ScrollView;

    WidgetKind getKind() const override { return WidgetKind::List; }

    void setGap(float gap) { m_gap = gap; }
    void addItem(Widget* item);
    void arrange() override;

protected:
    Widget* cloneSelf() const override;

private:
    float m_gap = 0;
};

}  // namespace engine
