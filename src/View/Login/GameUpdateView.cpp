/*
 * Drives the package updater from the frame loop and shows its progress. StartUpdate resets the
 * display and begins one round, and update then polls the updater's status in each frame until it
 * finishes or fails. A finished round either starts the next, while the installed version is not
 * yet the latest, or lingers briefly and lets the launch go on. A failure stops the polling and
 * offers a retry, which begins a fresh round.
 */
#include "View/Login/GameUpdateView.h"

#include "Common/Msg.h"
#include "Platform/Update/GameUpdater.h"
#include "View/GameView.h"
#include "View/Widgets/ComnPopView.h"

namespace {
enum Tag { kBar = 101, kStatus = 102, kProgressGroup = 103 };
enum Text : uint32_t {
    kRetry = 10327,
    kChecking = 10520,
    kDownloadFailed = 10521,
    kUnzipFailed = 10522,
    kFinished = 10523,
    kDownloading = 10524,
    kUnzipping = 10525,
};

constexpr float kLingerSeconds = 2;
constexpr uint32_t kKilobyte = 1024;
}  // namespace

void GameUpdateView::onEnter() {
    GameUILayer::onEnter();
    StartUpdate();
}

void GameUpdateView::StartUpdate() {
    SetText(kStatus, "");
    Get<ProgressBar>(kBar).setPercent(0);
    SetWidgetVisible(kProgressGroup, false);
    m_failedUnzipping = false;
    // Polling starts before InitUpdate, so that OfferRetry can stop it again if that call fails.
    scheduleUpdate();
    if (!m_updater.InitUpdate(m_package)) OfferRetry();
}

void GameUpdateView::update(float) {
    SetText(kStatus, "");
    switch (const UpdateStatus status = m_updater.GetStatus()) {
    case UpdateStatus::None: break;
    case UpdateStatus::Ready: m_updater.StartUpdate(); break;
    case UpdateStatus::Checking:
    case UpdateStatus::NewVersionFound: SetText(kStatus, GetMSG(kChecking)); break;
    case UpdateStatus::Downloading:
    case UpdateStatus::Downloaded: ShowProgress(false); break;
    case UpdateStatus::Unzipping:
    case UpdateStatus::Unzipped: ShowProgress(true); break;
    case UpdateStatus::CheckFailed:
    case UpdateStatus::DownloadFailed:
    case UpdateStatus::UnzipFailed:
        // Failed doesn't say what went wrong, so the cause is kept here for OfferRetry's message.
        m_failedUnzipping = status == UpdateStatus::UnzipFailed;
        SetWidgetVisible(kProgressGroup, false);
        break;
    case UpdateStatus::Finished: OnPackageInstalled(); break;
    case UpdateStatus::Failed: OfferRetry(); break;
    }
}

void GameUpdateView::ShowProgress(bool unzipping) {
    _GAME_UPDATE_INFO info;
    m_updater.GetUpdateInfo(info);
    SetWidgetVisible(kProgressGroup, true);
    // Widened first, since 50000000 x 100 doesn't fit in 32 bits; with a total of 200000000 that
    // gives 25 percent. A total of 0 shows as 0 instead of being divided by.
    Get<ProgressBar>(kBar).setPercent(info.total == 0 ? 0
                                                      : static_cast<int>(uint64_t{info.current} * 100 / info.total));
    // Unzipping counts files, not bytes.
    SetText(kStatus, unzipping ? GetMSG(kUnzipping) + StringWithFormat("(%u/%u)", info.current, info.total)
                               : GetMSG(kDownloading) +
                                     StringWithFormat("(%ukb/%ukb)", info.current / kKilobyte, info.total / kKilobyte));
}

void GameUpdateView::OnPackageInstalled() {
    // Keeps Finished from being handled again in the frames of the linger; StartUpdate turns
    // polling back on if another package follows.
    unscheduleUpdate();
    if (m_updater.GetUpdateVersion() != m_updater.GetLatestVer()) return StartUpdate();
    SetWidgetVisible(kProgressGroup, true);
    Get<ProgressBar>(kBar).setPercent(100);
    SetText(kStatus, GetMSG(kFinished));
    scheduleOnce(kLingerSeconds, [this] {
        GameView::singleton()->OnUpdateComplete(m_updater.GetRecordVer(), m_updater.GetNewVer());
        removeFromParent();
    });
}

void GameUpdateView::OfferRetry() {
    unscheduleUpdate();
    SetWidgetVisible(kProgressGroup, false);
    ComnPopView::popOk(GetMSG(m_failedUnzipping ? kUnzipFailed : kDownloadFailed), GetMSG(kRetry),
                       {.ok = guarded(this, [this] { StartUpdate(); })});
}
