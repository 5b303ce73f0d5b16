/*
 * Hands video playback to the host through JNI, pausing background sound for the opening one.
 */
#include "Platform/Video.h"

#include "Controller/SoundMgr.h"
#include "Platform/JNIUtil.h"

void VideoPlatform::playVideo() {
    SoundMgr::singleton()->pauseBackground();
    playOpeningVideoJNI();
}

void PlayVideoView::playVideo() {
    playVideoJNI();
}
