/*
 * Shows the faction's members with the actions open to the viewer, and a card with one member's
 * team. InitData fills m_members, and Refresh sorts them, sets the row count and updates the
 * numbers. Each row gets a copy of its record and the viewer's own post, from which it picks its
 * buttons. Tapping a row or its challenge button sends the same team request; the scene's duelist,
 * cleared by the first and set by the second, tells the two apart. SetPost, KickOutMember and
 * AddFactionMemberInfo change only the data, so Refresh has to follow.
 */
#include "View/Faction/FactionMemberView.h"

#include <algorithm>

#include "Common/Format.h"
#include "Common/Msg.h"
#include "Model/Battle/Scene.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Player/Player.h"
#include "Model/Requests/PackSend.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/ComnPopView.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/PlayerHeadView2.h"
#include "View/Widgets/ScrollBorder.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag {
    kApplicants = 300,
    kApplicantArea = 4021,
    kListHost = 865,
    kMembers = 200,
    kMemberLimit = 201,
    kApplications = 202
};
enum CellTag {
    kRowBack = 461,
    kHead = 302,
    kLevel = 867,
    kName = 101,
    kOffice = 102,
    kContribution = 200,
    kPower = 201,
    kPresence = 103,
    kAppoint = 400,
    kDismiss = 403,
    kExpel = 407,
    kChallenge = 411,
    kLeave = 415,
};
enum CardTag { kCardHead = 1, kCardName = 2, kCardPower = 4, kCardLevel = 101, kFirstPlace = 5 };
enum Text : uint32_t {
    kMemberPost = 10810,
    kAssistantPost = 10811,
    kMasterPost = 10812,
    kOnline = 10821,
    kSeenToday = 10822,
    kSeenDaysAgo = 10823,
    kAskAppoint = 10798,
    kAskDismiss = 10799,
    kAskExpel = 10806,
    kAskLeave = 10796,
    kOk = 10021,
    kCancel = 10022,
};

using Post = FACTION_MEMBER_POWER_LEVEL;
constexpr uint32_t kSecondsPerDay = 86400;
constexpr float kHeadScale = 0.9F;
constexpr float kHeroScale = 0.58F;

// Members are packed records: compare their ids by value.
template <class Members>
auto FindMember(Members& members, uint32_t roleId) {
    // Returns the end iterator when nobody has the id, so callers must compare before they use it.
    // On a list that is not const the result can be written through, as SetPost does.
    return std::ranges::find_if(members, [roleId](const auto& member) { return member.roleId == roleId; });
}

// An empty name selects the plain text, for a question with no one to name, such as leaving. The
// send function runs only if the player agrees.
void Ask(uint32_t question, const std::string& name, std::function<void()> send) {
    const std::string text = name.empty() ? GetMSG(question) : FormatMSG(question, name);
    ComnPopView::popOkCancel(text, GetMSG(kOk), GetMSG(kCancel), {.ok = std::move(send)});
}
}  // namespace

std::string FactionMemberCellView::GetPositionByTarget(Post post) {
    switch (post) {
    case Post::Member: return GetMSG(kMemberPost);
    case Post::Assistant: return GetMSG(kAssistantPost);
    case Post::Master: return GetMSG(kMasterPost);
    default: return {};
    }
}

// Counts spans of 24 hours, not calendar days: 200000 seconds offline gives 200000 / 86400 = 2
// days, while 80000 still reads as seen today, even if midnight has passed.
std::string FactionMemberCellView::GetMemberTimeShowText(const _tagCLIENT_FACTION_MEMBER_PART_PACKET& member) {
    if (member.online != 0) return GetMSG(kOnline);
    if (member.secondsOffline >= kSecondsPerDay) return FormatMSG(kSeenDaysAgo, member.secondsOffline / kSecondsPerDay);
    return GetMSG(kSeenToday);
}

void FactionMemberCellView::InitView(const _tagCLIENT_FACTION_MEMBER_PART_PACKET& member, Post viewer) {
    // The record and the viewer's post are stored first because ShowInfo at the end works from
    // them, and so do the taps that come later.
    m_member = member;
    m_viewer = viewer;
    Place(kHead, PlayerHeadView2::AddPlayerHeadView2(member.headCode, kHeadScale));
    SetNumber(kLevel, member.level);
    SetText(kName, member.name.str());
    // The unary plus hands over a plain copy of each number instead of the field inside the packed
    // record.
    SetText(kContribution, StringWithFormat("%u/%u", +member.contribution, +member.totalContribution));
    SetNumber(kPower, member.fightPower);
    SetText(kOffice, GetPositionByTarget(member.post));
    SetText(kPresence, GetMemberTimeShowText(member));
    ShowInfo();
}

// Who may do what to whom; a button that may not be used is not shown.
void FactionMemberCellView::ShowInfo() {
    // The viewer's own row offers only leaving, and other rows offer the challenge to everyone. An
    // assistant may also expel those without an office. A master sees dismiss and expel on an
    // assistant's row, and appoint and expel on a plain member's.
    const bool own = m_member.roleId == Player::singleton()->GetRoleID();
    const auto post = static_cast<int32_t>(m_member.post);
    bool appoint = false;
    bool dismiss = false;
    bool expel = false;
    if (!own && m_viewer == Post::Assistant) expel = post <= static_cast<int32_t>(Post::Member);
    if (!own && m_viewer == Post::Master) {
        dismiss = m_member.post == Post::Assistant;
        appoint = !dismiss;
        expel = true;
    }
    Get(kLeave).setEnabled(own);
    Get(kAppoint).setEnabled(appoint);
    Get(kDismiss).setEnabled(dismiss);
    Get(kExpel).setEnabled(expel);
    Get(kChallenge).setEnabled(!own);
    SetPicture(kRowBack, own ? "n_9prite_bg5.png" : "n_9prite_bg4.png");
}

void FactionMemberCellView::OnTap(int tag) {
    // The questions below capture these copies, not m_member. If the row is given another member
    // while a question is open, the answer still applies to the one that was tapped.
    const uint32_t roleId = m_member.roleId;
    const std::string name = m_member.name.str();
    const auto wait = [](MsgKey reply) { TimeLostView::OpenTimeLostView({reply}); };
    switch (tag) {
    case kAppoint:
        // The wait starts inside the callback, after the player has agreed; a cancelled question
        // leaves nothing to wait for.
        Ask(kAskAppoint, name, [=] {
            wait(MSG_CW_FACTION_HIRE_ASSITANT_MASTER_W2C::kKey);
            PackSend::singleton()->SendHireMember(roleId);
        });
        break;
    case kDismiss:
        Ask(kAskDismiss, name, [=] {
            wait(MSG_CW_FACTION_FIRE_ASSITANT_MASTER_W2C::kKey);
            PackSend::singleton()->SendFireMember(roleId);
        });
        break;
    case kExpel:
        Ask(kAskExpel, name, [=] {
            wait(MSG_CW_FACTION_KICKOUT_MEMBER_W2C::kKey);
            PackSend::singleton()->SendKickOutMember(roleId);
        });
        break;
    case kLeave:
        Ask(kAskLeave, {}, [=] {
            wait(MSG_CW_FACTION_MEMBER_QUIT_FACTION_W2C::kKey);
            PackSend::singleton()->SendQuitFaction();
        });
        break;
    case kChallenge: OnEventPlay(); break;
    }
}

void FactionMemberCellView::OnEventPlay() const {
    // The manager's own member object is needed here, because the scene's choice refers to that
    // and not to the packed record. If the manager does not know the id, no request is sent.
    FactionMember* member = FactionManager::singleton()->FindMemberByID(m_member.roleId);
    if (!member) return;
    TimeLostView::OpenTimeLostView({MSG_CG_FACTION_MEMBERTEAMINFO_G2C::kKey});
    // Set before the request goes out, so that it is in place when the reply comes. FactionPK on
    // the home page takes its opponent from here.
    Scene::singleton()->Choices().duelist = member;
    PackSend::singleton()->SendFactionMemberTeamInfo(m_member.roleId);
}

void FactionMemberTeamInfoView::InitView(const MSG_CG_FACTION_MEMBERTEAMINFO_G2C& reply,
                                         const _tagCLIENT_FACTION_MEMBER_PART_PACKET& member) {
    SetText(kCardName, member.name.str());
    SetNumber(kCardPower, member.fightPower);
    SetNumber(kCardLevel, member.level);
    Place(kCardHead, PlayerHeadView2::AddPlayerHeadView2(member.headCode));
    for (size_t k = 0; k < kTeamSize; ++k) {
        const _tagSERVER_HERO_INFO& hero = reply.heroes[k];
        // Fills the places from the far end: the first hero gets the highest tag and the last gets
        // kFirstPlace. In a team of five, hero 0 would go to 5 + 4 = 9 and hero 4 to 5.
        const int place = kFirstPlace + static_cast<int>(kTeamSize - 1 - k);
        // Done before the id is tested, so the place of a missing hero, whose id is 0, is reset as
        // well.
        Place<Node>(place, nullptr);
        if (hero.id == 0) continue;
        Place(place,
              HeroHeadView::AddHeroHead({hero.id, hero.level, hero.star, hero.quality}, Node::kNoTag, kHeroScale));
    }
}

void FactionMemberTeamInfoView::touchEvent(Widget* sender, TouchPhase phase) {
    GameUILayer::touchEvent(sender, phase);
    // Any touch on the card closes it as soon as the finger goes down. Removal comes last, since
    // the card may be freed once its parent lets go of it.
    if (phase == TouchPhase::Began) removeFromParent();
}

bool FactionMemberView::init() {
    m_rows = RowList<FactionMemberCellView>::In(Get(kListHost), [this](FactionMemberCellView& row, int index) {
        // The viewer's post is looked up afresh for every row, so after a promotion a refill of
        // the rows is enough to bring up the right buttons.
        row.InitView(m_members.at(static_cast<size_t>(index)), GetPlayerPostion());
    });
    m_rows->OnTapped([this](FactionMemberCellView&, int index) { ShowInfo(index); });
    AddScrollViewTopBottomBorder(
        *m_rows, {.top = "n_bg_zhezhao_factionmember_up.png", .bottom = "n_bg_zhezhao_factionmember_down.png"});
    return true;
}

// Puts the player's own row on top whatever the post, then higher posts, then higher levels. For
// player 7, a member of level 10, with master 3 and member 5 of level 50, the order is 7, 3, 5.
// Full ties keep their earlier order.
void FactionMemberView::SortMember(std::vector<_tagCLIENT_FACTION_MEMBER_PART_PACKET>& members, uint32_t ownId) {
    std::ranges::stable_sort(members, [ownId](const auto& a, const auto& b) {
        if ((a.roleId == ownId) != (b.roleId == ownId)) return a.roleId == ownId;
        if (a.post != b.post) return static_cast<int32_t>(a.post) > static_cast<int32_t>(b.post);
        return a.level > b.level;
    });
}

bool FactionMemberView::InitData(const Received<MSG_CW_FACTION_FIND_ALL_MEMBER_W2C>& reply) {
    if (!reply || reply->result != 0) return false;
    // Cleared only after the reply has passed the check, so a failed one leaves the members as
    // they were.
    m_members.clear();
    for (const auto& member : reply.Records<_tagCLIENT_FACTION_MEMBER_PART_PACKET>(reply->count))
        AddFactionMemberInfo(member);
    Refresh();
    return true;
}

void FactionMemberView::AddFactionMemberInfo(const _tagCLIENT_FACTION_MEMBER_PART_PACKET& member) {
    // A record with a known id replaces the old one, so a member is never listed twice, even if a
    // reply repeats an id.
    const auto found = FindMember(m_members, member.roleId);
    if (found != m_members.end()) {
        *found = member;
    } else {
        m_members.push_back(member);
    }
}

Post FactionMemberView::GetPlayerPostion() const {
    const uint32_t own = Player::singleton()->GetRoleID();
    const auto found = FindMember(m_members, own);
    // Until the player's own record is in the list the post falls back to Member, which hides the
    // office buttons and the applicants.
    return found != m_members.end() ? found->post : Post::Member;
}

void FactionMemberView::ShowCounts() {
    const FactionManager& faction = *FactionManager::singleton();
    SetNumber(kMembers, static_cast<int64_t>(m_members.size()));
    SetNumber(kMemberLimit, faction.GetFactionCurrentNumMax());
    ReSetApplyMemberNumText();
    // Taken from the list itself, so m_members has to be up to date before the counts are shown.
    const bool officer = static_cast<int32_t>(GetPlayerPostion()) > static_cast<int32_t>(Post::Member);
    SetWidgetVisible(kApplicants, officer);
    SetWidgetVisible(kApplicantArea, officer);
    Get(kApplicants).setTouchEnabled(officer);
}

void FactionMemberView::ReSetApplyMemberNumText() {
    // This number comes from the manager and not from m_members, so it can be redrawn alone when
    // only the applications have changed.
    SetNumber(kApplications, FactionManager::singleton()->GetCurrentApplyMemberNum());
}

void FactionMemberView::Refresh() {
    // Sorting comes before the count is set, because rows find their member by index and would
    // otherwise be filled in the old order.
    SortMember(m_members, Player::singleton()->GetRoleID());
    m_rows->SetCount(static_cast<int>(m_members.size()));
    ShowCounts();
}

// Returns false when the member is not listed. A new post can change the member's place in the
// order, which is put right only by the next Refresh.
bool FactionMemberView::SetPost(uint32_t roleId, Post post) {
    const auto found = FindMember(m_members, roleId);
    if (found == m_members.end()) return false;
    found->post = post;
    return true;
}

bool FactionMemberView::KickOutMember(uint32_t roleId) {
    return std::erase_if(m_members, [roleId](const auto& member) { return member.roleId == roleId; }) != 0;
}

void FactionMemberView::ShowInfo(int row) {
    if (row < 0 || static_cast<size_t>(row) >= m_members.size()) return;
    // Clears an earlier challenge, so that looking at a team does not leave an opponent chosen.
    Scene::singleton()->Choices().duelist = nullptr;
    // The id is remembered instead of the row number, since the list may be sorted again or lose
    // members before the reply arrives.
    m_shownId = m_members[static_cast<size_t>(row)].roleId;
    TimeLostView::OpenTimeLostView({MSG_CG_FACTION_MEMBERTEAMINFO_G2C::kKey});
    PackSend::singleton()->SendFactionMemberTeamInfo(m_shownId);
}

void FactionMemberView::OpenMemberTeamInfo(const MSG_CG_FACTION_MEMBERTEAMINFO_G2C& reply) {
    const auto found = FindMember(m_members, m_shownId);
    // Shows the card only if the reply belongs to the member tapped last and that member is still
    // listed. After tapping member 3 and then 5, a late reply for 3 is dropped. An id of 0 means
    // that no row has been chosen.
    if (m_shownId == 0 || found == m_members.end() || found->roleId != reply.memberId) return;
    if (auto* card = FactionMemberTeamInfoView::CreateGameUILayer()) {
        card->InitView(reply, *found);
        addChild(card, kZPopup);
    }
}

void FactionMemberView::OnTap(int tag) {
    if (tag != kApplicants) return;
    TimeLostView::OpenTimeLostView({MSG_CW_FACTION_FIND_ALL_APPLY_MEMBER_W2C::kKey});
    PackSend::singleton()->SendGetFactionApply();
}
