#pragma once

#include "Widgets/ScrollView.h"

namespace engine {

/// Shows one of its child widgets at a time, and turns them sideways.
class PageView : public ScrollView {
public:
    explicit PageView(Size size = {});

    WidgetKind getKind() const override { return WidgetKind::Pages; }

    /// A page is usually a panel of the view's size.
    void addPage(Widget* page);
    void removeAllPages();
    int getPageCount() const { return static_cast<int>(getChildWidgets().size()); }
    /// Null when there is no such page.
    Widget* getPage(int index) const;

    /// The page that shows, or that is being turned to.
    int getCurrentPage() const { return m_current; }
    /// Does nothing when there is no such page.
    void scrollToPage(int index);
    /// Called when a turn by finger or by scrollToPage() has come to rest, even on the page it started from.
    void setPageListener(std::function<void()> listener) { m_pageListener = std::move(listener); }

    void arrange() override;
    void endDrag() override;

protected:
    Widget* cloneSelf() const override { return copyScrollingTo(make<PageView>(getSize())); }

private:
    Vec2 offsetOf(int page) const { return {-getSize().width * static_cast<float>(page), 0}; }

    int m_current = 0;
    std::function<void()> m_pageListener;
};

}  // namespace engine
