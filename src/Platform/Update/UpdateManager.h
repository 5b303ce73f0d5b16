#pragma once

#include <mutex>
#include <string>

#include "Platform/Update/GameUpdater.h"
#include "Platform/Update/PackageUpdater.h"

// Installs the resource packages that the login server names, one version at a time, on a worker thread.
class UpdateManager final : public IPackageUpdateListener, public _GAME_UPDATER {
public:
    enum class State {
        Idle,
        Prepared,
        Started,
        Succeeded,
        Failed,
        Checking,
        CheckError,
        NewVersion,
        DownloadStarted,
        DownloadError,
        Downloading,
        DownloadEnded,
        UncompressStarted,
        UncompressError,
        Uncompressing,
        UpToDate = 16,
        UncompressEnded,
    };

    static UpdateManager* singleton();
    // Stops a running update and waits for its worker.
    static void cleanupSingleton();

    bool InitUpdate(const std::string& url) override { return Init(url); }
    bool StartUpdate() override { return Start(); }
    void PauseUpdate() override {}
    void AbortUpdate() override {}
    bool GetUpdateInfo(_GAME_UPDATE_INFO& info) const override;
    UpdateStatus GetStatus() override;
    std::string GetLatestVer() const override { return GetLastestVersion(); }
    std::string GetRecordVer() const override { return GetRecordedVersion(); }
    std::string GetNewVer() const override { return GetNewVersion(); }
    std::string GetUpdateVersion() const override { return m_updateVersion; }

    // Refused while an update is prepared or running, and for a URL without ".zip".
    bool Init(const std::string& url);
    bool Start();

    PackageUpdater* GetAssetsManager() { return &m_updater; }
    // The installed resource version, else the application's.
    std::string GetLastestVersion() const;
    void SetLastestVersion(const std::string& version) { m_updater.setVersion(version); }
    void SetUncompressPath();
    // Puts the installed resources first in the search paths.
    void AddSearchPath();
    std::string GetStoragePath() const;
    bool IsAppWritable() const;

    State GetUpdateStatusType() const { return Snapshot().state; }
    uint32_t GetDownloadedSize() const { return Snapshot().bytes.current; }
    uint32_t GetDownloadedTotalSize() const { return Snapshot().bytes.total; }
    uint32_t GetUncompressNum() const { return Snapshot().entries.current; }
    uint32_t GetUncompressTotalNum() const { return Snapshot().entries.total; }
    std::string GetRecordedVersion() const { return Snapshot().recordedVersion; }
    std::string GetNewVersion() const { return Snapshot().newVersion; }

private:
    // All that the worker writes and the main thread reads.
    struct Progress {
        State state = State::Idle;
        State unreportedError = State::Idle;
        _GAME_UPDATE_INFO bytes;
        _GAME_UPDATE_INFO entries;
        std::string recordedVersion;
        std::string newVersion;
    };

    void OnCheckUpdateStart(const std::string& currentVersion, eUPDATE_STRATEGY_TYPE strategy) override;
    void OnCheckUpdateError(const std::string&) override { SetError(State::CheckError); }
    void OnCheckUpdateEnd(const std::string& currentVersion, const std::string& updateVersion) override;
    void OnDownloadStart() override { SetState(State::DownloadStarted); }
    void OnDownloadError(const std::string&) override { SetError(State::DownloadError); }
    void OnProgressDownload(int64_t total, int64_t now) override;
    void OnDownloadEnd() override { SetState(State::DownloadEnded); }
    void OnUncompressStart(uint32_t entryCount) override { OnProgressUncompress(0, entryCount); }
    void OnUncompressError(const std::string&) override { SetError(State::UncompressError); }
    void OnProgressUncompress(uint32_t entriesDone, uint32_t entryCount) override;
    void OnUncompressEnd() override { SetState(State::UncompressEnded); }

    void SetState(State state);
    void SetError(State state);
    Progress Snapshot() const;

    std::string m_updateVersion;  // of the URL, which may be several packages ahead
    mutable std::mutex m_mutex;
    Progress m_progress;
    PackageUpdater m_updater;  // last, so that its worker ends before what it uses
};
