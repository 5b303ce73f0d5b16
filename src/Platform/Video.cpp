#include "Platform/Video.h"

#include "Platform/JNIUtil.h"

void VideoPlatform::playVideo() {
    // TODO(wiring): SoundMgr::pauseBackground
    playOpeningVideoJNI();
}

void PlayVideoView::playVideo() {
    playVideoJNI();
}
