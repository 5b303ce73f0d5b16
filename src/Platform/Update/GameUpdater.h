#pragma once

#include <cstdint>
#include <string>

enum class UpdateStatus {
    None,
    Ready,
    Checking,
    NewVersionFound,
    CheckFailed,
    Downloading,
    Downloaded,
    DownloadFailed,
    Unzipping,
    Unzipped,
    UnzipFailed,
    Finished,
    Failed,
};

// Bytes during a download, entries during an unzip.
struct _GAME_UPDATE_INFO {
    uint32_t total = 0;
    uint32_t current = 0;
};

// What the update screen drives: InitUpdate, then GetStatus each frame, StartUpdate on Ready. After Finished, a
// further package is due while GetUpdateVersion differs from GetLatestVer.
class _GAME_UPDATER {
public:
    virtual ~_GAME_UPDATER() = default;

    virtual bool InitUpdate(const std::string& url) = 0;
    virtual bool StartUpdate() = 0;
    virtual void PauseUpdate() = 0;
    virtual void AbortUpdate() = 0;
    // False while there is no progress to show.
    virtual bool GetUpdateInfo(_GAME_UPDATE_INFO& info) const = 0;
    // The step that failed is reported at least once before Failed.
    virtual UpdateStatus GetStatus() = 0;
    virtual std::string GetLatestVer() const = 0;
    virtual std::string GetRecordVer() const = 0;
    virtual std::string GetNewVer() const = 0;
    virtual std::string GetUpdateVersion() const = 0;
};
