/*
 * Loads one layout as a child and plays one named timeline of it through the shared Layouts store,
 * whose caches it purges when it leaves the scene.
 */
#include "View/Framework/UIAnimationView.h"

#include "View/Framework/GameUILayer.h"

bool UIAnimationView::Init() {
    m_root = addChild(Layouts::instance().load(m_layout));
    if (!m_root) return false;
    setContentSize(m_root->getSize());
    return true;
}

void UIAnimationView::UIAnimationInit() {
    Layouts::instance().playTimeline(m_layout, m_timeline);
}

float UIAnimationView::GetRunningSequenceTime() const {
    return GameUILayer::GetRunningSequenceTime(m_layout, m_timeline);
}

void UIAnimationView::onExit() {
    Layouts::instance().purgeCache();
    Layouts::instance().purgeTimelines();
    Layer::onExit();
}
