#pragma once

#include "Common/Engine.h"
#include "Scene/Layer.h"
#include "Widgets/Panel.h"

// A layout that only plays one of its timelines: it takes no touches and has none of a screen's life cycle.
class UIAnimationView : public Layer {
public:
    UIAnimationView(std::string layout, std::string timeline)
        : m_layout(std::move(layout)), m_timeline(std::move(timeline)) {}

    // Loads the layout; false when it cannot.
    bool Init();
    // Starts the timeline. Call it before another view loads the same layout.
    void UIAnimationInit();
    // 0.9 s when the layout has no such timeline.
    float GetRunningSequenceTime() const;
    Widget* GetWidgetByTag(int tag) const { return m_root && tag != kNoTag ? m_root->findByTag(tag) : nullptr; }

    void onExit() override;

private:
    std::string m_layout;
    std::string m_timeline;
    Ref<Panel> m_root;
};
