// The replies about explorations: the list, one exploration's houses, invitations, prizes and their end.

#include "Model/Protocol/FactionExplore.h"
#include "Common/Msg.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Handlers/Faction.h"
#include "Model/Handlers/OutOfRange.h"
#include "Model/Player/Player.h"
#include "Model/Requests/PackSend.h"
#include "Network/PacketHandler.h"
#include "View/FactionExplore/FactionExploreInviteListView.h"
#include "View/FactionExplore/FactionExploreView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/HomePageView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGS_Faction {
namespace {

// The home screen's exploration building shows whether there is one to see.
void FactionChangeExploreEffect() {
    if (HomePageView* home = GuiMgr::Find<HomePageView>()) home->UpdateBuildings();
}

// Message ids for ShowTip. A refused creation has the one message kCreateRefused, whatever the
// code.
enum Text : uint32_t {
    kInvited = 11005,
    kInviteRefused = 11006,
    kCreateRefused = 11050,
    kCreated = 11054,
    kLeftInvitation = 11140,
};
// The house state sent after a won fight; a lost fight sends 0.
constexpr uint8_t kHouseWon = 2;

// Explorations are keyed by their creator's role id, so comparing a creator with this value tells
// the player's own from one they were invited to. The two follow different rules: the player's own
// is not dropped for being cleared.
uint32_t OwnId() {
    return Player::singleton()->GetRoleID();
}

FactionManager& Factions() {
    return *FactionManager::singleton();
}

// For changes to the list of explorations. Where the state of the houses may have changed too,
// RefreshScreenAndEffect is used.
void RefreshScreen() {
    if (FactionExploreView* screen = GuiMgr::Find<FactionExploreView>()) screen->Refresh();
}

void RefreshScreenAndEffect() {
    if (FactionExploreView* screen = GuiMgr::Find<FactionExploreView>()) {
        screen->Refresh();
        screen->SetHouseChallengeEffect();
    }
}

// Another member's exploration with every house cleared has nothing left for the player.
bool DropIfCleared(const FactionExploreInfo& exploration) {
    // The id is copied first because the removal below may end the object behind the reference.
    // For the same reason a caller that gets true must not use its exploration again.
    const uint32_t creator = exploration.GetCreateID();
    if (creator == OwnId() || !exploration.JudgeClearanceAllHouse()) return false;
    Factions().DelectExploreInfo(creator);
    RefreshScreen();
    // The server is told as well, so that it can take the player off this exploration and not list
    // it again.
    PackSend::singleton()->SendDelectInviterInfo(creator);
    return true;
}

void OnCW_FACTION_EXPLORE_CREATE_W2C(const Received<MSG_CW_FACTION_EXPLORE_CREATE_W2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (reply->result != 0) return ShowTip(kCreateRefused);
    ShowTip(kCreated);
    // The model may have no entry for the player yet. One is made if needed, then looked up again
    // and marked as real, so both cases end with an entry that is no placeholder.
    if (!Factions().FindExploreByCreateID(OwnId())) Factions().SetSelfExploreInfo();
    if (FactionExploreInfo* own = Factions().FindExploreByCreateID(OwnId())) own->SetPlaceholder(false);
    if (FactionExploreView* screen = GuiMgr::Find<FactionExploreView>()) {
        screen->SetCreatePanelVisible();
        screen->SetInviteBtnState();
        // Asks for the houses of the new exploration just when the screen was already open; the
        // list of explorations is requested below in either case.
        PackSend::singleton()->SendExploreInfo(OwnId());
    }
    OpenFactionExploreView();
    PackSend::singleton()->SendExploreBaseInfo();
}

void OnCG_FACTION_CREATEEXPLORE_G2C(const Received<MSG_CG_FACTION_CREATEEXPLORE_G2C>& reply) {
    // Does no more than end the waiting; the outcome is handled in
    // OnCW_FACTION_EXPLORE_CREATE_W2C.
    TimeLostView::CloseTimeLostView(reply);
}

void OnCG_FACTION_EXPLOREBASEINFO_G2C(const Received<MSG_CG_FACTION_EXPLOREBASEINFO_G2C>& reply) {
    for (const _tagFACTION_EXPLORE_BASE_PACKET& record : reply->explorations) {
        // A creator of 0 marks an empty slot, which is skipped without ending the loop.
        if (record.creatorId == 0) continue;
        FactionExploreInfo* known = Factions().FindExploreByCreateID(record.creatorId);
        if (!known) {
            // A new entry gets just its creator, level and name. Its houses are not known yet, so
            // it skips the check for a cleared exploration that known entries go through.
            const auto added = makeRef<FactionExploreInfo>();
            added->SerializeBaseInfo(record.creatorId, record.level, record.name.str());
            Factions().AddBaseExploreInfo(added);
            continue;
        }
        // The player's own placeholder is created now that the server lists it.
        if (known->IsPlaceholder()) known->SetPlaceholder(false);
        // Must stay the last use of the pointer in the loop, as the entry may be gone afterwards.
        DropIfCleared(*known);
    }
    RefreshScreen();
    FactionChangeExploreEffect();
}

void OnCG_FACTION_EXPLOREINFO_G2C(const Received<MSG_CG_FACTION_EXPLOREINFO_G2C>& reply) {
    const uint32_t creator = reply->creatorId;
    if (creator == 0) return;
    FactionExploreInfo* exploration = Factions().FindExploreByCreateID(creator);
    // House details are taken just for an exploration already listed, so the base info has to
    // arrive first.
    if (!exploration) return;
    // Houses are stored by a position counted from 0, unlike the house numbers in the prize and
    // fight packets, which start at 1.
    for (size_t house = 0; house < kExploreHouses; ++house) exploration->SerializeInfo(reply->houses[house], house);
    if (creator == OwnId()) {
        // When the player's own countdown has run out, the server is asked to end the exploration.
        // The entry stays until OnCG_FACTION_EXPLORE_TIMEEND_G2C arrives, so the screen is still
        // refreshed below.
        if (Player::singleton()->GetWORDVAL(eUSERWORDVAL_TYPE::ExploreCountdown) == 0)
            PackSend::singleton()->SendExploreTimeEnd(creator);
    } else if (DropIfCleared(*exploration)) {
        // DropIfCleared has already redrawn the screen, and there are no houses left to mark.
        return;
    }
    RefreshScreenAndEffect();
}

void OnCG_FACTION_INVITER_G2C(const Received<MSG_CG_FACTION_INVITER_G2C>& reply) {
    const uint32_t memberId = reply->memberId;
    if (reply->result != 0) {
        ShowTip(kInviteRefused);
    } else {
        ShowTip(kInvited);
        // Success is noted in three places: on the member, in the open list's remaining
        // invitations and in the player's own exploration. Each is skipped if it is absent.
        if (FactionMember* member = Factions().FindMemberByID(memberId)) member->SetInvited(true);
        if (FactionExploreInviteListView* list = GuiMgr::Find<FactionExploreInviteListView>()) {
            list->DecInvitationsLeft();
            list->Refresh();
        }
        if (FactionExploreInfo* own = Factions().FindExploreByCreateID(OwnId())) own->SetInviteID(memberId);
    }
    // Sent after a refusal as well as after a success.
    PackSend::singleton()->SendRefreshChallengeList(memberId);
}

void OnCG_FACTION_EXPLORHOUSEEPRIZEINDEX_G2C(const Received<MSG_CG_FACTION_EXPLORHOUSEEPRIZEINDEX_G2C>& reply) {
    FactionExploreInfo* exploration = Factions().FindExploreByCreateID(reply->creatorId);
    // Houses are numbered from 1 here. The check comes before the subtraction because 0 - 1U would
    // wrap to the largest unsigned value; house 1 becomes index 0. A bad number is logged even if
    // the exploration is unknown.
    if (reply->house == 0 || reply->house > kExploreHouses) return LogOutOfRange(reply->kKey, "house", reply->house);
    if (!exploration) return;
    exploration->SetHousePrizeIndex(reply->house - 1U, reply->prizeIndex);
}

void OnCG_FACTION_EXPLOREPRIZE_G2C(const Received<MSG_CG_FACTION_EXPLOREPRIZE_G2C>& reply) {
    if (reply->result != 0) return;
    FactionExploreInfo* exploration = Factions().FindExploreByCreateID(reply->creatorId);
    // The same range rule as for the prize index. A refused prize has already returned, so it
    // neither logs nor marks the house as received.
    if (reply->house == 0 || reply->house > kExploreHouses) return LogOutOfRange(reply->kKey, "house", reply->house);
    if (!exploration) return;
    exploration->SetHousePrizeReceive(reply->house - 1U);
}

void OnCG_FACTION_MODIFYINVITEINFO_G2C(const Received<MSG_CG_FACTION_MODIFYINVITEINFO_G2C>& reply) {
    // The exploration counts as over when all the state bytes are 0. A single other value keeps
    // it, and the player's own is kept in both cases.
    const bool over = std::ranges::all_of(reply->state, [](uint8_t byte) { return byte == 0; });
    if (over && reply->creatorId != OwnId()) {
        Factions().DelectExploreInfo(reply->creatorId);
        if (FactionExploreView* screen = GuiMgr::Find<FactionExploreView>()) {
            screen->SetFilledOnce(reply->state[0] != 0);
            screen->Refresh();
        }
    }
    FactionChangeExploreEffect();
}

void OnCG_FACTION_DELECTINVITER_G2C(const Received<MSG_CG_FACTION_DELECTINVITER_G2C>& reply) {
    if (reply->result != 0) return;
    ShowTip(kLeftInvitation);
    // Removes nothing from the model; it just reports the departure and updates the home screen's
    // building.
    FactionChangeExploreEffect();
}

void OnCG_FACTION_DELECTEXPLOREINFO_G2C(const Received<MSG_CG_FACTION_DELECTEXPLOREINFO_G2C>& reply) {
    if (reply->result == 0) {
        // The entry goes just on success, while the building on the home screen is updated either
        // way.
        Factions().DelectExploreInfo(reply->creatorId);
        RefreshScreen();
    }
    FactionChangeExploreEffect();
}

void OnCG_FACTION_EXPLORE_TIMEEND_G2C(const Received<MSG_CG_FACTION_EXPLORE_TIMEEND_G2C>& reply) {
    Factions().DelectExploreInfo(reply->creatorId);
    if (reply->creatorId == OwnId()) {
        // The player's own goes back to a placeholder, to be created again with a key.
        if (FactionExploreView* screen = GuiMgr::Find<FactionExploreView>()) {
            // Comes after the removal above, so the new placeholder is not deleted with the old
            // entry. With the screen closed none is made here, and OnCW_FACTION_EXPLORE_CREATE_W2C
            // adds the missing entry later.
            screen->CreateSelfExploreInfo();
            screen->SetCreatePanelVisible();
            screen->SetInviteBtnState();
        }
    }
    RefreshScreenAndEffect();
    FactionChangeExploreEffect();
}

void OnCG_FACTION_EXPLORE_CHANGEFIGHTFLAG_G2C(const Received<MSG_CG_FACTION_EXPLORE_CHANGEFIGHTFLAG_G2C>& reply) {
    if (reply->house == 0 || reply->house > kExploreHouses) return LogOutOfRange(reply->kKey, "house", reply->house);
    FactionExploreInfo* exploration = Factions().FindExploreByCreateID(reply->creatorId);
    if (exploration) {
        exploration->ChangeChallengeFlag(reply->house - 1U, reply->cleared, reply->prizeState);
        // The pointer is cleared because the exploration has been removed and may no longer exist.
        if (DropIfCleared(*exploration)) exploration = nullptr;
    }
    // Runs even if the exploration is unknown or was just dropped, so the effect follows what the
    // screen now shows.
    if (FactionExploreView* screen = GuiMgr::Find<FactionExploreView>()) screen->SetHouseChallengeEffect();
}

void OnCG_FACTION_EXPLORE_REFRESHLIST_G2C(const Received<MSG_CG_FACTION_EXPLORE_REFRESHLIST_G2C>&) {
    // The reply to this request redraws the screen again; the refresh below shows what is known
    // until then.
    PackSend::singleton()->SendExploreBaseInfo();
    RefreshScreen();
}

// After a house fight, from the exploration screen that stayed under the battle.
void OnCG_FACTION_EXPLORE_FIGHTRESULT_G2C(const Received<MSG_CG_FACTION_EXPLORE_FIGHTRESULT_G2C>& reply) {
    FactionExploreView* screen = GuiMgr::Find<FactionExploreView>();
    if (!screen) return;
    // The packet names no exploration, so the one chosen on the screen is taken as the one fought
    // over. If the screen or the choice is gone, the result is not passed on.
    FactionExploreInfo* exploration = screen->ChosenExploration();
    if (!exploration) return;
    const uint32_t creator = exploration->GetCreateID();
    const uint8_t house = screen->GetChosenHouse();
    if (creator == OwnId()) exploration->SetChallengeFlag();
    // Winner and state go together. If player 42 wins, 42 and 2 are sent; after a loss both are 0.
    const uint32_t winner = reply->won != 0 ? OwnId() : 0;
    const uint8_t state = reply->won != 0 ? kHouseWon : 0;
    // The same four values go out twice: once to update the invitation data, then to the invited
    // members, whose ids come from the exploration itself.
    PackSend::singleton()->SendModifyInviTeInfo(creator, winner, house, state);
    PackSend::singleton()->SendFightResultToAllInviter(creator, winner, house, state,
                                                       exploration->GetExploreInfo().inviteIds);
}

// Ties the handlers above to their packets. They are visible in this file alone, so a new one has
// to be listed here to be reached.
const bool kRegistered = PacketHandler::_ResisterHandler_CG<
    OnCW_FACTION_EXPLORE_CREATE_W2C, OnCG_FACTION_CREATEEXPLORE_G2C, OnCG_FACTION_EXPLOREBASEINFO_G2C,
    OnCG_FACTION_EXPLOREINFO_G2C, OnCG_FACTION_INVITER_G2C, OnCG_FACTION_EXPLORHOUSEEPRIZEINDEX_G2C,
    OnCG_FACTION_EXPLOREPRIZE_G2C, OnCG_FACTION_MODIFYINVITEINFO_G2C, OnCG_FACTION_DELECTINVITER_G2C,
    OnCG_FACTION_DELECTEXPLOREINFO_G2C, OnCG_FACTION_EXPLORE_TIMEEND_G2C, OnCG_FACTION_EXPLORE_CHANGEFIGHTFLAG_G2C,
    OnCG_FACTION_EXPLORE_REFRESHLIST_G2C, OnCG_FACTION_EXPLORE_FIGHTRESULT_G2C>();

}  // namespace
}  // namespace HandlerFromGS_Faction
