/*
 * Sends the reset, open-box and enemy-team requests; the last also lists role names from the stage
 * records below the requested floor.
 */
#include "Model/Climb/ClimbRecord.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ZorevEvadid.h"
#include "Model/Requests/Sending.h"

void PackSend::SendZorevEvadidReset() {
    SendToGame(MSG_CG_ZOREVEVADID_RESET_C2G{});
}

void PackSend::SendZorevEvadidOpenBox(uint8_t box) {
    SendToGame(MSG_CG_ZOREVEVADID_OPENBOX_C2G{.box = box});
}

void PackSend::SendZorevEvadidGetEnemyTeam(uint8_t level, uint8_t floor) {
    MSG_CW_NOISY_WELKIN_GET_ENEMY_TEAM_C2W request{.level = level, .floor = floor};
    const auto* record = Player::singleton()->GetNoisyWelkenRecord();
    // Floor 4 looks at stages 1, 2 and 3, and floor 1 at none. Stages without a record leave no
    // gap, and a full array ends the loop.
    for (int below = 1; below < floor && request.beatenCount < std::size(request.beatenNames); ++below) {
        if (const auto* stage = record->GetStageRecord(below))
            request.beatenNames[request.beatenCount++] = stage->roleName;
    }
    SendAsRole(request);
}
