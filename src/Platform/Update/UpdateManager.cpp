/*
 * Turns a package URL into a prepared update, runs it through the package updater and records what
 * the updater reports, for the game to poll. Init() must succeed before Start(), and is accepted
 * again only after the update has succeeded or failed. Callbacks write the shared progress record
 * under the mutex, and readers take a copy under the same mutex. A package several versions ahead
 * is approached one version per run, so the caller repeats Init() and Start() to get there.
 */
#include "Platform/Update/UpdateManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include "Model/Protocol/Version.h"
#include "Platform/PlatformHelpers.h"
#include "Platform/Update/PackageFiles.h"
#include "Services/Files.h"

using namespace engine;
using State = UpdateManager::State;

namespace {

constexpr char kDownloadDirectory[] = "tmpdir";

// Held by pointer so that cleanupSingleton() can destroy the manager and a later singleton() can
// build a new one. Pointers handed out before the cleanup are then dead.
std::unique_ptr<UpdateManager>& Instance() {
    static std::unique_ptr<UpdateManager> instance;
    return instance;
}

// Finished is kept for a worker that has ended: until then the version is not stored, and the update can still fail.
UpdateStatus StatusOf(State state) {
    switch (state) {
    case State::Idle: break;
    case State::Prepared: return UpdateStatus::Ready;
    case State::Started:
    case State::Checking:
    case State::UpToDate: return UpdateStatus::Checking;
    case State::NewVersion: return UpdateStatus::NewVersionFound;
    case State::CheckError: return UpdateStatus::CheckFailed;
    case State::DownloadStarted:
    case State::Downloading: return UpdateStatus::Downloading;
    case State::DownloadEnded: return UpdateStatus::Downloaded;
    case State::DownloadError: return UpdateStatus::DownloadFailed;
    case State::UncompressStarted:
    case State::Uncompressing: return UpdateStatus::Unzipping;
    case State::UncompressEnded: return UpdateStatus::Unzipped;
    case State::UncompressError: return UpdateStatus::UnzipFailed;
    case State::Succeeded: return UpdateStatus::Finished;
    case State::Failed: return UpdateStatus::Failed;
    }
    return UpdateStatus::None;
}

// Clamps before narrowing, because a bare cast would wrap: 4294967296 would become 0 instead of
// 4294967295, and -1 becomes 0 here.
uint32_t Saturated(int64_t count) {
    return static_cast<uint32_t>(std::clamp<int64_t>(count, 0, UINT32_MAX));
}

}  // namespace

UpdateManager* UpdateManager::singleton() {
    if (!Instance()) Instance() = std::make_unique<UpdateManager>();
    return Instance().get();
}

void UpdateManager::cleanupSingleton() {
    Instance().reset();
}

bool UpdateManager::Init(const std::string& url) {
    const State state = GetUpdateStatusType();
    const size_t extension = url.rfind(".zip");
    if ((state != State::Idle && state != State::Succeeded && state != State::Failed) || extension == url.npos)
        return false;

    // The version lies between the last underscore before the extension and the extension:
    // "pack_1.0.5.zip" gives "1.0.5". Without an underscore it starts at the beginning of the URL.
    const size_t underscore = url.rfind('_', extension);
    const size_t versionStart = underscore == url.npos ? 0 : underscore + 1;
    m_updateVersion = url.substr(versionStart, extension - versionStart);

    const uint32_t installed = global::VersionString2VersionID(GetLastestVersion());
    const uint32_t offered = global::VersionString2VersionID(m_updateVersion);
    // With ID 7 installed, offers 7 and 8 are fetched as named. Offer 10 is not: the version
    // becomes that of ID 8 and replaces the one in the URL, while m_updateVersion still holds the
    // offered version.
    const bool direct = offered == installed || offered == installed + 1;
    const std::string version = direct ? m_updateVersion : global::VersionID2VersionString(installed + 1);
    m_updater.setUpdateVersion(version);
    m_updater.setPackageUrl(direct ? url : url.substr(0, versionStart) + version + ".zip");

    m_updater.setStoragePath(GetStoragePath() + kDownloadDirectory);
    // The path is read back from the updater after setStoragePath(), which gives it its trailing
    // slash.
    CreateDirectories(m_updater.getStoragePath());
    SetUncompressPath();
    m_updater.SetAssetsManagerListener(this);
    m_updater.SetUpdateStrategyType(eUPDATE_STRATEGY_TYPE::AfterCheck);

    // Prepared is set last, once the updater is configured, because Start() goes by it. Clearing
    // the error and the counts keeps an earlier run from showing through.
    const std::lock_guard lock(m_mutex);
    m_progress.state = State::Prepared;
    m_progress.unreportedError = State::Idle;
    m_progress.bytes = m_progress.entries = {};
    return true;
}

bool UpdateManager::Start() {
    if (GetUpdateStatusType() != State::Prepared) return false;
    // Started must be set before update(), which reports its check, and may even finish, before it
    // returns. Set afterwards, it would overwrite those states.
    SetState(State::Started);
    m_updater.update([this](bool succeeded) { SetState(succeeded ? State::Succeeded : State::Failed); });
    return true;
}

UpdateStatus UpdateManager::GetStatus() {
    const std::lock_guard lock(m_mutex);
    // An error state may give way to Failed before anyone polls. The saved error is handed out
    // once: DownloadError followed by Failed reads as DownloadFailed, then as Failed.
    const State error = std::exchange(m_progress.unreportedError, State::Idle);
    return StatusOf(error != State::Idle ? error : m_progress.state);
}

bool UpdateManager::GetUpdateInfo(_GAME_UPDATE_INFO& info) const {
    // One copy serves both the choice and the counts, so they belong to the same moment. In other
    // states info is left untouched.
    const Progress progress = Snapshot();
    switch (StatusOf(progress.state)) {
    case UpdateStatus::Downloading:
    case UpdateStatus::Downloaded: info = progress.bytes; return true;
    case UpdateStatus::Unzipping:
    case UpdateStatus::Unzipped: info = progress.entries; return true;
    default: return false;
    }
}

std::string UpdateManager::GetLastestVersion() const {
    const std::string installed = m_updater.getVersion();
    return installed.empty() ? GNAppVersion() : installed;
}

void UpdateManager::SetUncompressPath() {
    m_updater.setUncompressPath(GetStoragePath());
}

void UpdateManager::AddSearchPath() {
    Files::instance().prependSearchPath(m_updater.GetUncompressPath());
}

std::string UpdateManager::GetStoragePath() const {
    return Files::instance().writableDirectory();
}

bool UpdateManager::IsAppWritable() const {
    const auto probe = std::filesystem::path(Files::instance().find("Info.plist")).replace_filename("temp.txt");
    // Were the lookup to give an empty path, the probe would be a bare "temp.txt" without a
    // parent, and the answer is false without touching the working directory.
    return probe.has_parent_path() && std::ofstream(probe).is_open();
}

void UpdateManager::OnCheckUpdateStart(const std::string& currentVersion, eUPDATE_STRATEGY_TYPE strategy) {
    const std::lock_guard lock(m_mutex);
    m_progress.recordedVersion = currentVersion;
    // Under Never no OnCheckUpdateEnd() follows, so the outcome of the check is settled here.
    m_progress.state = strategy == eUPDATE_STRATEGY_TYPE::Never ? State::UpToDate : State::Checking;
}

void UpdateManager::OnCheckUpdateEnd(const std::string& currentVersion, const std::string& updateVersion) {
    const std::lock_guard lock(m_mutex);
    m_progress.newVersion = updateVersion;
    m_progress.state = currentVersion == updateVersion ? State::UpToDate : State::NewVersion;
}

void UpdateManager::OnProgressDownload(int64_t total, int64_t now) {
    const std::lock_guard lock(m_mutex);
    m_progress.bytes = {Saturated(total), Saturated(now)};
    m_progress.state = State::Downloading;
}

void UpdateManager::OnProgressUncompress(uint32_t entriesDone, uint32_t entryCount) {
    const std::lock_guard lock(m_mutex);
    // The record takes the total first, so the arguments change places. OnUncompressStart() also
    // comes through here with 0 done, which selects UncompressStarted below.
    m_progress.entries = {entryCount, entriesDone};
    m_progress.state = entriesDone == 0 ? State::UncompressStarted : State::Uncompressing;
}

void UpdateManager::SetState(State state) {
    const std::lock_guard lock(m_mutex);
    m_progress.state = state;
}

void UpdateManager::SetError(State state) {
    const std::lock_guard lock(m_mutex);
    m_progress.state = m_progress.unreportedError = state;
}

UpdateManager::Progress UpdateManager::Snapshot() const {
    const std::lock_guard lock(m_mutex);
    return m_progress;
}
