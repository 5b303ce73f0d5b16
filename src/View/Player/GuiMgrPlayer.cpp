#include "View/Framework/GuiMgr.h"

bool GuiMgr::OpenPlayerInfoView() {
    // TODO(wiring): open PlayerInfoView
    return false;
}

bool GuiMgr::OpenPlayerChangeHeadPhotoView() {
    // TODO(wiring): open PlayerChangeHeadPhotoView
    return false;
}

bool GuiMgr::OpenPlayerChangeNameView() {
    // TODO(wiring): open PlayerChangeNameView
    return false;
}

bool GuiMgr::OpenPlayerChangeSysConfigView() {
    // TODO(wiring): open PlayerChangeSysConfigView
    return false;
}
