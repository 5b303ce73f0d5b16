// Carries the text of a replay record to the server and back.
#pragma once

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "Model/Protocol/Replay.h"

// Uploads a record with one chunk in flight at a time.
class SendArenaPKDataManager : public Singleton<SendArenaPKDataManager> {
public:
    // Drops what is left of an earlier upload.
    void SendNewData(uint32_t reportId, std::string_view record);
    // False for another report, and after the last chunk.
    bool SendNextPacket(uint32_t reportId);
    void Clear() { m_waiting.clear(); }

private:
    std::deque<MSG_CG_ARENA_PKDATA_C2G> m_waiting;
};

// Collects the chunks of a download, and keeps the last whole record.
class ComposeArenaPKDataManager : public Singleton<ComposeArenaPKDataManager> {
public:
    // True when these chunks complete the download; GetData is then the record, or empty if it does not decompress.
    // A message whose count or lengths do not fit its chunks is dropped.
    bool ComposeArenaPKData(const MSG_CG_ARENA_REQUEST_PKDATA_G2C& message, std::span<const ReplayChunk> chunks);
    // Keeps the player's own record, so that watching it needs no download.
    void SaveNewData(uint32_t reportId, std::string record);
    // 0 for none.
    uint32_t GetLastPKDataID() const { return m_reportId; }
    const std::string& GetData() const { return m_record; }
    void Clear();

private:
    void ComposeData();

    uint32_t m_reportId = 0;
    std::vector<ReplayChunk> m_chunks;
    std::string m_record;
};
