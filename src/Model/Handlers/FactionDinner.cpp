// The faction dinner: the hall, the guests at the desk and the dice of each round.

#include "Model/Protocol/FactionDinner.h"
#include "Model/Faction/FactionManager.h"
#include "Network/PacketHandler.h"
#include "View/Faction/FactionDinnerView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGS_FactionDinner {
namespace {

// Runs the client's side of the faction dinner: entering the hall, keeping the guests at the desk
// and showing how each round went. FactionManager holds the guests, and the handlers change them
// there before the game screen redraws. Joining stores the guests and opens the game screen; later
// packets change or remove one guest at a time. After guests are added or removed, CopyToMap has
// to run before anything is drawn. Round results and the end of the dinner just show tips.
enum Text : uint32_t {
    kNoDinner = 10910,
    kNoChoice = 10936,
    kWon = 10839,
    kLost = 10840,
    kDinnerOver = 10943,
    kAlreadyOver = 10944,
};
// Result codes these replies are compared with. Success, 0, is not listed and is tested directly.
enum Code : uint32_t { kNoDinnerRunning = 33, kNoChoiceMade = 20, kRoundWon = 21, kRoundLost = 22 };

// Does nothing while the game screen is closed, so handlers can call it after any change to the
// guests.
void RefreshGame() {
    if (auto* game = GuiMgr::Find<FactionDinnerGameView>()) game->Refresh();
}

void OnCG_FACTION_DINNER_G2C(const Received<MSG_CG_FACTION_DINNER_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (reply->result == 0) return OpenFactionDinnerView();
    // Any other refusal closes the waiting view and shows nothing.
    if (reply->result == kNoDinnerRunning) ShowTip(kNoDinner);
}

void OnCW_FACTION_DINNER_JOIN_W2C(const Received<MSG_CW_FACTION_DINNER_JOIN_W2C>& reply) {
    if (reply->result == kNoDinnerRunning) return ShowTip(kNoDinner);
    if (reply->result != 0) return;
    FactionManager& faction = *FactionManager::singleton();
    for (const auto& record : reply.Records<_tagCLIENT_FACTION_DINNERMEMBER_PACKET>(reply->count)) {
        // Guests are matched by role id, so joining again updates those already known and does not
        // seat them twice.
        if (auto* known = faction.FindDinnerMemberByID(record.roleId)) {
            known->SerializeInfo(record);
        } else {
            faction.AddDinnerMember(FactionDinnerMember(record));
        }
    }
    // Runs once after the whole batch and before the game screen opens, so the screen starts with
    // all the guests of this reply.
    faction.CopyToMap();
    OpenFactionDinnerGameView(reply);
}

void OnCG_FACTION_DINNER_RESULT_G2C(const Received<MSG_CG_FACTION_DINNER_RESULT_G2C>& reply) {
    // The three codes differ, so at most one tip appears; any other result passes silently.
    if (reply->result == kNoChoiceMade) ShowTip(kNoChoice);
    if (reply->result == kRoundWon) ShowTip(kWon);
    if (reply->result == kRoundLost) ShowTip(kLost);
}

void OnCG_FACTION_DINNER_CHANGE_G2C(const Received<MSG_CG_FACTION_DINNER_CHANGE_G2C>& reply) {
    FactionManager& faction = *FactionManager::singleton();
    FactionDinnerMember* guest = faction.FindDinnerMemberByID(reply->roleId);
    // A change can be the first news of a guest, so an unknown one is built from the reply's
    // fields and seated here.
    if (!guest) {
        _tagCLIENT_FACTION_DINNERMEMBER_PACKET record;
        record.factionId = reply->factionId;
        record.roleId = reply->roleId;
        record.name = reply->name;
        record.level = reply->level;
        record.headCode = reply->headCode;
        record.choice = reply->choice;
        record.result = reply->result;
        record.enterTime = reply->enterTime;
        faction.AddDinnerMember(FactionDinnerMember(record));
        faction.CopyToMap();
        // The guest is looked up again because the manager was given a temporary object. Doing so
        // after CopyToMap also means the pointer is taken when the manager has finished
        // rearranging.
        guest = faction.FindDinnerMemberByID(reply->roleId);
    }
    if (guest) {
        // Runs for new and known guests alike; for a known one, choice and result are the only
        // fields updated.
        guest->SetDinnerChoose(reply->choice);
        guest->SetDinnerGameResult(reply->result);
    }
    RefreshGame();
}

void OnCG_FACTION_DINNER_EXIT_G2C(const Received<MSG_CG_FACTION_DINNER_EXIT_G2C>& reply) {
    FactionManager& faction = *FactionManager::singleton();
    // An unknown guest is skipped, but the copy and the redraw still follow.
    if (faction.FindDinnerMemberByID(reply->roleId)) faction.DeleteDinnerMember(reply->roleId);
    faction.CopyToMap();
    RefreshGame();
}

void OnCG_FACTION_DINNER_SERVERRESULT_G2C(const Received<MSG_CG_FACTION_DINNER_SERVERRESULT_G2C>& reply) {
    // The three dice go straight to the screen and are not stored, so they are lost if it is
    // closed.
    if (auto* game = GuiMgr::Find<FactionDinnerGameView>())
        game->SetBosonValue(reply->first, reply->second, reply->third);
}

void OnCW_FACTION_DINNER_GAMEOVER_W2C(const Received<MSG_CW_FACTION_DINNER_GAMEOVER_W2C>& reply) {
    // Results other than 1 and 35 show nothing. The guests and the screen are left as they are.
    if (reply->result == 1) ShowTip(kDinnerOver);
    if (reply->result == 35) ShowTip(kAlreadyOver);
}

// Names every handler above for the packet handler; one left out would have no other caller in
// this file.
const bool kRegistered =
    PacketHandler::_ResisterHandler_CG<OnCG_FACTION_DINNER_G2C, OnCW_FACTION_DINNER_JOIN_W2C,
                                       OnCG_FACTION_DINNER_RESULT_G2C, OnCG_FACTION_DINNER_CHANGE_G2C,
                                       OnCG_FACTION_DINNER_EXIT_G2C, OnCG_FACTION_DINNER_SERVERRESULT_G2C,
                                       OnCW_FACTION_DINNER_GAMEOVER_W2C>();

}  // namespace
}  // namespace HandlerFromGS_FactionDinner
