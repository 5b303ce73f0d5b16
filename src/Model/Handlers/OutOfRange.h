#pragma once

#include "Core/Log.h"
#include "Model/Protocol/Message.h"

// Says, once for the body, that one of its fields names what does not exist (a slot past its array, a row that no table
// holds), so its handler leaves that part alone.
inline void LogOutOfRange(MsgKey key, const char* field, uint64_t value) {
    engine::logWarning("Message %s ignored: its %s %llu is out of range", DescribeMsgKey(key).c_str(), field,
                       static_cast<unsigned long long>(value));
}
