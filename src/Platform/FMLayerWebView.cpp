#include "Platform/FMLayerWebView.h"

#include "Common/Engine.h"
#include "Platform/JNIUtil.h"
#include "Scene/Stage.h"

FMLayerWebView::~FMLayerWebView() {
    closeNoticeViewJNI();
}

void FMLayerWebView::showWeb(const Rect& area) const {
    const Stage& stage = Stage::instance();
    const float scale = stage.getViewScale();
    const Rect viewport = stage.getViewport();
    const float fromTop = stage.getDesignSize().height - area.height - area.y;
    showNoticeViewJNI(m_url, static_cast<int32_t>(area.x * scale + viewport.x),
                      static_cast<int32_t>(fromTop * scale + viewport.y), static_cast<int32_t>(area.width * scale),
                      static_cast<int32_t>(area.height * scale));
}
