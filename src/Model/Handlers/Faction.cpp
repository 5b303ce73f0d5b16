// The faction's membership, news, contribution, skills and building.

#include "Model/Handlers/Faction.h"

#include "Common/Msg.h"
#include "Model/Faction/FactionErrors.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Faction/FactionSkillManager.h"
#include "Model/Handlers/OutOfRange.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/FactionReplies.h"
#include "Model/Requests/PackSend.h"
#include "Network/PacketHandler.h"
#include "View/Chat/ChatMsgView.h"
#include "View/Faction/FactionApplyListView.h"
#include "View/Faction/FactionCreateView.h"
#include "View/Faction/FactionHeadSignView.h"
#include "View/Faction/FactionHomePageView.h"
#include "View/Faction/FactionListView.h"
#include "View/Faction/FactionMemberView.h"
#include "View/Faction/FactionNoticeView.h"
#include "View/Faction/FactionSkillListView.h"
#include "View/Faction/GuiMgrFaction.h"
#include "View/FactionExplore/FactionExploreInviteListView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGS_Faction {

// Handles the server's replies about a faction, turning each packet into a tip, a change to the
// shared model and a change to the screens that are open. A typical handler closes the waiting
// view, stops with a tip if the result is not 0, then updates FactionManager or
// FactionSkillManager before it touches a view. Views are looked up each time and may be absent,
// so the model must be right without them. For the badge, the notice and a skill's price, the
// model also holds what was sent, which the reply then confirms or undoes. Refusals go through
// this function, which other handlers can call too.
void FactionErrorFloatMsgTips(uint32_t code) {
    FloatMsgView::AddTips(FactionErrorText(code));
}

namespace {
using RC::eFACTION_RESULT;

// Message ids for ShowTip and FormatMSG. Some serve more than one handler: kApplied is used by
// both replies to an application, and kChanged by the badge and the notice.
enum Text : uint32_t {
    kNoFaction = 10536,
    kCreated = 10963,
    kApplied = 10912,
    kAccepted = 10964,
    kAppointed = 10965,
    kDismissed = 10966,
    kExpelled = 10967,
    kLeft = 10968,
    kChanged = 10969,
    kSkillRaised = 10970,
    kSkillChosen = 10971,
    kNoDonationForOffice = 10901,
    kNoBadgeOffice = 10922,
    kContributionGained = 10802,
    kConstructionGained = 10793,
    kNoNoticeOffice = 10923,
};

// Replies carry the result as a plain number, and a scoped enum does not compare with one, so
// named results pass through here first. Success is tested as a literal 0.
constexpr uint32_t Code(eFACTION_RESULT result) {
    return static_cast<uint32_t>(result);
}

// Shows the tip of `result` from `own` where the handler has one of its own, else the common one.
void TipOf(uint32_t result, std::initializer_list<std::pair<uint32_t, uint32_t>> own) {
    // The first matching pair wins and ends the search. With {{0, kApplied}}, a result of 0 shows
    // kApplied and any other value falls through to the common table. Without a pair for 0,
    // success would be looked up in that table too.
    for (const auto& [code, message] : own) {
        if (code == result) return ShowTip(message);
    }
    FactionErrorFloatMsgTips(result);
}

// Adds or updates by role id, so a member who arrives twice is refreshed in place and not
// duplicated. alreadyCounted matters just for a new member: the full member list passes true,
// while an accepted applicant passes false because the faction has grown by one.
void StoreMember(const _tagCLIENT_FACTION_MEMBER_PART_PACKET& record, bool alreadyCounted) {
    FactionManager& faction = *FactionManager::singleton();
    if (FactionMember* member = faction.FindMemberByID(record.roleId)) return member->SerializeInfo(record);
    faction.AddMember(make<FactionMember>(record), alreadyCounted);
}

// What leaving takes from the client, however it came about: the faction's screens first, then the faction.
void ForgetFaction() {
    GuiMgr::Close<FactionApplyListView>();
    GuiMgr::Close<FactionHeadSignView>();
    GuiMgr::Close<FactionNoticeView>();
    GuiMgr::Close<FactionSkillListView>();
    // These two screens are closed through functions of their own, and just when they are open;
    // the four above go straight through GuiMgr.
    if (GuiMgr::Find<FactionMemberView>()) CloseFactionMemberViewWithPopUI();
    if (GuiMgr::Find<FactionHomePageView>()) CloseFactionHomePageViewWithPopUI();
    // The faction's own record and its member map are cleared by separate calls, and leaving needs
    // both. A failed login lookup clears just the record.
    FactionManager::singleton()->ClearFactionInfo();
    FactionManager::singleton()->ReleaseMemberMap();
    // The active skill's bonus leaves with the faction.
    FactionSkillManager::singleton()->ClearData();
}

// One packet answers several questions. The kind says whether it holds a list or a single faction,
// and the purpose, sent with the request and returned here, says what to do with a single one.
void OnCW_FACTION_FIND_FACTION_W2C(const Received<MSG_CW_FACTION_FIND_FACTION_W2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    using Purpose = RC::eFACTION_FIND_TYPE_SEND;
    const auto purpose = Purpose{reply->purpose};
    if (reply->result != 0) {
        // A lookup made at login fails quietly: the player did not ask for it, so the stored
        // faction is cleared and no tip appears.
        if (purpose == Purpose::Login) return FactionManager::singleton()->ClearFactionInfo();
        return reply->result == Code(eFACTION_RESULT::NotInAFaction) ? ShowTip(kNoFaction)
                                                                     : FactionErrorFloatMsgTips(reply->result);
    }
    // The list is handled before the purpose is looked at, so a list fills the list screen
    // whatever it was asked for.
    if (reply->kind == MSG_CW_FACTION_FIND_FACTION_W2C::kList) {
        if (FactionListView* list = GuiMgr::Find<FactionListView>()) {
            list->InitData(reply);
        } else {
            // The callback holds the reply by reference, so it has to run before this handler
            // returns.
            GuiMgr::Open<FactionListView>([&reply](FactionListView& view) { view.InitData(reply); });
        }
        return;
    }
    // From here on the packet must describe one faction. Any other kind is dropped without a tip.
    if (reply->kind != MSG_CW_FACTION_FIND_FACTION_W2C::kOne) return;
    const auto* record = reply.Record<_tagCLIENT_FACTION_PART_PACKET>();
    switch (purpose) {
    case Purpose::OpenScreen:
        if (reply->count == 0 || !record) return;
        // The model is filled before the home page opens, so anything that page reads from
        // FactionManager already belongs to this faction. A count of 0 or a missing record opens
        // nothing.
        FactionManager::singleton()->SerializeInfo(*record);
        FactionManager::singleton()->SetPowerLevel(reply->powerLevel);
        OpenFactionHomePageView(reply->powerLevel, *record);
        break;
    case Purpose::Chat:
        // Success alone is enough here: the player has a faction, so the chat may switch to its
        // channel. The record is neither needed nor stored.
        if (ChatMsgView* chat = GuiMgr::Find<ChatMsgView>()) chat->ShowChanel(eCHATMSG_TYPE::Faction);
        break;
    case Purpose::Login:
        // Stores the same data as OpenScreen does, but opens no screen.
        if (reply->count == 0 || !record) return;
        FactionManager::singleton()->SerializeInfo(*record);
        FactionManager::singleton()->SetPowerLevel(reply->powerLevel);
        break;
    }
}

void OnCW_FACTION_SEARCH_FACTION_W2C(const Received<MSG_CW_FACTION_SEARCH_FACTION_W2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (reply->result != 0) return FactionErrorFloatMsgTips(reply->result);
    // Search results go just into a list that is still open. If the player has closed it
    // meanwhile, the results are dropped and the screen is not reopened.
    if (FactionListView* list = GuiMgr::Find<FactionListView>()) list->InitData(reply);
}

void OnCG_FACTION_CREATE_FACTION_G2C(const Received<MSG_CG_FACTION_CREATE_FACTION_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (reply->result != 0) return FactionErrorFloatMsgTips(reply->result);
    ShowTip(kCreated);
    const auto* record = reply.Record<_tagCLIENT_FACTION_PART_PACKET>();
    // The tip has been shown by now, but without a record there is nothing to store or open, and
    // the creation screen stays as it is.
    if (reply->present == 0 || !record) return;
    GuiMgr::Close<FactionCreateView>();
    FactionManager::singleton()->SerializeInfo(*record);
    // The founder's level is set here as Master and not read from the reply. The home page is
    // given the same level, so model and screen agree.
    FactionManager::singleton()->SetPowerLevel(FACTION_MEMBER_POWER_LEVEL::Master);
    OpenFactionHomePageView(FACTION_MEMBER_POWER_LEVEL::Master, *record);
}

// This reply brings just a tip. Marking the faction as applied to in the list is left to
// OnCW_FACTION_APPLY_JOIN_FACTION_W2C.
void OnCG_FACTION_APPLY_JOIN_FACTION_G2C(const Received<MSG_CG_FACTION_APPLY_JOIN_FACTION_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    TipOf(reply->result, {{0, kApplied}});
}

void OnCW_FACTION_APPLY_JOIN_FACTION_W2C(const Received<MSG_CW_FACTION_APPLY_JOIN_FACTION_W2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (reply->result != 0) return FactionErrorFloatMsgTips(reply->result);
    ShowTip(kApplied);
    if (FactionListView* list = GuiMgr::Find<FactionListView>()) {
        // The mark is set by faction id before the redraw, so the refreshed row shows the
        // application. OnCW_FACTION_CANCEL_APPLY_JOIN_FACTION_W2C takes the mark off again by the
        // same id.
        list->AddApplyedFaction(reply->targetId, true);
        list->Refresh();
    }
}

void OnCW_FACTION_CANCEL_APPLY_JOIN_FACTION_W2C(const Received<MSG_CW_FACTION_CANCEL_APPLY_JOIN_FACTION_W2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    FactionErrorFloatMsgTips(reply->result);  // success has a tip of its own in the table
    // The tip is already out for both outcomes, so this check guards just the change to the list.
    if (reply->result != 0) return;
    if (FactionListView* list = GuiMgr::Find<FactionListView>()) {
        list->CancelApplyedFaction(reply->targetId);
        list->Refresh();
    }
}

void OnCW_FACTION_FIND_ALL_MEMBER_W2C(const Received<MSG_CW_FACTION_FIND_ALL_MEMBER_W2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    // Any refusal is reported as having no faction; the code itself is not looked up in the common
    // table.
    if (reply->result != 0) return ShowTip(kNoFaction);
    // Members are stored before either screen is chosen, as both uses of the reply need them. The
    // loop adds and updates but removes nobody.
    for (const auto& record : reply.Records<_tagCLIENT_FACTION_MEMBER_PART_PACKET>(reply->count))
        StoreMember(record, true);
    if (reply->forInvitation == 0) {
        if (FactionMemberView* members = GuiMgr::Find<FactionMemberView>()) {
            members->InitData(reply);
        } else {
            OpenFactionMemberView(reply);
        }
        return;
    }
    // The player cannot be invited to their own exploration, so they are taken out of the member
    // map before the invitation list is shown. If the player is 7 and an empty map receives 7, 8
    // and 9, then 8 and 9 remain. A later reply for the member screen stores 7 again.
    FactionManager::singleton()->DeleteMember(Player::singleton()->GetRoleID());
    // An open invitation list just needs a redraw from the changed members, while a new one has to
    // be set up with InitView.
    if (FactionExploreInviteListView* list = GuiMgr::Find<FactionExploreInviteListView>()) return list->Refresh();
    GuiMgr::Open<FactionExploreInviteListView>([](FactionExploreInviteListView& list) { list.InitView(); });
}

void OnCW_FACTION_FIND_ALL_APPLY_MEMBER_W2C(const Received<MSG_CW_FACTION_FIND_ALL_APPLY_MEMBER_W2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (reply->result != 0) return FactionErrorFloatMsgTips(reply->result);
    if (FactionApplyListView* list = GuiMgr::Find<FactionApplyListView>()) {
        list->InitData(reply);
    } else {
        // As with the faction list, the callback refers to the reply and must not outlive this
        // handler.
        GuiMgr::Open<FactionApplyListView>([&reply](FactionApplyListView& view) { view.InitData(reply); });
    }
}

// The applicant leaves the list whatever the answer.
void OnCW_FACTION_PERMIT_JOIN_FACTION_W2C(const Received<MSG_CW_FACTION_PERMIT_JOIN_FACTION_W2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    TipOf(reply->result, {{0, kAccepted}});
    if (FactionApplyListView* list = GuiMgr::Find<FactionApplyListView>()) {
        list->RemoveMember(reply->targetId);
        list->Refresh();
    }
    const auto* record = reply.Record<_tagCLIENT_FACTION_MEMBER_PART_PACKET>();
    // The member record marks a real admission. Without it neither the member map nor the count of
    // applicants changes, although the applicant has left the list above.
    if (reply->present == 0 || !record) return;
    // The model takes the new member first and the member screen second, so a refresh of that
    // screen finds both in step.
    StoreMember(*record, false);
    FactionManager::singleton()->DecCurrentApplyMemberNum();
    if (FactionMemberView* members = GuiMgr::Find<FactionMemberView>()) {
        members->AddFactionMemberInfo(*record);
        members->Refresh();
    }
}

void OnCW_FACTION_DECLINE_JOIN_FACTION_W2C(const Received<MSG_CW_FACTION_DECLINE_JOIN_FACTION_W2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    // The count is lowered before the member screen resets its text, so that the text is not
    // renewed while the old number still stands.
    FactionManager::singleton()->DecCurrentApplyMemberNum();
    if (FactionApplyListView* list = GuiMgr::Find<FactionApplyListView>()) {
        list->RemoveMember(reply->targetId);
        list->Refresh();
    }
    if (FactionMemberView* members = GuiMgr::Find<FactionMemberView>()) members->ReSetApplyMemberNumText();
}

// Changes the post in the model alone. An id that is not in the member map is ignored, and the
// callers update the member screen themselves.
void SetPost(uint32_t roleId, FACTION_MEMBER_POWER_LEVEL post) {
    if (FactionMember* member = FactionManager::singleton()->FindMemberByID(roleId)) member->SetPost(post);
}

void OnCW_FACTION_HIRE_ASSITANT_MASTER_W2C(const Received<MSG_CW_FACTION_HIRE_ASSITANT_MASTER_W2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (reply->result != 0) return FactionErrorFloatMsgTips(reply->result);
    ShowTip(kAppointed);
    // The post is set in the model even when the member screen is closed, so a later opening does
    // not depend on this packet having reached a view.
    SetPost(reply->targetId, FACTION_MEMBER_POWER_LEVEL::Assistant);
    if (FactionMemberView* members = GuiMgr::Find<FactionMemberView>()) {
        members->HireMember(reply->targetId);
        members->Refresh();
    }
}

void OnCW_FACTION_FIRE_ASSITANT_MASTER_W2C(const Received<MSG_CW_FACTION_FIRE_ASSITANT_MASTER_W2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (reply->result != 0) return FactionErrorFloatMsgTips(reply->result);
    ShowTip(kDismissed);
    // Dismissal lowers an assistant to an ordinary member and does not remove them. Removal is the
    // work of OnCW_FACTION_KICKOUT_MEMBER_W2C.
    SetPost(reply->targetId, FACTION_MEMBER_POWER_LEVEL::Member);
    if (FactionMemberView* members = GuiMgr::Find<FactionMemberView>()) {
        members->FireMember(reply->targetId);
        members->Refresh();
    }
}

void OnCW_FACTION_KICKOUT_MEMBER_W2C(const Received<MSG_CW_FACTION_KICKOUT_MEMBER_W2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (reply->result != 0) return FactionErrorFloatMsgTips(reply->result);
    ShowTip(kExpelled);
    // Here the player has expelled someone else, so one member goes and the faction stays. The
    // reply for being expelled oneself clears everything through ForgetFaction.
    FactionManager::singleton()->DeleteMember(reply->targetId);
    if (FactionMemberView* members = GuiMgr::Find<FactionMemberView>()) {
        members->KickOutMember(reply->targetId);
        members->Refresh();
    }
}

// Expelled: the faction's screens close as on leaving.
void OnCW_FACTION_BEEN_KICKOUT_W2C(const Received<MSG_CW_FACTION_BEEN_KICKOUT_W2C>& reply) {
    // No tip is shown and no waiting view is closed here, and a result other than 0 leaves the
    // faction as it is.
    if (reply->result == 0) ForgetFaction();
}

void OnCW_FACTION_MEMBER_QUIT_FACTION_W2C(const Received<MSG_CW_FACTION_MEMBER_QUIT_FACTION_W2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (reply->result != 0) return FactionErrorFloatMsgTips(reply->result);
    ShowTip(kLeft);
    // Runs after the result check, so a refused request to leave keeps the faction, its members
    // and its screens.
    ForgetFaction();
}

// The reply carries only the result: what was sent is what is applied, whether or not the picker is still open.
void OnCW_FACTION_MODIFY_TAG_W2C(const Received<MSG_CW_FACTION_MODIFY_TAG_W2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    // Lacking the post gets a message specific to the badge; other refusals use the common table.
    if (reply->result != 0) return TipOf(reply->result, {{Code(eFACTION_RESULT::NoPost), kNoBadgeOffice}});
    ShowTip(kChanged);
    // One local value feeds both the model and the home page, so the two cannot differ.
    const uint32_t badge = FactionManager::singleton()->GetSentHeadCode();
    FactionManager::singleton()->SetFactionHeadCode(badge);
    GuiMgr::Close<FactionHeadSignView>();
    if (FactionHomePageView* home = GuiMgr::Find<FactionHomePageView>()) home->ChangeTag(badge);
}

void OnCW_FACTION_MODIFY_NOTICE_W2C(const Received<MSG_CW_FACTION_MODIFY_NOTICE_W2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    // The same refusal as for the badge, but with the notice's own message.
    if (reply->result == Code(eFACTION_RESULT::NoPost)) return ShowTip(kNoNoticeOffice);
    if (reply->result != 0) return FactionErrorFloatMsgTips(reply->result);
    ShowTip(kChanged);
    // This is a copy of the text, so storing the notice and closing the editor cannot change what
    // the home page receives.
    const std::string notice = FactionManager::singleton()->GetSentNotice();
    FactionManager::singleton()->SetFactionNotice(notice);
    GuiMgr::Close<FactionNoticeView>();
    if (FactionHomePageView* home = GuiMgr::Find<FactionHomePageView>()) home->ChangeNotice(notice);
}

void OnCW_FACTION_GET_ALL_DYNAMIC_W2C(const Received<MSG_CW_FACTION_GET_ALL_DYNAMIC_W2C>& reply) {
    if (reply->result != 0) return FactionErrorFloatMsgTips(reply->result);
    // A reply without entries leaves the news on the home page untouched. The news goes to the
    // view alone and is not kept in the model here, so it is dropped if the page is closed.
    if (FactionHomePageView* home = GuiMgr::Find<FactionHomePageView>(); home && reply->count != 0)
        home->InitDynamicData(reply);
}

void OnCW_FACTION_ADD_DYNAMIC_W2C(const Received<MSG_CW_FACTION_ADD_DYNAMIC_W2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (reply->result != 0) return FactionErrorFloatMsgTips(reply->result);
    const auto* record = reply.Record<_tagFACTION_DYNAMIC_PART_PACKET>();
    // A single new entry is added to what the page already shows, where
    // OnCW_FACTION_GET_ALL_DYNAMIC_W2C sets up the whole news.
    if (FactionHomePageView* home = GuiMgr::Find<FactionHomePageView>(); home && reply->present != 0 && record)
        home->AddDynamic(*record, true);
}

// A record past the faction's skills is left out of both the model and the list.
void UpdateSkills(MsgKey key, std::span<const _tagFACTION_SKILL_PART_PACKET> skills) {
    // The scan stops at the first index that is too high, so one reply logs at most one such
    // record, however many it holds.
    const auto past = std::ranges::find_if(skills, [](const auto& skill) { return skill.index >= kFactionSkills; });
    if (past != skills.end()) LogOutOfRange(key, "skill", past->index);
    // The list is looked up once for the whole batch. Without it the model still takes the
    // records; with it each record goes to the model first, and the redraw waits until the last
    // one is in.
    FactionSkillListView* list = GuiMgr::Find<FactionSkillListView>();
    for (const auto& skill : skills) {
        FactionSkillManager::singleton()->UpdateData(skill);
        if (list) list->UpdateData(skill);
    }
    if (list) list->Refresh();
}

void OnCW_FACTION_GET_FACTION_SKILLS_W2C(const Received<MSG_CW_FACTION_GET_FACTION_SKILLS_W2C>& reply) {
    // The same packet also comes without the player having asked for the screen. Then it works
    // silently: no waiting view is closed, no tip appears and nothing opens.
    const bool asked = reply->openScreen != 0;
    if (asked) TimeLostView::CloseTimeLostView(reply);
    if (reply->result == Code(eFACTION_RESULT::NotInAFaction)) {
        // Having no faction clears the skills even when nobody asked, because the old bonuses no
        // longer apply. Other refusals leave the stored skills alone.
        FactionSkillManager::singleton()->ClearData();
        if (asked) FactionErrorFloatMsgTips(reply->result);
        return;
    }
    if (reply->result != 0) {
        if (asked) FactionErrorFloatMsgTips(reply->result);
        return;
    }
    FactionSkillManager::singleton()->UpdateFactionLevel(reply->factionLevel);
    // The screen must open before UpdateSkills, which looks for it once at its start. In the other
    // order the lookup would find no list and the records would reach just the model.
    if (asked) OpenFactionSkillListView();
    UpdateSkills(reply->kKey, reply.Records<_tagFACTION_SKILL_PART_PACKET>(reply->count));
}

// The stored contribution is the figure to fall back on, the current one is what the player sees.
// If 500 is stored and the request lowered the current figure to 380, a refusal puts 500 back.
void OnCW_FACTION_UPGRADE_FACTION_SKILL_W2C(const Received<MSG_CW_FACTION_UPGRADE_FACTION_SKILL_W2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    FactionManager& faction = *FactionManager::singleton();
    if (reply->result != 0) {
        // The price was taken when asking; a refusal gives it back.
        faction.SetCurrentContribution(faction.GetStoreContribution(false));
        return FactionErrorFloatMsgTips(reply->result);
    }
    // The returned value is dropped; the call is made for its effect on the stored figure, now
    // that the price is finally paid.
    faction.GetStoreContribution(true);
    ShowTip(kSkillRaised);
    UpdateSkills(reply->kKey, reply.Records<_tagFACTION_SKILL_PART_PACKET>(reply->count));
}

void OnCW_FACTION_CHANGE_SKILL_ACTIVE_STATE_W2C(const Received<MSG_CW_FACTION_CHANGE_SKILL_ACTIVE_STATE_W2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    if (reply->result == Code(eFACTION_RESULT::NotInAFaction)) return ShowTip(kNoFaction);
    if (reply->result != 0) return FactionErrorFloatMsgTips(reply->result);
    ShowTip(kSkillChosen);
    // The reply can carry several skills, so a change of the active one can update both the skill
    // switched on and the one switched off.
    UpdateSkills(reply->kKey, reply.Records<_tagFACTION_SKILL_PART_PACKET>(reply->count));
}

void OnCW_FACTION_MEMBER_CONTRIBUTION_INFO_W2C(const Received<MSG_CW_FACTION_MEMBER_CONTRIBUTION_INFO_W2C>& reply) {
    if (reply->result != 0) return FactionErrorFloatMsgTips(reply->result);
    // Stored and current figures are set together, so a later refusal of a skill falls back to
    // this value and not to an older one.
    FactionManager::singleton()->SetStoreContribution(reply->contribution);
    FactionManager::singleton()->SetCurrentContribution(reply->contribution);
}

void OnCW_FACTION_ADD_CONTRIBUTION_W2C(const Received<MSG_CW_FACTION_ADD_CONTRIBUTION_W2C>& reply) {
    // The figure replaces the current one and is not added to it: a reply of 300 over a current
    // 250 gives 300. A failure is ignored without a tip.
    if (reply->result == 0) FactionManager::singleton()->SetCurrentContribution(reply->contribution);
}

void OnCG_FACTION_BUILD_FACTION_G2C(const Received<MSG_CG_FACTION_BUILD_FACTION_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    // A result of Applied gets a message of its own here; other refusals use the common table.
    if (reply->result != 0) return TipOf(reply->result, {{Code(eFACTION_RESULT::Applied), kNoDonationForOffice}});
    FactionManager& faction = *FactionManager::singleton();
    FactionHomePageView* home = GuiMgr::Find<FactionHomePageView>();
    if (home)
        home->ShowEffctTextTips({FormatMSG(kContributionGained, reply->contributionGained),
                                 FormatMSG(kConstructionGained, reply->constructionGained)});
    // The gain is added to the figure the call returns: 200 with a gain of 30 makes the current
    // figure 230. The call is then repeated after the current figure has changed, for its effect
    // alone.
    faction.SetCurrentContribution(faction.GetStoreContribution(true) + reply->contributionGained);
    faction.GetStoreContribution(true);
    const auto* build = reply.Record<_tagFACTION_BUILD_PART_PACKET>();
    // The contribution is already booked at this point, so a reply without a building record still
    // credits the player.
    if (reply->present == 0 || !build) return;
    // Progress, level and member limit are set in one call, before the home page redraws from the
    // same record.
    faction.SetBuildState(build->buildProgress, build->level, build->memberLimit);
    if (home) home->BuildRefresh(*build);
}

// The handlers are local to this file and nothing else here refers to them, so this list is their
// one link to the packet handler. A new handler must be added to it, or its packet will not reach
// it.
const bool kRegistered = PacketHandler::_ResisterHandler_CG<
    OnCW_FACTION_FIND_FACTION_W2C, OnCW_FACTION_SEARCH_FACTION_W2C, OnCG_FACTION_CREATE_FACTION_G2C,
    OnCG_FACTION_APPLY_JOIN_FACTION_G2C, OnCW_FACTION_APPLY_JOIN_FACTION_W2C,
    OnCW_FACTION_CANCEL_APPLY_JOIN_FACTION_W2C, OnCW_FACTION_FIND_ALL_MEMBER_W2C,
    OnCW_FACTION_FIND_ALL_APPLY_MEMBER_W2C, OnCW_FACTION_PERMIT_JOIN_FACTION_W2C, OnCW_FACTION_DECLINE_JOIN_FACTION_W2C,
    OnCW_FACTION_HIRE_ASSITANT_MASTER_W2C, OnCW_FACTION_FIRE_ASSITANT_MASTER_W2C, OnCW_FACTION_KICKOUT_MEMBER_W2C,
    OnCW_FACTION_BEEN_KICKOUT_W2C, OnCW_FACTION_MEMBER_QUIT_FACTION_W2C, OnCW_FACTION_MODIFY_TAG_W2C,
    OnCW_FACTION_MODIFY_NOTICE_W2C, OnCW_FACTION_GET_ALL_DYNAMIC_W2C, OnCW_FACTION_ADD_DYNAMIC_W2C,
    OnCW_FACTION_GET_FACTION_SKILLS_W2C, OnCW_FACTION_UPGRADE_FACTION_SKILL_W2C,
    OnCW_FACTION_CHANGE_SKILL_ACTIVE_STATE_W2C, OnCW_FACTION_MEMBER_CONTRIBUTION_INFO_W2C,
    OnCW_FACTION_ADD_CONTRIBUTION_W2C, OnCG_FACTION_BUILD_FACTION_G2C>();

}  // namespace
}  // namespace HandlerFromGS_Faction
