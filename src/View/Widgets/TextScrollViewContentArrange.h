#pragma once

#include "Common/Engine.h"
#include "Widgets/ScrollView.h"

#include <span>

// Stacks nodes one under another in a scroll view, each below a gap of its own, and sizes the content to them.
class TextScrollViewContentArrange {
public:
    // A child with this tag stays where it is.
    static constexpr int kFixedTag = -999;

    // The view's children become the elements. `gaps`, when given, has one for each.
    void SetScrollView(ScrollView& view, std::span<const int> gaps = {}, bool rearrange = true);
    void AddContentElem(Node* node, int gap, bool rearrange = true);
    void RemoveContent();
    // Hidden elements leave the stack for good.
    void Rearrange(std::span<const int> gaps = {});

private:
    struct Element {
        Ref<Node> node;
        int gap = 0;
    };

    void SetGaps(std::span<const int> gaps);

    Weak<ScrollView> m_view;
    std::vector<Element> m_elements;
};
