/*
 * Passes one parent node from pop-up to pop-up. An entry, once added, holds a weak link back to
 * its manager, and its showNext asks that manager to take it down and put up the entry after it.
 */
#include "View/Framework/UIChain.h"

#include "View/Framework/Layering.h"

UIChainAble::UIChainAble(Node* node, bool repeated) : m_node(node), m_repeated(repeated) {
    if (!ENGINE_CHECK(node)) return;
}

void UIChainAble::setMgr(UIChainMgr* manager) {
    if (ENGINE_CHECK(manager && !m_manager)) m_manager = manager;
}

void UIChainAble::showNext() {
    if (const Ref<UIChainMgr> manager = m_manager.get()) manager->showNext(this);
}

void UIChainMgr::addUIChainAble(UIChainAble* entry, Vec2 position) {
    if (!ENGINE_CHECK(entry && entry->getNode() && m_parent)) return;
    m_entries.push_back({entry, entry->getNode(), position});
    entry->setMgr(this);
}

void UIChainMgr::showNext(UIChainAble* current) {
    if (!ENGINE_CHECK(m_parent)) return;
    auto next = m_entries.begin();
    if (current) {
        const auto shown = std::ranges::find(m_entries, current, &Entry::link);
        if (!ENGINE_CHECK(shown != m_entries.end())) return;
        if (current->getShowRepeated()) {
            next = shown + 1 == m_entries.end() ? m_entries.begin() : shown + 1;
            // Detached before the check below, which a sole repeated entry, being its own
            // successor, would otherwise fail.
            current->getNode()->detach();
        } else {
            // Erasing drops the chain's own reference, and the entry is part of that node, so the
            // node must outlive the next two lines.
            current->getNode()->keepForFrame();
            next = m_entries.erase(shown);
            current->getNode()->removeFromParent();
        }
    }
    if (next == m_entries.end() || !ENGINE_CHECK(!next->node->getParent())) return;
    next->node->setPosition(next->position);
    m_parent->addChild(next->node.get(), kZPopup);
}
