#pragma once

#include <chrono>
#include <deque>
#include <mutex>

#include "Core/Object.h"
#include "Platform/Update/PackageInstaller.h"

// Called on the main thread, at most once a frame.
class AsyncPackageUpdaterDelegate {
public:
    enum class Error { CreateFile, Network, NoNewVersion, Uncompress };

    virtual void onError(Error code) = 0;
    virtual void onProgress(int percent) = 0;
    virtual void onSuccess() = 0;

protected:
    ~AsyncPackageUpdaterDelegate() = default;
};

// Installs the package when a version text on the server differs from the installed one. Destroying the updater
// stops its worker and drops the reports that are still waiting.
class AsyncPackageUpdater final : public engine::Object, private IPackageUpdateListener {
public:
    AsyncPackageUpdater(std::string packageUrl, std::string versionFileUrl, const std::string& storagePath);

    void setDelegate(AsyncPackageUpdaterDelegate* delegate) { m_delegate = delegate; }
    // A whole transfer may take twice as long.
    void setConnectionTimeout(std::chrono::seconds timeout) { m_timeout = timeout; }

    // Blocks while it fetches the version text.
    void update();
    void deleteVersion();

private:
    using Report = std::function<void(AsyncPackageUpdaterDelegate&)>;

    void OnProgressDownload(int64_t total, int64_t now) override;
    void OnEnd(PackageInstaller::Outcome outcome);
    engine::HttpRequest Request(const std::string& url) const;
    void Queue(Report report);
    void QueueError(AsyncPackageUpdaterDelegate::Error code);
    void DeliverOne();

    const std::string m_packageUrl;
    const std::string m_versionFileUrl;
    const std::string m_storagePath;
    std::chrono::seconds m_timeout{0};
    AsyncPackageUpdaterDelegate* m_delegate = nullptr;
    int m_percent = -1;  // the worker's
    std::mutex m_mutex;
    std::deque<Report> m_reports;
    PackageInstaller m_installer;  // last, so that its worker ends before what it uses
};
