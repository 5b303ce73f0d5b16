#pragma once

#include <functional>
#include <string>
#include <thread>

#include "Platform/Update/PackageUpdateListener.h"
#include "Services/HttpTransfer.h"

// What both updaters do with a package: download it, unzip it and record its version. A worker does the slow steps;
// between them the main thread writes the settings. Destroying the installer stops the worker, and no call follows.
class PackageInstaller {
public:
    enum class Outcome { Installed, CannotCreateFile, DownloadFailed, UnzipFailed };

    struct Job {
        engine::HttpRequest request;
        std::string version;
        std::string storageDirectory;  // holds the package meanwhile; ends in a slash
        std::string targetDirectory;
        bool alwaysDownload = false;
    };

    // Logs when the URL cannot name a package.
    static bool CheckUrl(const std::string& url);

    // The listener must outlive the installer. onEnd is called on the main thread, once the worker has ended.
    void Start(Job job, IPackageUpdateListener& listener, std::function<void(Outcome)> onEnd);
    bool IsRunning() const { return m_worker.joinable(); }

private:
    using Step = Outcome (PackageInstaller::*)(std::stop_token) const;

    // Each gives Installed when nothing has gone wrong yet.
    Outcome downLoad(std::stop_token stop) const;
    Outcome uncompress(std::stop_token stop) const;

    void RunOnWorker(Step step, void (PackageInstaller::*then)(Outcome));
    void OnDownloaded(Outcome outcome);
    void OnUnzipped(Outcome outcome);
    void End(Outcome outcome);
    std::string PackagePath() const;

    Job m_job;
    IPackageUpdateListener* m_listener = nullptr;
    std::function<void(Outcome)> m_onEnd;
    std::jthread m_worker;  // last, so that it ends before what it uses
};
