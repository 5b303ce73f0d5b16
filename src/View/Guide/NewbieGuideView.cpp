#include "View/Guide/NewbieGuideView.h"

#include "Scene/Stage.h"
#include "View/Framework/Layering.h"

bool NewbieGuideView::init() {
    setTouchGroupPriorityValue(kTouchGuideOverlay);
    return true;
}

void NewbieGuideView::onEnter() {
    GameUILayer::onEnter();
    // A finger that is down on a screen below, such as one dragging the town, ends on the overlay instead.
    TouchRouter& touches = Stage::instance().touches();
    for (Layer* layer : touches.listeners()) {
        if (layer->getTouchPriority() > kTouchGuideOverlay) touches.moveClaims(*layer, *getTouchGroup());
    }
}
