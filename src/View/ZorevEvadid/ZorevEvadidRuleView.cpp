/*
 * Shows the climb's rules in a scrolling popup: init fills three labels from the rule table,
 * arranges them and goes to the top.
 */
#include "View/ZorevEvadid/ZorevEvadidRuleView.h"

#include "Data/ParserManager.h"
#include "View/Framework/GuiMgr.h"
#include "View/ZorevEvadid/RuleTexts.h"

namespace {
enum Tag { kRoot = 0, kScroll = 1, kClose = 2, kFirstRule = 11, kSecondRule = 12, kThirdRule = 13 };
constexpr int kGaps[] = {10, 15, 15, 15};
}  // namespace

ZorevEvadidRuleView* ZorevEvadidRuleView::Open() {
    return GuiMgr::Open<ZorevEvadidRuleView>();
}

bool ZorevEvadidRuleView::init() {
    auto& scroll = Get<ScrollView>(kScroll);
    scroll.setClipping(true);
    std::vector<Label*> labels{&Get<Label>(kFirstRule), &Get<Label>(kSecondRule), &Get<Label>(kThirdRule)};
    LoadTextDesc(labels, ParserManager::singleton()->noisy_welkin_rule());
    // The gaps are cut to the number of children, so the scroll view may hold four at most.
    m_arrange.SetScrollView(scroll, std::span(kGaps).first(scroll.getChildWidgets().size()));
    scroll.scrollToTop();
    return true;
}

void ZorevEvadidRuleView::OnTap(int tag) {
    if (tag == kRoot || tag == kClose) removeFromParent();
}
