#pragma once

#include "Common/Format.h"
#include "Data/GetMSG.h"

// The messages that many files show. One that a single file uses is named in that file.
namespace Msg {
enum : uint32_t {
    kServerMaintenance = 10018,
    kServerNormal = 10019,
    kServerBusy = 10020,
    kOk = 10021,
    kCancel = 10022,
    kSilver = 10030,
    kDiamonds = 10031,
    kNotEnoughDiamonds = 10032,
    kNotEnoughSilver = 10036,
    kNetworkUnreachable = 10161,
    kFree = 10183,
    kNeedsLevel = 10184,  // %d: the role level
    kBannedWord = 10632,
    kNeedsVip = 11164,  // %d: the VIP level
    kNotConnected = 90002,
};
}  // namespace Msg

// The text of a message, filled in as a format.
template <class... Args>
std::string FormatMSG(uint32_t id, Args... args) {
    return FormatChecked(GetMSG(id), {FormatArg(args)...});
}
