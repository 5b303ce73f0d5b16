#include "Platform/Update/PackageInstaller.h"

#include <cstdio>
#include <filesystem>
#include <utility>

#include "Common/Engine.h"
#include "Platform/Update/PackageFiles.h"
#include "Scene/Stage.h"
#include "Services/Settings.h"

bool PackageInstaller::CheckUrl(const std::string& url) {
    if (url.find(".zip") != std::string::npos) return true;
    logWarning("no version file url, or no package url, or the package is not a zip file");
    return false;
}

void PackageInstaller::Start(Job job, IPackageUpdateListener& listener, std::function<void(Outcome)> onEnd) {
    if (!ENGINE_CHECK(!IsRunning())) return;
    m_job = std::move(job);
    m_listener = &listener;
    m_onEnd = std::move(onEnd);

    // The two updaters share the record but not the file, so the file must be there too.
    std::error_code error;
    const bool downloaded = !m_job.version.empty() && std::filesystem::exists(PackagePath(), error) &&
                            Settings::instance().getString(kDownloadedVersionKey) == m_job.version;
    if (downloaded && !m_job.alwaysDownload) {
        OnDownloaded(Outcome::Installed);
        return;
    }
    Settings::instance().setString(kDownloadedVersionKey, "");
    RunOnWorker(&PackageInstaller::downLoad, &PackageInstaller::OnDownloaded);
}

void PackageInstaller::RunOnWorker(Step step, void (PackageInstaller::*then)(Outcome)) {
    m_worker = std::jthread([this, step, then](std::stop_token stop) {
        Stage::post([this, then, stop, outcome = (this->*step)(stop)] {
            if (stop.stop_requested()) return;  // the installer is gone
            m_worker.join();
            (this->*then)(outcome);
        });
    });
}

PackageInstaller::Outcome PackageInstaller::downLoad(std::stop_token stop) const {
    m_listener->OnDownloadStart();
    int loggedPercent = -1;
    const auto progress = [&](int64_t total, int64_t now) {
        if (total == 0) return;
        const int percent = Percent(now, total);
        if (std::exchange(loggedPercent, percent) != percent) logInfo("downloading... %d%%", percent);
        m_listener->OnProgressDownload(total, now);
    };
    const DownloadResult result = DownloadPackage(m_job.request, PackagePath(), progress, std::move(stop));
    if (result != DownloadResult::Done) {
        m_listener->OnDownloadError("error when download package");
        return result == DownloadResult::CannotCreateFile ? Outcome::CannotCreateFile : Outcome::DownloadFailed;
    }
    logInfo("succeed downloading package %s %p", m_job.request.url.c_str(), static_cast<void*>(m_listener));
    m_listener->OnDownloadEnd();
    return Outcome::Installed;
}

PackageInstaller::Outcome PackageInstaller::uncompress(std::stop_token stop) const {
    const auto progress = [this](uint32_t done, uint32_t total) {
        if (done == 0)
            m_listener->OnUncompressStart(total);
        else
            m_listener->OnProgressUncompress(done, total);
    };
    if (const auto error = UnzipPackage(PackagePath(), m_job.targetDirectory, progress, std::move(stop))) {
        m_listener->OnUncompressError(*error);
        return Outcome::UnzipFailed;
    }
    m_listener->OnUncompressEnd();
    return Outcome::Installed;
}

void PackageInstaller::OnDownloaded(Outcome outcome) {
    if (outcome != Outcome::Installed) {
        End(outcome);
        return;
    }
    Settings::instance().setString(kDownloadedVersionKey, m_job.version);
    RunOnWorker(&PackageInstaller::uncompress, &PackageInstaller::OnUnzipped);
}

void PackageInstaller::OnUnzipped(Outcome outcome) {
    if (outcome == Outcome::Installed) Settings::instance().setString(kCurrentVersionKey, m_job.version);
    Settings::instance().setString(kDownloadedVersionKey, "");
    if (std::remove(PackagePath().c_str()) != 0) logWarning("can not remove downloaded zip file");
    End(outcome);
}

void PackageInstaller::End(Outcome outcome) {
    std::exchange(m_onEnd, nullptr)(outcome);
}

std::string PackageInstaller::PackagePath() const {
    return m_job.storageDirectory + kTempPackageName;
}
