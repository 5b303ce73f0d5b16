// The answer to a gift code.

#include "Core/Log.h"
#include "Model/Protocol/Activity.h"
#include "Network/PacketHandler.h"
#include "View/Framework/GuiMgr.h"
#include "View/Player/PlayerExchangeCodeView.h"
#include "View/Player/PlayerInfoView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGameServer {
namespace {

enum Text : uint32_t { kCodeRefused = 10303, kCodeAlreadyUsed = 11154 };

// The wait ends before the result is examined, so a result without a case below still releases it,
// though it shows nothing.
void OnCG_REDEEMCODE_G2C(const Received<MSG_CG_REDEEMCODE_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    switch (reply->result) {
    case RedeemResult::Refused: ShowTip(kCodeRefused); break;
    case RedeemResult::AlreadyRedeemed: ShowTip(kCodeAlreadyUsed); break;
    case RedeemResult::Redeemed: {
        // The entry window is closed only when the player info screen is open too.
        if (GuiMgr::Find<PlayerInfoView>()) GuiMgr::Close<PlayerExchangeCodeView>();
        engine::logInfo("[ExCode] in handle, copy start.");
        // The two arrays run in parallel: counts[i] belongs to ids[i].
        std::array<uint32_t, MSG_CG_REDEEMCODE_G2C::kRewards> ids{};
        std::array<uint32_t, MSG_CG_REDEEMCODE_G2C::kRewards> counts{};
        for (size_t i = 0; i < ids.size(); ++i) {
            ids[i] = reply->itemIds[i];
            counts[i] = reply->counts[i];
        }
        // The list is given to the class, not to a window, so it has to be in place before Open
        // shows the view.
        PlayerExchangeCodeRewardView::ItemList(ids, counts);
        engine::logInfo("[ExCode] in handle, copy end.");
        // Closing first replaces a reward window left from an earlier code, which might otherwise
        // stay up with its old items.
        GuiMgr::Close<PlayerExchangeCodeRewardView>();
        GuiMgr::Open<PlayerExchangeCodeRewardView>();
        break;
    }
    }
}

const bool kRegistered = PacketHandler::_ResisterHandler_CG<OnCG_REDEEMCODE_G2C>();

}  // namespace
}  // namespace HandlerFromGameServer
