#pragma once

#include <cstdint>
#include <string>

enum class eUPDATE_STRATEGY_TYPE { Never, AfterCheck, AlwaysDownload };

// The check is reported on the main thread, the download and the unzip on a worker.
class IPackageUpdateListener {
public:
    virtual ~IPackageUpdateListener() = default;

    virtual void OnCheckUpdateStart(const std::string& /*currentVersion*/, eUPDATE_STRATEGY_TYPE) {}
    virtual void OnCheckUpdateError(const std::string& /*message*/) {}
    virtual void OnCheckUpdateEnd(const std::string& /*currentVersion*/, const std::string& /*updateVersion*/) {}
    virtual void OnDownloadStart() {}
    virtual void OnDownloadError(const std::string& /*message*/) {}
    virtual void OnProgressDownload(int64_t /*total*/, int64_t /*now*/) {}
    virtual void OnDownloadEnd() {}
    virtual void OnUncompressStart(uint32_t /*entryCount*/) {}
    virtual void OnUncompressError(const std::string& /*message*/) {}
    virtual void OnProgressUncompress(uint32_t /*entriesDone*/, uint32_t /*entryCount*/) {}
    virtual void OnUncompressEnd() {}
};
