#pragma once

#include "Platform/Update/AsyncPackageUpdater.h"
#include "Scene/Layer.h"

// An invisible child of the launch screen that installs "update.zip" in the background, then removes itself.
class UpgradeLayer final : public engine::Layer, public AsyncPackageUpdaterDelegate {
public:
    // Asks the server for its version at once, which blocks.
    static UpgradeLayer* create();
    static engine::Node* scene();
    ~UpgradeLayer() override;

    AsyncPackageUpdater* getAssetManager();
    void upgrade() { getAssetManager()->update(); }
    // Forgets the downloaded package and the installed version.
    void reset();
    void close();

    void onError(Error code) override;
    void onProgress(int) override {}
    void onSuccess() override;

private:
    void initDownloadDir();
    void UseDownloadedFiles();
    void CloseSoon();

    std::string m_downloadDirectory;
    engine::Ref<AsyncPackageUpdater> m_updater;
};
