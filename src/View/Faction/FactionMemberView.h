#pragma once

#include <vector>

#include "Model/Protocol/Faction.h"
#include "Model/Protocol/FactionReplies.h"
#include "Model/Protocol/Received.h"
#include "View/Framework/RowList.h"

// One member: head, level, name, office, contribution, power, presence, and what the viewer's office lets him do.
class FactionMemberCellView : public Screen<FactionMemberCellView> {
public:
    FactionMemberCellView() : Screen({.name = "FactionMemberCellView", .type = eUITYPE::None}) {}

    void InitView(const _tagCLIENT_FACTION_MEMBER_PART_PACKET& member, FACTION_MEMBER_POWER_LEVEL viewer);
    static std::string GetPositionByTarget(FACTION_MEMBER_POWER_LEVEL post);
    static std::string GetMemberTimeShowText(const _tagCLIENT_FACTION_MEMBER_PART_PACKET& member);

private:
    void ShowInfo();
    void OnTap(int tag) override;
    void OnEventPlay() const;

    _tagCLIENT_FACTION_MEMBER_PART_PACKET m_member;
    FACTION_MEMBER_POWER_LEVEL m_viewer = FACTION_MEMBER_POWER_LEVEL::Member;
};

// A member's five heroes, over the member list; any touch closes it.
class FactionMemberTeamInfoView : public Screen<FactionMemberTeamInfoView> {
public:
    FactionMemberTeamInfoView()
        : Screen({.name = "FactionMemberTeamInfoView", .type = eUITYPE::FactionMemberTeamInfo, .z = kZPopup}) {}

    void InitView(const MSG_CG_FACTION_MEMBERTEAMINFO_G2C& reply, const _tagCLIENT_FACTION_MEMBER_PART_PACKET& member);
    void touchEvent(Widget* sender, TouchPhase phase) override;
};

// The members of the player's faction, the player first, then by office and level.
class FactionMemberView : public Screen<FactionMemberView> {
public:
    FactionMemberView()
        : Screen({.name = "FactionMemberView",
                  .type = eUITYPE::FactionMember,
                  .stack = Stack::Back,
                  .scene = eSceneType::FactionMember}) {}

    bool InitData(const Received<MSG_CW_FACTION_FIND_ALL_MEMBER_W2C>& reply);
    void AddFactionMemberInfo(const _tagCLIENT_FACTION_MEMBER_PART_PACKET& member);
    void Refresh();
    void ReSetApplyMemberNumText();
    bool HireMember(uint32_t roleId) { return SetPost(roleId, FACTION_MEMBER_POWER_LEVEL::Assistant); }
    bool FireMember(uint32_t roleId) { return SetPost(roleId, FACTION_MEMBER_POWER_LEVEL::Member); }
    bool KickOutMember(uint32_t roleId);
    // The viewer's office: that of the player's own row, a plain member's without one.
    FACTION_MEMBER_POWER_LEVEL GetPlayerPostion() const;
    // Asks for the member's line-up, to be shown on a card.
    void ShowInfo(int row);
    void OpenMemberTeamInfo(const MSG_CG_FACTION_MEMBERTEAMINFO_G2C& reply);
    const std::vector<_tagCLIENT_FACTION_MEMBER_PART_PACKET>& GetMembers() const { return m_members; }

    static void SortMember(std::vector<_tagCLIENT_FACTION_MEMBER_PART_PACKET>& members, uint32_t ownId);

private:
    bool init() override;
    void OnTap(int tag) override;
    bool SetPost(uint32_t roleId, FACTION_MEMBER_POWER_LEVEL post);
    void ShowCounts();

    std::vector<_tagCLIENT_FACTION_MEMBER_PART_PACKET> m_members;
    uint32_t m_shownId = 0;  // whose card the next line-up is for
    Ref<RowList<FactionMemberCellView>> m_rows;
};
