#pragma once

#include "Skeleton/Armature.h"
#include "Widgets/EditBox.h"
#include "Widgets/TableView.h"
#include "Widgets/Widgets.h"

namespace testing_support {

/// "WidgetSheet.json" brought to life, with the parts that only code can add.
class WidgetSheet : public engine::TouchGroup, private engine::TableSource {
public:
    enum Tag {
        kTableHolder = 10,
        kScroll = 11,
        kPages = 20,
        kFigurePage = 21,
        kInputHolder = 23,
        kFirstDot = 24,
        kConfirm = 30,
        kList = 31,
        kFirstClaim = 320,
    };

    explicit WidgetSheet(int touchPriority = 0);

    engine::Widget* widget(int tag) const { return m_root->findByTag(tag); }

    engine::TableView* table;
    engine::PageView* pages;
    engine::EditBox* input;
    engine::Armature* figure;  ///< plays once its page shows
    std::vector<int> taps;     ///< the tags of the buttons tapped

private:
    int cellCount(engine::TableView&) override { return 50; }
    engine::Size cellSize(engine::TableView& view, int) override { return {view.getContentSize().width, 62}; }
    engine::TableCell* cellAt(engine::TableView& view, int index) override;
    void showPage();

    engine::Panel* m_root;
};

}  // namespace testing_support
