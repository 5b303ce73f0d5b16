// The server-opening prize plan, which the game server sends once it knows the role.

#include "Data/ParserManager.h"
#include "Model/Protocol/Activity.h"
#include "Network/PacketHandler.h"

namespace HandlerFromGameServer {
namespace {

TableTime TimeOf(const WireArray<uint32_t, 5>& parts) {
    return {.year = parts[0], .month = parts[1], .day = parts[2], .hour = parts[3], .minute = parts[4]};
}

// Rows of an id already held are kept as they came first.
void OnCG_MSG_7DAYSONLINEPRIZE_CFG_G2C(const Received<MSG_CG_MSG_7DAYSONLINEPRIZE_CFG_G2C>& push) {
    for (const SevenDayPrizeRow& wire : push.Records<SevenDayPrizeRow>(MSG_CG_MSG_7DAYSONLINEPRIZE_CFG_G2C::kRows)) {
        if (wire.id == 0) continue;
        _tagRES_KAIFU_7DAYPRIZE2_CLIENT row{.id = wire.id, .start = TimeOf(wire.start), .end = TimeOf(wire.end)};
        for (size_t i = 0; i < std::size(row.rewards); ++i)
            row.rewards[i] = {wire.prizes[2 * i], wire.prizes[2 * i + 1]};
        ParserManager::singleton()->Add_RES_KAIFU_7DAYPRIZE2_CLIENT(row);
    }
}

const bool kRegistered = PacketHandler::_ResisterHandler_CG<OnCG_MSG_7DAYSONLINEPRIZE_CFG_G2C>();

}  // namespace
}  // namespace HandlerFromGameServer
