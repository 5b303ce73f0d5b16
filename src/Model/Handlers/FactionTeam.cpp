// A role's line-up, asked for by a faction screen or by the mirror's ranking.

#include "Model/Protocol/Faction.h"

#include "Model/Battle/Scene.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Faction/FactionMember.h"
#include "Model/Handlers/Faction.h"
#include "Model/Protocol/HeroTypes.h"
#include "Network/PacketHandler.h"
#include "View/ArenaMirror/ArenaMirrorRankingListView.h"
#include "View/ArenaMirror/ArenaMirrorView.h"
#include "View/Faction/FactionMemberView.h"
#include "View/FactionExplore/FactionExploreView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Team/GuiMgrTeam.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGS_Faction {
namespace {

// Stores the heroes of one line-up reply in the matching member record, then picks one place to
// show them. The order of the checks decides which: a duelist held in the scene's choices comes
// first, then an open member list, then an open exploration view, then the ranking inside an open
// arena mirror. With none of these, the heroes are stored and nothing opens.
enum Text : uint32_t { kNoHeroes = 10945 };

// A refusal stores nothing and opens nothing: it only says why.
void OnCG_FACTION_MEMBERTEAMINFO_G2C(const Received<MSG_CG_FACTION_MEMBERTEAMINFO_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (reply->result != 0) {
        // Clearing the duelist keeps a refused request from sending a later good reply into the
        // attack branch below.
        Scene::singleton()->Choices().duelist = nullptr;
        return FactionErrorFloatMsgTips(reply->result);
    }
    // An id that the manager can't find skips the storing, but the choice of view below still
    // runs.
    if (FactionMember* member = FactionManager::singleton()->FindMemberByID(reply->memberId)) {
        for (size_t slot = 0; slot < kTeamSize; ++slot) member->SerializeInfo(slot, reply->heroes[slot]);
    }
    // The duelist is judged by its own stored team, not by the reply, so this check has to follow
    // the storing above.
    if (const FactionMember* duelist = Scene::singleton()->Choices().duelist.get()) {
        if (duelist->TeamEmpty()) return ShowTip(kNoHeroes);
        OpenTeamInfoView(TEAM_TYPE::Attack);
        return;
    }
    if (FactionMemberView* members = GuiMgr::Find<FactionMemberView>()) return members->OpenMemberTeamInfo(*reply);
    if (FactionExploreView* exploration = GuiMgr::Find<FactionExploreView>())
        return exploration->OpenEnemyInfoView(*reply);
    const ArenaMirrorView* mirror = GuiMgr::Find<ArenaMirrorView>();
    if (ArenaMirrorRankingListView* ranking = mirror ? mirror->GetRankingList() : nullptr)
        ranking->OpenMemberTeamInfo(*reply);
}

const bool kRegistered = PacketHandler::_ResisterHandler_CG<OnCG_FACTION_MEMBERTEAMINFO_G2C>();

}  // namespace
}  // namespace HandlerFromGS_Faction
