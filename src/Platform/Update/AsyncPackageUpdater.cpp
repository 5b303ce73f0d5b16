#include "Platform/Update/AsyncPackageUpdater.h"

#include <utility>

#include "Common/Engine.h"
#include "Platform/Update/PackageFiles.h"
#include "Scene/Stage.h"
#include "Services/Files.h"
#include "Services/Settings.h"

using Error = AsyncPackageUpdaterDelegate::Error;
using Outcome = PackageInstaller::Outcome;

AsyncPackageUpdater::AsyncPackageUpdater(std::string packageUrl, std::string versionFileUrl,
                                         const std::string& storagePath)
    : m_packageUrl(std::move(packageUrl)), m_versionFileUrl(std::move(versionFileUrl)),
      m_storagePath(WithTrailingSlash(storagePath)) {
    Stage::instance().scheduler().everyFrame(this, [this](float) { DeliverOne(); });
}

void AsyncPackageUpdater::update() {
    if (m_installer.IsRunning() || !PackageInstaller::CheckUrl(m_versionFileUrl.empty() ? "" : m_packageUrl)) return;

    const HttpResponse version = httpFetch(Request(m_versionFileUrl));
    if (!isHttpSuccess(version.status)) {
        QueueError(Error::Network);
    } else if (version.body == Settings::instance().getString(kCurrentVersionKey)) {
        Files::instance().prependSearchPath(m_storagePath);
        QueueError(Error::NoNewVersion);
    } else {
        m_percent = -1;
        m_installer.Start({Request(m_packageUrl), version.body, m_storagePath, m_storagePath}, *this,
                          [this](Outcome outcome) { OnEnd(outcome); });
    }
}

void AsyncPackageUpdater::deleteVersion() {
    Settings::instance().setString(kCurrentVersionKey, "");
}

void AsyncPackageUpdater::OnProgressDownload(int64_t total, int64_t now) {
    const int percent = Percent(now, total);
    if (std::exchange(m_percent, percent) != percent)
        Queue([percent](auto& delegate) { delegate.onProgress(percent); });
}

void AsyncPackageUpdater::OnEnd(Outcome outcome) {
    switch (outcome) {
    case Outcome::CannotCreateFile: QueueError(Error::CreateFile); break;
    case Outcome::DownloadFailed: QueueError(Error::Network); break;
    case Outcome::UnzipFailed: QueueError(Error::Uncompress); break;
    case Outcome::Installed:
        Files::instance().prependSearchPath(m_storagePath);
        Queue([](auto& delegate) { delegate.onSuccess(); });
    }
}

HttpRequest AsyncPackageUpdater::Request(const std::string& url) const {
    return {.url = url, .connectTimeout = m_timeout, .totalTimeout = 2 * m_timeout};
}

void AsyncPackageUpdater::Queue(Report report) {
    const std::lock_guard lock(m_mutex);
    m_reports.push_back(std::move(report));
}

void AsyncPackageUpdater::QueueError(Error code) {
    Queue([code](auto& delegate) { delegate.onError(code); });
}

void AsyncPackageUpdater::DeliverOne() {
    std::unique_lock lock(m_mutex);
    if (m_reports.empty()) return;
    const Report report = std::move(m_reports.front());
    m_reports.pop_front();
    lock.unlock();
    if (m_delegate) report(*m_delegate);
}
