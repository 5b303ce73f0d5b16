/*
 * Fills a scroll view with one coloured label per escort rule as the dialog is set up, then has
 * m_arrange lay the labels out.
 */
#include "View/Escort/EscortRuleView.h"

#include "Data/ParserManager.h"
#include "View/Framework/GuiMgr.h"

namespace {
enum Tag { kCloseArea = 0, kRules = 1, kCloseButton = 2 };

constexpr int kGap = 10;
constexpr uint32_t kMostRuleIds = 256;  // the ids are a byte
constexpr Color3 kRuleColor{255, 208, 137};
}  // namespace

bool EscortRuleView::init() {
    auto& view = Get<ScrollView>(kRules);
    const auto& rules = ParserManager::singleton()->husong_rule();
    // With 300 rows only ids 0 to 255 are asked for.
    const uint32_t count = std::min<uint32_t>(rules.Size(), kMostRuleIds);
    std::vector<int> gaps;
    for (uint32_t id = 0; id < count; ++id) {
        const auto* rule = ParserManager::singleton()->Get_RES_HUSONG_RULE_Data(id);
        if (!rule) continue;
        Label* text = Layouts::instance().create<Label>("paragraph");
        if (!text) continue;
        text->setText(rule->text);
        text->setColor(kRuleColor);
        text->setTextArea({view.getContentSize().width, 0});
        text->setAnchor({0, 0.5F});
        view.addChild(text);
        // One gap goes in for each label added, so a skipped rule leaves the two in step.
        gaps.push_back(kGap);
    }
    m_arrange.SetScrollView(view, gaps);
    return true;
}

void EscortRuleView::OnTap(int tag) {
    if (tag == kCloseArea || tag == kCloseButton) GuiMgr::Close<EscortRuleView>();
}
