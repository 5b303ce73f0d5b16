// A role's line-up, asked for by a faction screen or by the mirror's ranking.

#include "Model/Protocol/Faction.h"

#include "Model/Faction/FactionManager.h"
#include "Model/Faction/FactionMember.h"
#include "Network/PacketHandler.h"
#include "View/ArenaMirror/ArenaMirrorRankingListView.h"
#include "View/ArenaMirror/ArenaMirrorView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGS_Faction {
namespace {

void OnCG_FACTION_MEMBERTEAMINFO_G2C(const Received<MSG_CG_FACTION_MEMBERTEAMINFO_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (FactionMember* member = FactionManager::singleton()->FindMemberByID(reply->memberId)) {
        for (size_t slot = 0; slot < kTeamSize; ++slot) member->SerializeInfo(slot, reply->heroes[slot]);
    }
    // TODO(wiring): with a member to fight (GuiMgr::getFactionMember2PK): tip 10945 for an empty line-up, else the
    // line-up screen
    // TODO(wiring): else with the faction member screen open: its OpenMemberTeamInfo(reply)
    // TODO(wiring): else with the exploration screen open: its OpenEnemyInfoView(reply)
    const ArenaMirrorView* mirror = GuiMgr::Find<ArenaMirrorView>();
    if (ArenaMirrorRankingListView* ranking = mirror ? mirror->GetRankingList() : nullptr)
        ranking->OpenMemberTeamInfo(*reply);
    // TODO(wiring): a non-zero result shows the faction's error tip for it
}

const bool kRegistered = PacketHandler::_ResisterHandler_CG<OnCG_FACTION_MEMBERTEAMINFO_G2C>();

}  // namespace
}  // namespace HandlerFromGS_Faction
