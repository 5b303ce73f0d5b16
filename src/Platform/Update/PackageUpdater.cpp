/*
 * Decides whether a package is wanted and passes a job with its URL, version and two directories
 * to the installer, which reports to the listener. The setters must run before update(), which
 * reads the fields as it builds the job.
 */
#include "Platform/Update/PackageUpdater.h"

#include "Platform/Update/PackageFiles.h"
#include "Services/Files.h"
#include "Services/Settings.h"

using namespace engine;

PackageUpdater::PackageUpdater()
    : m_storagePath(Files::instance().writableDirectory()), m_uncompressPath(m_storagePath) {}

bool PackageUpdater::checkUpdate() {
    const std::string current = getVersion();
    Listener().OnCheckUpdateStart(current, m_strategy);
    if (m_strategy == eUPDATE_STRATEGY_TYPE::Never) return false;
    // The two versions are passed on without being compared: with a strategy other than Never the
    // answer is true even when they are equal.
    Listener().OnCheckUpdateEnd(current, m_updateVersion);
    return true;
}

void PackageUpdater::update(std::function<void(bool)> onEnd) {
    const bool named = PackageInstaller::CheckUrl(m_packageUrl);
    if (!named || !checkUpdate()) {
        // A URL that fails the check answers false and the listener hears nothing; a good URL
        // under Never answers true.
        onEnd(named);
        return;
    }
    PackageInstaller::Job job{{.url = m_packageUrl, .totalTimeout = std::chrono::seconds(0)},
                              m_updateVersion,
                              m_storagePath,
                              m_uncompressPath,
                              m_strategy == eUPDATE_STRATEGY_TYPE::AlwaysDownload};
    m_installer.Start(std::move(job), Listener(), [this, onEnd = std::move(onEnd)](PackageInstaller::Outcome outcome) {
        const bool installed = outcome == PackageInstaller::Outcome::Installed;
        // The search path changes before onEnd runs, so the callback can already look files up
        // through it.
        if (installed) setSearchPath();
        onEnd(installed);
    });
}

void PackageUpdater::setSearchPath() {
    Files::instance().prependSearchPath(m_storagePath);
}

std::string PackageUpdater::getVersion() const {
    return Settings::instance().getString(kCurrentVersionKey);
}

void PackageUpdater::setVersion(const std::string& version) {
    Settings::instance().setString(kCurrentVersionKey, version);
}

void PackageUpdater::setStoragePath(const std::string& path) {
    m_storagePath = WithTrailingSlash(path);
}

void PackageUpdater::setUncompressPath(const std::string& path) {
    m_uncompressPath = WithTrailingSlash(path);
}

// With no listener set, a shared one with empty methods takes the calls, so callers need no null
// check.
IPackageUpdateListener& PackageUpdater::Listener() const {
    static IPackageUpdateListener nobody;
    return m_listener ? *m_listener : nobody;
}
