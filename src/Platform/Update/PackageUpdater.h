#pragma once

#include "Platform/Update/PackageInstaller.h"

// Downloads and installs one resource package. Main thread only.
class PackageUpdater {
public:
    PackageUpdater();

    bool checkUpdate();
    // Ends by calling back, perhaps at once: with true when the package is installed, or none was wanted.
    void update(std::function<void(bool)> onEnd);
    // Puts the storage path first in the search paths.
    void setSearchPath();

    // The installed resource version; empty when there is none.
    std::string getVersion() const;
    void setVersion(const std::string& version);
    void deleteVersion() { setVersion(""); }

    void setUpdateVersion(std::string version) { m_updateVersion = std::move(version); }
    void setPackageUrl(std::string url) { m_packageUrl = std::move(url); }
    const std::string& getPackageUrl() const { return m_packageUrl; }
    void setStoragePath(const std::string& path);
    const std::string& getStoragePath() const { return m_storagePath; }
    void setUncompressPath(const std::string& path);
    const std::string& GetUncompressPath() const { return m_uncompressPath; }
    void SetAssetsManagerListener(IPackageUpdateListener* listener) { m_listener = listener; }
    void SetUpdateStrategyType(eUPDATE_STRATEGY_TYPE strategy) { m_strategy = strategy; }

private:
    IPackageUpdateListener& Listener() const;

    std::string m_storagePath;
    std::string m_uncompressPath;
    std::string m_updateVersion;
    std::string m_packageUrl;
    IPackageUpdateListener* m_listener = nullptr;
    eUPDATE_STRATEGY_TYPE m_strategy = eUPDATE_STRATEGY_TYPE::AfterCheck;
    PackageInstaller m_installer;
};
