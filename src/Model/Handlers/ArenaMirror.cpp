// The arena mirror: three other players' line-ups, fought once each for damage, and the ranking by damage.

#include "Model/Protocol/ArenaMirror.h"

#include "Core/Log.h"
#include "Model/Arena/ArenaManager.h"
#include "Model/Battle/FightStatisticsManager.h"
#include "Model/Handlers/OutOfRange.h"
#include "Model/Requests/PackSend.h"
#include "Model/Team/Team.h"
#include "Network/PacketHandler.h"
#include "View/ArenaMirror/ArenaMirrorView.h"
#include "View/ArenaMirror/GuiMgrArenaMirror.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGameServer {
namespace {

enum Text : uint32_t { kMirrorsNotReady = 11112 };

// Stores one mirror, first its owner and then its team, and redraws that mirror's panel if the
// screen is open. OnCW_ARENAMIRROR_PLACE_W2C asks for the mirrors one by one.
void OnCG_ARENAMIRROR_GETMIRRORINFO_G2C(const Received<MSG_CG_ARENAMIRROR_GETMIRRORINFO_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    ArenaManager& arena = *ArenaManager::singleton();
    const size_t mirror = reply->index;
    // The index comes from the message and selects what is overwritten below, so anything beyond
    // kArenaMirrors - 1 is logged and dropped before the first write.
    if (mirror >= kArenaMirrors) return LogOutOfRange(reply->kKey, "mirror", mirror);
    arena.SerializirrorInfoByID(mirror, reply->roleId, reply->level, reply->name.str());
    for (size_t slot = 0; slot < kTeamSize; ++slot) {
        // The reply holds the team as four parallel arrays; the same slot of each makes up one
        // hero.
        arena.SerializeMirrorTeamInfoByID(
            mirror, slot,
            {reply->heroIds[slot], reply->heroLevels[slot], reply->heroQualities[slot], reply->heroStars[slot]});
    }
    ArenaMirrorView* screen = GuiMgr::Find<ArenaMirrorView>();
    if (!screen) return;
    // The screen has a separate method for each panel, numbered from 1 while the mirrors count
    // from 0: mirror 2 goes to InitMirror3Info.
    switch (mirror) {
    case 0: screen->InitMirror1Info(*reply); break;
    case 1: screen->InitMirror2Info(*reply); break;
    case 2: screen->InitMirror3Info(*reply); break;
    default: break;
    }
}

// After a mirror battle: the damage that it dealt goes to both servers, with the heroes that it used.
void OnCG_ARENAMIRROR_FIGHTRESULT_G2C(const Received<MSG_CG_ARENAMIRROR_FIGHTRESULT_G2C>&) {
    ArenaMirrorView* screen = GuiMgr::Find<ArenaMirrorView>();
    const size_t mirror = screen ? screen->GetCurrentMirror() : 0;
    // Marked only when the screen names the mirror. The fallback of 0 would otherwise mark the
    // first mirror without knowing that it was fought.
    if (screen) ArenaManager::singleton()->SetMirrorStateByIndex(mirror);
    const uint32_t damage = FightStatisticsManager::singleton()->GetSelfTotleDamage();
    const Team& team = *Team::singleton();
    std::array<uint32_t, kTeamSize> heroIds{};
    // The bound keeps a larger team from writing past the array. With a smaller one the remaining
    // ids stay 0, as the array was initialised.
    for (size_t i = 0; i < std::min(team.GetTeamerNum(TEAM_TYPE::ArenaMirror), kTeamSize); ++i)
        heroIds[i] = team.GetHeroIDByIndex(TEAM_TYPE::ArenaMirror, i);
    PackSend& send = *PackSend::singleton();
    // The ranking by damage needs just the total, while the challenge result also names the mirror
    // and the heroes.
    send.SendChangePlaceByDamageCount(damage);
    send.SendChallengeResult(mirror, damage, heroIds);
}

void OnCG_ARENAMIRROR_GETMIRRORDEFFENCEINFO_G2C(const Received<MSG_CG_ARENAMIRROR_GETMIRRORDEFFENCEINFO_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    ArenaManager& arena = *ArenaManager::singleton();
    // The line-up seen before is cleared first, then all kTeamSize slots are written in the
    // reply's order.
    arena.ClearHeroList();
    for (size_t slot = 0; slot < kTeamSize; ++slot) arena.SerializeMirrorDeffenceInfo(slot, reply->heroes[slot]);
}

void OnCG_ARENAMIRROR_CHALLENGE_G2C(const Received<MSG_CG_ARENAMIRROR_CHALLENGE_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    ArenaMirrorView* screen = GuiMgr::Find<ArenaMirrorView>();
    // With the screen closed the whole reply is passed over, the damage total and the used heroes
    // included.
    if (!screen) return;
    ArenaManager& arena = *ArenaManager::singleton();
    // Stored before the redraw, because ChangeDamageCount is given no number.
    arena.SetMirrorDamageCount(reply->damage);
    screen->ChangeDamageCount();
    for (const uint32_t heroId : reply->usedHeroIds) arena.SetMirrorHeroChallenge(heroId);
}

// Start of the way into the mirror screen. The base info is stored, the place is requested, and
// OnCW_ARENAMIRROR_PLACE_W2C then asks for the mirrors and opens the screen.
void OnCG_ARENAMIRROR_MIRRORBASEINFO_G2C(const Received<MSG_CG_ARENAMIRROR_MIRRORBASEINFO_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    ArenaManager& arena = *ArenaManager::singleton();
    arena.SerializeBaseInfo(*reply);
    // Only an entry in progress is checked. At other times the requests below go out even if a
    // mirror has no id yet.
    if (IsEnteringArenaMirror()) {
        for (size_t mirror = 0; mirror < kArenaMirrors; ++mirror) {
            // One id of 0 is enough to stop: with ids 51, 0 and 53 the loop passes mirror 0 and
            // ends the entry at mirror 1.
            if (arena.GetMirrorIDByIndex(mirror) != 0) continue;
            // The mark must be taken back, or a later place reply would still find it set and open
            // the screen.
            StopEnteringArenaMirror();
            return ShowTip(kMirrorsNotReady);
        }
    }
    PackSend& send = *PackSend::singleton();
    send.SendMirrorPlace();
    send.SendArenaMirrorInfoToWS(reply->damage, reply->place);
}

void OnCW_ARENAMIRROR_PLACE_W2C(const Received<MSG_CW_ARENAMIRROR_PLACE_W2C>& reply) {
    ArenaManager& arena = *ArenaManager::singleton();
    arena.SetPlace(reply->place);
    // Each request carries the mirror's index beside its id, and the handler of the mirror info
    // uses the index in the reply to find the panel.
    for (uint8_t mirror = 0; mirror < kArenaMirrors; ++mirror)
        PackSend::singleton()->SendMirrorInfo(arena.GetMirrorIDByIndex(mirror), mirror);
    // A place that arrives outside an entry only updates the data. The requests are already out
    // when the screen opens, so its panels fill as the replies come in.
    if (IsEnteringArenaMirror()) OpenArenaMirrorView();
}

void OnCW_ARENAMIRROR_CHANGEPLACE_W2C(const Received<MSG_CW_ARENAMIRROR_CHANGEPLACE_W2C>& reply) {
    // Stored whether or not the screen is open; ChangePlace takes no argument and so has to come
    // second.
    ArenaManager::singleton()->SetPlace(reply->place);
    if (ArenaMirrorView* screen = GuiMgr::Find<ArenaMirrorView>()) screen->ChangePlace();
}

// Entry n of the reply is place n; one ranked beyond the hundred leaves its place empty.
void OnCW_ARENAMIRROR_RANKINGLIST_W2C(const Received<MSG_CW_ARENAMIRROR_RANKINGLIST_W2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    ArenaManager& arena = *ArenaManager::singleton();
    // An empty reply keeps the former list, and the view below opens with that.
    if (reply->count != 0) {
        arena.ReleaseArenaMirrorRankingList();
        size_t index = 0;
        for (const MirrorRankingPacket& entry : reply.Records<MirrorRankingPacket>(reply->count)) {
            // The index names the place to fill, so it must stay below kArenaRankingSize however
            // many records came.
            if (index >= kArenaRankingSize) break;
            if (entry.rank <= kArenaRankingSize) arena.AddArenaMirrorContestantInRanking(entry, index);
            // Counted for skipped entries too. If entry 3 is left out, entry 4 still goes to index
            // 4 and does not move up.
            ++index;
        }
    }
    if (ArenaMirrorView* screen = GuiMgr::Find<ArenaMirrorView>()) screen->OpenArenaMirrorRankingListView();
}

// Nothing waits for this message and nothing is stored; it leaves a line in the log.
void OnCW_ARENAMIRROR_CREATE_W2C(const Received<MSG_CW_ARENAMIRROR_CREATE_W2C>&) {
    engine::logInfo("create arenaMirror success");
}

// As with the other handler lists, the call at start-up is the purpose and the constant is not
// read. A handler missing here would never be called.
const bool kRegistered = PacketHandler::_ResisterHandler_CG<
    OnCG_ARENAMIRROR_GETMIRRORINFO_G2C, OnCG_ARENAMIRROR_FIGHTRESULT_G2C, OnCG_ARENAMIRROR_GETMIRRORDEFFENCEINFO_G2C,
    OnCG_ARENAMIRROR_CHALLENGE_G2C, OnCG_ARENAMIRROR_MIRRORBASEINFO_G2C, OnCW_ARENAMIRROR_PLACE_W2C,
    OnCW_ARENAMIRROR_CHANGEPLACE_W2C, OnCW_ARENAMIRROR_RANKINGLIST_W2C, OnCW_ARENAMIRROR_CREATE_W2C>();

}  // namespace
}  // namespace HandlerFromGameServer
