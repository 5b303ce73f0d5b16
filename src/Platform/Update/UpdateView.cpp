/*
 * Polls the update manager on each scheduled update and turns its state into a status text and a
 * progress bar. It starts a prepared update itself, then only reads. Success stops the polling,
 * calls back with the two versions and removes the view, while failure stops the polling and
 * leaves the message up.
 */
#include "Platform/Update/UpdateView.h"

#include "Common/Format.h"
#include "Data/GetMSG.h"
#include "Platform/Update/PackageFiles.h"
#include "Platform/Update/UpdateManager.h"

namespace {
enum Tag { kStatusLabel = 1, kProgressBar = 2 };
enum Text { kFailed = 10228, kDownloading = 10229, kUnzipping = 10230, kChecking = 10231 };
constexpr uint32_t kKilobyte = 1024;
}  // namespace

UpdateView::UpdateView(OnUpdated onUpdated)
    : Screen({.name = "UpdateView", .layout = "tUpdate.json"}), m_onUpdated(std::move(onUpdated)) {}

bool UpdateView::init() {
    scheduleUpdate();
    return true;
}

void UpdateView::update(float) {
    using State = UpdateManager::State;
    UpdateManager& manager = *UpdateManager::singleton();
    std::string text;
    switch (manager.GetUpdateStatusType()) {
    case State::Prepared: manager.Start(); break;
    case State::Started:
    case State::Checking:
    case State::NewVersion: text = GetMSG(kChecking); break;
    case State::DownloadStarted:
    case State::Downloading:
    case State::DownloadEnded:
        // Sizes are shown in whole kilobytes, rounded down: 1536 bytes read as 1.
        text = StringWithFormat(GetMSG(kDownloading), manager.GetDownloadedSize() / kKilobyte,
                                manager.GetDownloadedTotalSize() / kKilobyte);
        ShowProgress(manager.GetDownloadedSize(), manager.GetDownloadedTotalSize());
        break;
    case State::UncompressStarted:
    case State::Uncompressing:
        text = StringWithFormat(GetMSG(kUnzipping), manager.GetUncompressNum(), manager.GetUncompressTotalNum());
        ShowProgress(manager.GetUncompressNum(), manager.GetUncompressTotalNum());
        break;
    // Only Failed ends the polling. The error states below share its text but keep polling, since
    // the manager still moves on to Failed.
    case State::Failed: unscheduleUpdate(); [[fallthrough]];
    case State::CheckError:
    case State::DownloadError:
    case State::UncompressError: text = GetMSG(kFailed); break;
    case State::Succeeded:
        unscheduleUpdate();
        if (m_onUpdated) m_onUpdated(manager.GetRecordedVersion(), manager.GetNewVersion());
        removeFromParent();
        break;
    default: break;
    }
    SetText(kStatusLabel, std::move(text));
}

void UpdateView::ShowProgress(uint32_t done, uint32_t total) {
    // A total of 0 can't pass this test, so Percent() isn't asked to divide by it. When done
    // reaches the total, the bar keeps its last value.
    if (done < total) Get<ProgressBar>(kProgressBar).setPercent(Percent(done, total));
}
