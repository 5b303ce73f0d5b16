/*
 * Keeps a list of a scroll view's nodes with their gaps, and lays them out from the top down.
 * Rearrange drops hidden nodes, adds up the heights, sizes the content and then places each node.
 */
#include "View/Widgets/TextScrollViewContentArrange.h"

void TextScrollViewContentArrange::SetScrollView(ScrollView& view, std::span<const int> gaps, bool rearrange) {
    m_view = &view;
    m_elements.clear();
    for (Node* child : view.inner().getChildren()) {
        if (child->getTag() != kFixedTag) m_elements.push_back({child});
    }
    ENGINE_CHECK(gaps.empty() || gaps.size() == m_elements.size());
    SetGaps(gaps);
    if (rearrange) Rearrange();
}

void TextScrollViewContentArrange::SetGaps(std::span<const int> gaps) {
    for (size_t i = 0; i < std::min(gaps.size(), m_elements.size()); ++i) m_elements[i].gap = gaps[i];
}

void TextScrollViewContentArrange::AddContentElem(Node* node, int gap, bool rearrange) {
    if (!ENGINE_CHECK(node && m_view)) return;
    m_elements.push_back({m_view->addChild(node), gap});
    if (rearrange) Rearrange();
}

void TextScrollViewContentArrange::RemoveContent() {
    if (m_view) m_view->removeAllChildren();
    m_elements.clear();
}

void TextScrollViewContentArrange::Rearrange(std::span<const int> gaps) {
    if (!m_view || m_elements.empty()) return;
    // Before SetGaps, so that the new gaps are matched to the visible elements only.
    std::erase_if(m_elements, [](const Element& element) { return !element.node->isVisible(); });
    SetGaps(gaps);

    float total = 0;
    for (const auto& [node, gap] : m_elements) total += static_cast<float>(gap) + node->getContentSize().height;
    m_view->setInnerSize({m_view->getSize().width, total});

    // Gaps 10 and 5 over heights 40 and 20 total 75; from there the bottoms fall at 25 and 0.
    float bottom = m_view->getInnerSize().height;
    for (const auto& [node, gap] : m_elements) {
        bottom -= static_cast<float>(gap) + node->getContentSize().height;
        // Moves the node by the distance from its box's bottom to `bottom`, so its anchor does not
        // matter.
        node->setPositionY(node->getPosition().y + bottom - node->getBoundingBox().y);
    }
}
