#pragma once

#include "Network/Socket/CircuitQueue.h"
#include "Network/Wire/Frame.h"

#include <optional>

// Frames on their way out: filled by the main thread, emptied by the send thread.
class SendBuffer : public CircuitQueue<uint8_t> {
public:
    // The whole frame or, when there is no room for it, nothing.
    bool Write(FrameHeader header, std::span<const uint8_t> body) {
        return GetSpace() >= header.FrameSize() && Enqueue(reinterpret_cast<const uint8_t*>(&header), sizeof header) &&
               Enqueue(body.data(), body.size());
    }
};

// Frames on their way in: filled by the receive thread, emptied by the main thread.
class RecvBuffer : public CircuitQueue<uint8_t> {
public:
    std::optional<FrameHeader> PeekHeader() const {
        FrameHeader header;
        if (!Peek(reinterpret_cast<uint8_t*>(&header), sizeof header)) return std::nullopt;
        return header;
    }

    // The first frame, whose header has been checked, in one piece; null until all of it has arrived.
    const uint8_t* GetFirstPacketPtr(FrameHeader header) { return GetReadPtr(header.FrameSize()); }
};
