#pragma once

#include "Common/Engine.h"
#include "Scene/Layer.h"

// A layer that claims every touch while its touch is on, ranks the layers inside it just ahead of itself, and can clip
// its drawing to its own rectangle.
class ViewLayer : public Layer {
public:
    void setIsClipContent(bool clip) { m_clipContent = clip; }
    void setMyTouchPriority(int priority) { m_myTouchPriority = priority; }
    // Gives every layer below `node` that priority.
    static void setChildPriority(const Node& node, int priority);

    void onEnter() override;
    bool onTouchBegan(const Touch&) override { return true; }
    void visit(Renderer& renderer, const DrawState& parent) override;

private:
    bool m_clipContent = false;
    int m_myTouchPriority = 0;
};
