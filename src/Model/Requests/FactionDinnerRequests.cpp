/*
 * Sends the requests of the faction dinner and its game through SendAsRole. The enum values travel
 * as plain numbers, so renumbering them changes the protocol.
 */
#include "Model/Player/Player.h"
#include "Model/Protocol/FactionDinner.h"
#include "Model/Requests/Sending.h"

void PackSend::SendFactionDinnerGameResult(uint32_t stake, enFactionDinnerChooseType choice,
                                           enFactionDinnerGameResult result) {
    SendAsRole(MSG_CG_FACTION_DINNER_RESULT_C2G{
        .stake = stake, .choice = static_cast<uint32_t>(choice), .result = static_cast<uint32_t>(result)});
}

void PackSend::SendFactionDinner() {
    SendAsRole(MSG_CG_FACTION_DINNER_C2G{});
}

void PackSend::SendDinnerExit() {
    SendAsRole(MSG_CW_FACTION_DINNER_EXIT_C2W{});
}

void PackSend::SendFactionDinnerGameOver() {
    SendAsRole(MSG_CW_FACTION_DINNER_GAMEOVER_C2W{});
}

void PackSend::SendFactionDinnerJoin() {
    // The remaining time is read from the player's stored word values, so those must be current
    // before joining.
    SendAsRole(MSG_CW_FACTION_DINNER_JOIN_C2W{
        .secondsLeft = Player::singleton()->GetWORDVAL(eUSERWORDVAL_TYPE::FactionDinnerCountdown)});
}
