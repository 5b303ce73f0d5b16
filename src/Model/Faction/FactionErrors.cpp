/*
 * Maps a faction result code to its message through a table indexed by the code.
 */
#include "Model/Faction/FactionErrors.h"

#include <array>

#include "Common/Msg.h"

namespace {
// By code, from 0 to 58; 23 and every code beyond the table share kUnknown.
constexpr uint32_t kUnknown = 10943;
// A message's place is its code, so inserting one in the middle would shift all that follow.
constexpr std::array<uint32_t, 59> kMessages = {
    10940, 10941, 10942, 10819,    10820, 10789, 10931, 10818, 10791, 10804,  // 0-9
    10800, 10900, 10815, 10932,    10933, 10934, 10816, 10792, 10935, 10536,  // 10-19
    10936, 10839, 10840, kUnknown, 10852, 10921, 10865, 10866, 10937, 10184,  // 20-29
    10898, 10938, 10939, 10910,    10949, 10986, 10987, 10988, 10989, 10990,  // 30-39
    10991, 10992, 10993, 10994,    10995, 10996, 10997, 10998, 10999, 11000,  // 40-49
    11001, 11002, 11009, 11010,    11033, 11034, 11035, 11039, 11043,         // 50-58
};
constexpr uint32_t kOpensAtLevel = 17;
}  // namespace

std::string FactionErrorText(uint32_t code) {
    // Code 29 selects message 10184, the one formatted with a value, here level 17.
    if (code == static_cast<uint32_t>(RC::eFACTION_RESULT::LevelTooLow))
        return FormatMSG(kMessages[code], kOpensAtLevel);
    // The size is tested before the table is read: code 59 is already past the end and gives
    // 10943.
    return GetMSG(code < kMessages.size() ? kMessages[code] : kUnknown);
}
