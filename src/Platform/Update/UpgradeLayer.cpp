/*
 * Runs one background update against the login host and puts the download directory to use whether
 * the update succeeds or fails. The layer is the updater's delegate, so the result comes back
 * through onSuccess() or onError().
 */
#include "Platform/Update/UpgradeLayer.h"

#include <cstdio>

#include "Common/Engine.h"
#include "Data/ParserManager.h"
#include "Platform/PlatformHelpers.h"
#include "Platform/PlatformSettings.h"
#include "Platform/Update/PackageFiles.h"
#include "Services/Files.h"

namespace {
constexpr char kVersionPath[] = "/vq/vq-resource/";
constexpr std::chrono::seconds kConnectionTimeout{10};
constexpr float kLingerSeconds = 1.5f;
}  // namespace

UpgradeLayer* UpgradeLayer::create() {
    auto* layer = make<UpgradeLayer>();
    // The directory must be set before upgrade(), because the updater is built on first use and is
    // given the directory then.
    layer->initDownloadDir();
    layer->upgrade();
    return layer;
}

Node* UpgradeLayer::scene() {
    auto* scene = make<Node>();
    scene->addChild(create());
    return scene;
}

UpgradeLayer::~UpgradeLayer() {
    // The scheduler holds the updater for the length of a call.
    if (m_updater) m_updater->setDelegate(nullptr);
}

void UpgradeLayer::initDownloadDir() {
    m_downloadDirectory = GetFullPath("resUpDir");
    logInfo("Update download path = %s", m_downloadDirectory.c_str());
    CreateDirectories(m_downloadDirectory);
}

AsyncPackageUpdater* UpgradeLayer::getAssetManager() {
    if (!m_updater) {
        const std::string versionUrl = "http://" + PlatformSettings::LoginHttpHost() + kVersionPath;
        m_updater = makeRef<AsyncPackageUpdater>(versionUrl + "update.zip", versionUrl, m_downloadDirectory);
        m_updater->setDelegate(this);
        m_updater->setConnectionTimeout(kConnectionTimeout);
    }
    return m_updater;
}

void UpgradeLayer::reset() {
    // Needs m_downloadDirectory already set. If there is no such file, remove() just fails and the
    // result is ignored.
    std::remove((m_downloadDirectory + '/' + kTempPackageName).c_str());
    getAssetManager()->deleteVersion();
    initDownloadDir();
}

void UpgradeLayer::close() {
    removeFromParent();
}

void UpgradeLayer::onError(Error code) {
    // A failed or needless update may still leave files from an earlier one in the directory, so
    // they are used here too.
    UseDownloadedFiles();
    if (code == Error::NoNewVersion)
        close();
    else if (code != Error::Uncompress)
        CloseSoon();
}

void UpgradeLayer::onSuccess() {
    UseDownloadedFiles();
    CloseSoon();
}

void UpgradeLayer::UseDownloadedFiles() {
    // The search path comes first, so that the tables are loaded again with the downloaded files
    // in front.
    Files::instance().prependSearchPath(m_downloadDirectory);
    ParserManager::singleton()->Init();
}

void UpgradeLayer::CloseSoon() {
    scheduleOnce(kLingerSeconds, [this] { close(); });
}
