// The pushes that keep stamina, the name and the stored values current.

#include "Model/Handlers/Refresh.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/RoleReplies.h"
#include "Model/Protocol/SyncReplies.h"
#include "Model/Requests/PackSend.h"
#include "Network/PacketHandler.h"
#include "View/Framework/GuiMgr.h"
#include "View/Pray/PrayView.h"
#include "View/Vip/VipView.h"

namespace HandlerFromGameServer {
namespace {

// Dividing by a double keeps the fraction: 1500 gives 1.5, where whole-number division would give
// 1.
float Seconds(uint32_t milliseconds) {
    return static_cast<float>(milliseconds / 1000.0);
}

// Passes each value of a push to one of Player's setters. The position in the array becomes the
// setter's index, so value 3 is stored under the enumerator equal to 3; the order on the wire must
// therefore match the enum. Count comes from the array's type, so the loop cannot run past it.
template <class Index, class Value, class Sent, size_t Count>
void StoreAll(void (Player::*set)(Index, Value), const WireArray<Sent, Count>& values) {
    for (size_t i = 0; i < Count; ++i)
        (Player::singleton()->*set)(static_cast<Index>(i), static_cast<Value>(values[i]));
}

void OnCG_SYNCH_EXECUTION_C2G_CMD(const Received<MSG_CG_SYNCH_EXECUTION_C2G_CMD>& push) {
    Player::singleton()->setExecutionTime(Seconds(push->millisecondsToNext));
    // The push carries the total, so it replaces the stamina held instead of adding to it.
    Player::singleton()->ChangeRoleExecution(push->stamina, eOPERATE::Set);
    RefreshTitleBar();
    RefreshFightInfo();
}

void OnCG_SYNCH_PLAYER_NAME_C2G_CMD(const Received<MSG_CG_SYNCH_PLAYER_NAME_C2G_CMD>& push) {
    Player::singleton()->SetRoleName(push->name.str());
}

void OnCG_SYNCH_DAILYSTATE_C2G_CMD(const Received<MSG_CG_SYNCH_DAILYSTATE_C2G_CMD>& push) {
    // Stored before the pray screen updates, so that it works from the new day's values.
    StoreAll(&Player::SetDailyState, push->values);
    if (PrayView* pray = GuiMgr::Find<PrayView>()) pray->UpdateFreeInfo(ePRAY_TYPE::Coin);
}

void OnCG_SYNCH_OTHERSTATE_C2G_CMD(const Received<MSG_CG_SYNCH_OTHERSTATE_C2G_CMD>& push) {
    StoreAll(&Player::SetOtherState, push->values);
    RefreshSkillList();
}

void OnCG_SYNCH_DWORDVAL_C2G_CMD(const Received<MSG_CG_SYNCH_DWORDVAL_C2G_CMD>& push) {
    // Read before StoreAll overwrites it, or the comparison below would find no change. With 100
    // held, a push of 100 leaves the VIP screen alone, and one of 160 updates it.
    const uint32_t recharged = Player::singleton()->GetDWORDVAL(eUSERDWORDVAL_TYPE::RechargeTotal);
    StoreAll(&Player::SetDWORDVAL, push->values);
    // Takes no argument, so it has to follow the storing to see the new values.
    Player::singleton()->SetRoleVipType();
    // Every push of these values sends two requests back to the server, whether or not a value
    // changed.
    PackSend::singleton()->SendSyncPrayCDTime();
    PackSend::singleton()->SendSignSync();
    VipView* vip = GuiMgr::Find<VipView>();
    if (vip && Player::singleton()->GetDWORDVAL(eUSERDWORDVAL_TYPE::RechargeTotal) != recharged) vip->UpdateAllView();
}

void OnCG_SYNCH_WORDVAL_C2G_CMD(const Received<MSG_CG_SYNCH_WORDVAL_C2G_CMD>& push) {
    StoreAll(&Player::SetWORDVAL, push->values);
}

void OnCG_SYNCH_SKILL_C2G_CMD(const Received<MSG_CG_SYNCH_SKILL_C2G_CMD>& push) {
    Player::singleton()->setSkillTime(Seconds(push->millisecondsToNext));
    RefreshTitleBar();
}

void OnCG_DAILYSTATE_FRIENDLYARMYPRIZE_G2C(const Received<MSG_CG_DAILYSTATE_FRIENDLYARMYPRIZE_G2C>& reply) {
    // The reply carries the amount gained, not the total, so handling the same one twice would add
    // the silver twice.
    Player::singleton()->ChangeSilverCoin(reply->silver, eOPERATE::Add);
}

const bool kRegistered =
    PacketHandler::_ResisterHandler_CG<OnCG_SYNCH_EXECUTION_C2G_CMD, OnCG_SYNCH_PLAYER_NAME_C2G_CMD,
                                       OnCG_SYNCH_DAILYSTATE_C2G_CMD, OnCG_SYNCH_OTHERSTATE_C2G_CMD,
                                       OnCG_SYNCH_DWORDVAL_C2G_CMD, OnCG_SYNCH_WORDVAL_C2G_CMD,
                                       OnCG_SYNCH_SKILL_C2G_CMD, OnCG_DAILYSTATE_FRIENDLYARMYPRIZE_G2C>();

}  // namespace
}  // namespace HandlerFromGameServer
