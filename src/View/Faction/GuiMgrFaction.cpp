#include "View/Faction/GuiMgrFaction.h"

#include "Common/Msg.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/FactionReplies.h"
#include "Model/Requests/PackSend.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/TimeLostView.h"

namespace {
constexpr uint8_t kFactionLevel = 17;
enum Text : uint32_t { kOpensAtLevel = 10184 };
}  // namespace

bool FactionLevelReached() {
    if (Player::singleton()->GetRoleLevel() >= kFactionLevel) return true;
    FloatMsgView::AddTips(FormatMSG(kOpensAtLevel, static_cast<int>(kFactionLevel)));
    return false;
}

void EnterFactionBuilding() {
    if (!FactionLevelReached()) return;
    TimeLostView::OpenTimeLostView({MSG_CW_FACTION_FIND_FACTION_W2C::kKey});
    PackSend::singleton()->SendFindFaction(RC::eFACTION_FIND_TYPE_SEND::OpenScreen);
}
