/*
 * Replay text travels compressed in both directions. The sender compresses the whole record, cuts
 * the result into numbered chunks and queues them, then sends the first; each further
 * SendNextPacket call for the same report releases one more. The receiver gathers chunks over as
 * many messages as it takes, and once the announced total is there it sorts them, joins them and
 * decompresses the result into the record.
 */
#include "Model/Battle/ReplayTransfer.h"

#include "Model/Requests/Sending.h"
#include "Network/Wire/CompressionManager.h"

namespace {

bool SortArenaPKDataByIndex(const ReplayChunk& a, const ReplayChunk& b) {
    return a.index < b.index;
}

}  // namespace

void SendArenaPKDataManager::SendNewData(uint32_t reportId, std::string_view record) {
    std::vector<uint8_t> room(CompressionManager::GetCompressOutLen(record.size()));
    const ByteView packed =
        CompressionManager::Compress({reinterpret_cast<const uint8_t*>(record.data()), record.size()}, room);
    // Rounds up, so two full chunks and one byte over make 3. An empty result makes 0: nothing is
    // queued and SendNextPacket answers false.
    const auto count = static_cast<uint32_t>((packed.size() + kReplayChunkLength - 1) / kReplayChunkLength);

    Clear();
    for (uint32_t index = 0; index < count; ++index) {
        const ByteView rest = packed.subspan(index * kReplayChunkLength);
        MSG_CG_ARENA_PKDATA_C2G& chunk = m_waiting.emplace_back();
        chunk.reportId = reportId;
        chunk.index = index;
        chunk.chunkCount = count;
        chunk.length = static_cast<uint32_t>(std::min(rest.size(), kReplayChunkLength));
        std::copy_n(rest.begin(), chunk.length, chunk.data);
    }
    SendNextPacket(reportId);
}

bool SendArenaPKDataManager::SendNextPacket(uint32_t reportId) {
    if (m_waiting.empty() || m_waiting.front().reportId != reportId) return false;
    SendAsRole(m_waiting.front());
    m_waiting.pop_front();
    return true;
}

bool ComposeArenaPKDataManager::ComposeArenaPKData(const MSG_CG_ARENA_REQUEST_PKDATA_G2C& message,
                                                   std::span<const ReplayChunk> chunks) {
    if (message.count == 0 || message.count > chunks.size()) return false;
    chunks = chunks.first(message.count);
    // Checked before anything is stored, because ComposeData copies chunk.length bytes out of each
    // chunk on trust.
    if (std::ranges::any_of(chunks, [](const ReplayChunk& chunk) { return chunk.length > kReplayChunkRoom; }))
        return false;

    // A chunk of another report drops both the unfinished download and the record held so far.
    if (message.reportId != m_reportId) Clear();
    m_reportId = message.reportId;
    m_chunks.insert(m_chunks.end(), chunks.begin(), chunks.end());
    if (m_chunks.size() < std::min<size_t>(message.totalCount, kMostReplayChunks)) return false;
    ComposeData();
    // The report id and the record stay, so GetLastPKDataID and GetData go on answering for this
    // download.
    m_chunks.clear();
    return true;
}

void ComposeArenaPKDataManager::ComposeData() {
    // Chunks may arrive in any order, but the compressed bytes only make sense joined by index.
    std::ranges::stable_sort(m_chunks, SortArenaPKDataByIndex);
    std::vector<uint8_t> packed;
    for (const ReplayChunk& chunk : m_chunks) packed.insert(packed.end(), chunk.data, chunk.data + chunk.length);
    std::vector<uint8_t> room(CompressionManager::GetDecompressOutLen(packed.size()));
    const ByteView text = CompressionManager::Decompress(packed, room);
    m_record.assign(text.begin(), text.end());
}

void ComposeArenaPKDataManager::SaveNewData(uint32_t reportId, std::string record) {
    Clear();
    m_reportId = reportId;
    m_record = std::move(record);
}

void ComposeArenaPKDataManager::Clear() {
    m_reportId = 0;
    m_chunks.clear();
    m_record.clear();
}
