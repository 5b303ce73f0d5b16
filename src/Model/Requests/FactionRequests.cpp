/*
 * Sends the requests for founding, joining, running and leaving a faction, and for its skills and
 * tree. They go through SendAsRole except for the first, which uses SendToGame. The message names
 * mix CG and CW kinds, so the message type, not the method's name, tells the two apart. Apart from
 * the notice, every call sends its request at once, without checking arguments or the role's rank.
 */
#include "Model/Protocol/Faction.h"
#include "Model/Requests/Sending.h"

void PackSend::SendFactionMemberTeamInfo(uint32_t memberId) {
    SendToGame(MSG_CG_FACTION_MEMBERTEAMINFO_C2G{.memberId = memberId});
}

void PackSend::SendCreateFaction(std::string_view name) {
    SendAsRole(MSG_CG_FACTION_CREATE_FACTION_C2G{.name = name});
}

void PackSend::SendBuildFaction() {
    SendAsRole(MSG_CG_FACTION_BUILD_FACTION_C2G{});
}

void PackSend::SendApplyJoinFaction(uint32_t factionId) {
    SendAsRole(MSG_CG_FACTION_APPLY_JOIN_FACTION_C2G{.factionId = factionId});
}

// Index, base id and level go out as given; none is derived from the others here, so the caller
// must take them from the same skill.
void PackSend::SendUpgradeFactionSkill(uint32_t skillIndex, uint32_t baseId, uint32_t level) {
    SendAsRole(MSG_CG_FACTION_UPGRADE_FACTION_SKILL_C2G{.skillIndex = skillIndex, .baseId = baseId, .level = level});
}

void PackSend::SendTreeCasting(FACTION_TREE_CASTING_TYPE castingType) {
    SendAsRole(MSG_CG_FACTION_TREE_CASTING_C2G{.castingType = static_cast<uint32_t>(castingType)});
}

void PackSend::SendGetTreeReward() {
    SendAsRole(MSG_CG_FACTION_GET_TREE_REWARD_C2G{});
}

// The purpose is sent as a number, so the values of the enum must keep their meaning.
void PackSend::SendFindFaction(RC::eFACTION_FIND_TYPE_SEND purpose) {
    SendAsRole(MSG_CW_FACTION_FIND_FACTION_C2W{.purpose = static_cast<uint32_t>(purpose)});
}

void PackSend::SendSearchFaction(std::string_view name) {
    SendAsRole(MSG_CW_FACTION_SEARCH_FACTION_C2W{.name = name});
}

// The flag tells a listing for invitations from an ordinary one; the request is otherwise the
// same.
void PackSend::SendGetFactionMember(bool forInvitation) {
    SendAsRole(MSG_CW_FACTION_FIND_ALL_MEMBER_C2W{.forInvitation = forInvitation});
}

void PackSend::SendGetFactionApply() {
    SendAsRole(MSG_CW_FACTION_FIND_ALL_APPLY_MEMBER_C2W{});
}

void PackSend::SendPermitMemberJoinFaction(uint32_t applicantId) {
    SendAsRole(MSG_CW_FACTION_PERMIT_JOIN_FACTION_C2W{.applicantId = applicantId});
}

// Takes the same applicant id as SendPermitMemberJoinFaction; the message type alone carries the
// decision.
void PackSend::SendRefuseMemberJoinFaction(uint32_t applicantId) {
    SendAsRole(MSG_CW_FACTION_DECLINE_JOIN_FACTION_C2W{.applicantId = applicantId});
}

void PackSend::SendHireMember(uint32_t memberId) {
    SendAsRole(MSG_CW_FACTION_HIRE_ASSITANT_MASTER_C2W{.memberId = memberId});
}

void PackSend::SendFireMember(uint32_t memberId) {
    SendAsRole(MSG_CW_FACTION_FIRE_ASSITANT_MASTER_C2W{.memberId = memberId});
}

void PackSend::SendKickOutMember(uint32_t memberId) {
    SendAsRole(MSG_CW_FACTION_KICKOUT_MEMBER_C2W{.memberId = memberId});
}

void PackSend::SendQuitFaction() {
    SendAsRole(MSG_CW_FACTION_MEMBER_QUIT_FACTION_C2W{});
}

void PackSend::SendModifyFactionTag(uint32_t badgeCode) {
    SendAsRole(MSG_CW_FACTION_MODIFY_TAG_C2W{.badgeCode = badgeCode});
}

void PackSend::SendModifyFactionNotice(std::optional<std::string_view> notice) {
    // No value means no request, while an empty notice is still a value and is sent.
    if (notice) SendAsRole(MSG_CW_FACTION_MODIFY_NOTICE_C2W{.notice = *notice});
}

void PackSend::SendGetDynamic() {
    SendAsRole(MSG_CW_FACTION_GET_ALL_DYNAMIC_C2W{});
}

void PackSend::SendGetFactionSkill(bool openScreen) {
    SendAsRole(MSG_CW_FACTION_GET_FACTION_SKILLS_C2W{.openScreen = openScreen});
}

void PackSend::SendGetTreeInfo() {
    SendAsRole(MSG_CW_FACTION_GET_TREE_INFO_C2W{});
}

void PackSend::SendGetContribution() {
    SendAsRole(MSG_CW_FACTION_MEMBER_CONTRIBUTION_INFO_C2W{});
}

// Sends the state that is wanted, not a toggle, so repeating the call asks for the same state
// again.
void PackSend::SendChangeSkillActiveState(uint32_t skillIndex, uint32_t baseId, bool active) {
    SendAsRole(
        MSG_CW_FACTION_CHANGE_SKILL_ACTIVE_STATE_C2W{.skillIndex = skillIndex, .baseId = baseId, .active = active});
}
