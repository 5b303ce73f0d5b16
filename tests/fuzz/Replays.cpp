// An arena battle's record as it is downloaded: parsed, and written out again when it parses.

#include "Model/Battle/ReplayRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<ReplayRecord> record = ReplayRecord::Parse(text)) {
        // What was written must read back to the same record.
        const std::string again = record->ToText();
        const std::optional<ReplayRecord> reread = ReplayRecord::Parse(again);
        if (!reread || reread->ToText() != again) __builtin_trap();
    }
    return 0;
}
