#pragma once

class VideoPlatform {
public:
    // The opening video, which the host picks. It answers with host_events::RemoveVideoMask.
    static void playVideo();
};

class PlayVideoView {
public:
    static void playVideo();
    static void replayVideo() {}
    static void onVideoCompletion() {}
};
