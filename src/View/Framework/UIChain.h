#pragma once

#include "Common/Engine.h"
#include "Scene/Node.h"

class UIChainMgr;

// Mixed into a pop-up that takes its turn in a chain.
class UIChainAble {
public:
    // A repeated entry stays in the chain after its turn.
    UIChainAble(Node* node, bool repeated);

    bool getShowRepeated() const { return m_repeated; }
    void setShowRepeated(bool repeated) { m_repeated = repeated; }
    Node* getNode() const { return m_node; }
    void setMgr(UIChainMgr* manager);
    // Gives way to the next entry.
    void showNext();

private:
    Node* m_node;
    bool m_repeated;
    Weak<UIChainMgr> m_manager;
};

// Shows pop-ups one after the other under one parent.
class UIChainMgr : public Object {
public:
    explicit UIChainMgr(Node* parent) : m_parent(parent) {}

    Node* getUIParent() const { return m_parent; }
    void setUIParent(Node* parent) { m_parent = parent; }

    void addUIChainAble(UIChainAble* entry, Vec2 position);
    // Null shows the first entry. After a repeated last entry the first is shown again.
    void showNext(UIChainAble* current);

private:
    struct Entry {
        UIChainAble* link;
        Ref<Node> node;  // keeps `link`, which is part of it, alive
        Vec2 position;
    };

    Weak<Node> m_parent;
    std::vector<Entry> m_entries;
};
