/*
 * Keeps the player's RewardManager in step with the server. Bags come in bulk or singly, and leave
 * by a delete push or after a successful take. Offline experience is held beside them as one
 * figure.
 */
#include "Model/Protocol/Reward.h"
#include "Model/Player/Player.h"
#include "Model/Reward/RewardManager.h"
#include "Network/PacketHandler.h"

namespace HandlerFromGS_Reward {
namespace {

RewardManager& Rewards() {
    return *Player::singleton()->GetRewardManager();
}

void OnCG_REWARD_GET_G2C(const Received<MSG_CG_REWARD_GET_G2C>& reply) {
    // A part taken with itemId 0 removes nothing. For example, Part with itemId 7 and result 0
    // deletes bag 7, while a nonzero result keeps it.
    const bool gone =
        reply->taking == RewardTaking::Whole || (reply->taking == RewardTaking::Part && reply->itemId != 0);
    if (gone && reply->result == 0) Rewards().DelItem(reply->itemId);
}

void OnCG_REWARD_NEW_G2C(const Received<MSG_CG_REWARD_NEW_G2C>& push) {
    // The flag is true only for a bag pushed as new; bags from the bulk load are added with false.
    Rewards().AddItem(RewardBag(push->bag), true);
}

void OnCG_REWARD_DEL_G2C(const Received<MSG_CG_REWARD_DEL_G2C>& push) {
    Rewards().DelItem(push->itemId);
}

// The count is bounded by the body: records that did not come are not read.
void OnCG_REWARD_LOAD_G2C(const Received<MSG_CG_REWARD_LOAD_G2C>& push) {
    for (const _tagREWARD_BAG& bag : push.Records<_tagREWARD_BAG>(push->count))
        Rewards().AddItem(RewardBag(bag), false);
}

void OnCG_REWARD_OFFLINE_EXP_IN_VIEW_G2C(const Received<MSG_CG_REWARD_OFFLINE_EXP_IN_VIEW_G2C>& push) {
    // A push of zero does not overwrite the stored figure. Only a successful gain, below, resets
    // it to 0.
    if (push->exp != 0) Rewards().setOffLineExp(push->exp);
}

void OnCG_REWARD_OFFLINE_EXP_GAIN_G2C(const Received<MSG_CG_REWARD_OFFLINE_EXP_GAIN_G2C>& reply) {
    if (reply->result == 0) Rewards().setOffLineExp(0);
}

const bool kRegistered =
    PacketHandler::_ResisterHandler_CG<OnCG_REWARD_GET_G2C, OnCG_REWARD_NEW_G2C, OnCG_REWARD_DEL_G2C,
                                       OnCG_REWARD_LOAD_G2C, OnCG_REWARD_OFFLINE_EXP_IN_VIEW_G2C,
                                       OnCG_REWARD_OFFLINE_EXP_GAIN_G2C>();

}  // namespace
}  // namespace HandlerFromGS_Reward
