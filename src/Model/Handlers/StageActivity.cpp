// The peach and tower activities.

#include "Model/Protocol/StageActivity.h"
#include "Model/Player/Player.h"
#include "Model/Player/TimeLostManager.h"

#include "Network/PacketHandler.h"
#include "View/Framework/GuiMgr.h"
#include "View/StageActivity/StageActivityView.h"
#include "View/Widgets/TimeLostView.h"

#include <vector>

namespace HandlerFromGameServer {
namespace {

constexpr uint32_t kSucceeded = 0;

template <class Reply>
void ShowState(StageActivityView* screen, const Received<Reply>& reply) {
    if (!screen) return;
    screen->setCheckPointKind(static_cast<eACTIVITY_CHECKPOINT>(+reply->checkpoint));
    std::vector<uint32_t> cooldowns;
    for (const uint32_t seconds : reply->cooldown) cooldowns.push_back(seconds);
    screen->SetCooldowns(cooldowns);
    screen->InitView();
}

// Any answer ends the wait.
void OnCG_PEACH_ACTIVITY_G2C(const Received<MSG_CG_PEACH_ACTIVITY_G2C>& reply) {
    if (reply->result == kSucceeded) ShowState(GuiMgr::Find<PeachActivityView>(), reply);
    TimeLostView::CloseTimeLostView(reply);
}

// A refusal leaves the wait to run out; it answers the request all the same, which need not be sent again.
void OnCG_TOWER_ACTIVITY_G2C(const Received<MSG_CG_TOWER_ACTIVITY_G2C>& reply) {
    Player::singleton()->GetTimeLostManager()->ForgetMsg(MSG_CG_TOWER_ACTIVITY_C2G::kKey);
    if (reply->result != kSucceeded) return;
    ShowState(GuiMgr::Find<TowerActivityView>(), reply);
    TimeLostView::CloseTimeLostView(reply);
}

const bool kRegistered = PacketHandler::_ResisterHandler_CG<OnCG_PEACH_ACTIVITY_G2C, OnCG_TOWER_ACTIVITY_G2C>();

}  // namespace
}  // namespace HandlerFromGameServer
