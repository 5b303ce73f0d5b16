/*
 * Turns activity and prize requests into messages for SendToGame. The arguments go out unchecked
 * and nothing is returned or recorded here, so a caller learns the outcome elsewhere.
 */
#include "Model/Protocol/Activity.h"
#include "Model/Requests/Sending.h"

void PackSend::Send7DaysOnlinePrize(uint32_t planId) {
    SendToGame(MSG_CG_MSG_7DAYSONLINEPRIZE_C2G{.planId = planId});
}

void PackSend::SendActivityOpen() {
    SendToGame(MSG_CG_ACTIVITY_OPEN_C2G{});
}

void PackSend::SendActivityPrize(uint8_t type, uint8_t index, uint32_t activityId) {
    SendToGame(MSG_CG_ACTIVITY_PRIZE_C2G{.type = type, .index = index, .activityId = activityId});
}

void PackSend::SendGetItemWithPrizeCode(std::string_view code) {
    // One call carries a single code, so the count is fixed at 1.
    SendToGame(MSG_CG_REDEEMCODE_C2G{.codeCount = 1, .code = code});
}

void PackSend::SendActivityGetPrizeNew(uint32_t activityId) {
    SendToGame(MSG_CG_WONDERFUL_ACTIVITY_GET_REWARD_C2G{.activityId = activityId});
}

void PackSend::SendActivityBuyItem(uint32_t activityId) {
    SendToGame(MSG_CG_WONDERFUL_PURCHASE_DISCOUNT_ACTIVITY_C2G{.activityId = activityId});
}
