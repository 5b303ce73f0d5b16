#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Singleton.h"
#include "Model/Faction/FactionExploreInfo.h"
#include "Model/Faction/FactionMember.h"

// The client's copy of the player's faction.
class FactionManager : public Singleton<FactionManager> {
public:
    // The bits of SetExploreEffect.
    enum : uint32_t { kOwnExploration = 1, kOthersExplorations = 2 };

    // Forgets everything, at logout.
    void Release();

    void SerializeInfo(const _tagCLIENT_FACTION_PART_PACKET& packet) { m_info = packet; }
    // The members, diners and explorations stay.
    void ClearFactionInfo() {
        m_info = {};
        m_powerLevel = FACTION_MEMBER_POWER_LEVEL::None;
    }
    const _tagCLIENT_FACTION_PART_PACKET& GetFactionInfo() const { return m_info; }
    // 0 when the player has no faction.
    uint32_t GetFactionID() const { return m_info.id; }
    void SetFactionHeadCode(uint32_t code) { m_info.headCode = code; }
    void SetFactionNotice(std::string_view notice) { m_info.notice = notice; }
    void SetBuildState(uint32_t buildProgress, uint32_t level, uint32_t memberLimit);
    // The player's office, from the last reply that told it.
    FACTION_MEMBER_POWER_LEVEL GetPowerLevel() const { return m_powerLevel; }
    void SetPowerLevel(FACTION_MEMBER_POWER_LEVEL level) { m_powerLevel = level; }

    // What the player last asked to change badge and notice to: their replies carry only the result.
    void SetSentHeadCode(uint32_t code) { m_sentHeadCode = code; }
    uint32_t GetSentHeadCode() const { return m_sentHeadCode; }
    void SetSentNotice(std::string notice) { m_sentNotice = std::move(notice); }
    const std::string& GetSentNotice() const { return m_sentNotice; }
    uint32_t GetFactionCurrentNumMax() const { return m_info.memberLimit; }
    uint32_t GetCurrentMemberNum() const { return m_info.memberCount; }
    uint32_t GetCurrentApplyMemberNum() const { return m_info.applicationCount; }
    void DecCurrentApplyMemberNum();

    // The current contribution follows replies and spending; the stored one is what a refusal falls back to.
    uint32_t GetCurrentContribution() const { return m_currentContribution; }
    void SetCurrentContribution(uint32_t value) { m_currentContribution = value; }
    uint32_t GetStoreContribution(bool takeLatest);
    void SetStoreContribution(uint32_t value) { m_storedContribution = value; }

    // Members, in role-id order.
    bool AddMember(FactionMember* member, bool alreadyCounted);
    void DeleteMember(uint32_t roleId);
    FactionMember* FindMemberByID(uint32_t roleId) const;
    FactionMember* FindMemberByIndex(size_t index) const;
    uint8_t GetMemberNum() const { return static_cast<uint8_t>(m_members.size()); }
    void ReleaseMemberMap() { m_members.clear(); }

    // Diners, in role-id order; the "copy" lists them by enter time as of the last CopyToMap.
    bool AddDinnerMember(const FactionDinnerMember& diner) { return m_diners.emplace(diner.GetRoleID(), diner).second; }
    void DeleteDinnerMember(uint32_t roleId);
    FactionDinnerMember* FindDinnerMemberByID(uint32_t roleId);
    FactionDinnerMember* FindDinnerMemberByIndex(size_t index);
    uint8_t GetDinnerMemberNum() const { return static_cast<uint8_t>(m_diners.size()); }
    void ReleaseDinnerMemberMap();
    void CopyToMap();
    FactionDinnerMember* FindCopyDinnerMemberByIndex(size_t index);
    bool FindCopyDinnerMemberByKey(uint32_t enterTime) const { return m_dinerIdsByTime.contains(enterTime); }

    // Explorations: other members' by creator level, then the player's own.
    bool AddBaseExploreInfo(FactionExploreInfo* exploration);
    // Spares the player's placeholder.
    void DelectExploreInfo(uint32_t creatorId);
    FactionExploreInfo* FindExploreByCreateID(uint32_t creatorId) const;
    FactionExploreInfo* FindExploreByCreateIndex(size_t index) const;
    size_t GetExploreInfoNum() const { return m_explorations.size(); }
    void SortByIDAndLevel();
    void ReleaseExlporeMap() { m_explorations.clear(); }
    // Gives a player without an exploration a placeholder and five free invitations.
    void SetSelfExploreInfo();
    // A query: the state of the home screen's exploration button.
    uint32_t SetExploreEffect() const;

    // The members whom the player has invited; kept in a file per role.
    void ModifyInviterArray(uint32_t roleId);
    // A query: whether the member can still be invited.
    bool SetInviterBtnState(uint32_t roleId) const;
    void SetInviterStateFalse();
    void LoadInviterIDData();
    void SaveInviterIDData() const;
    // Reads the file again.
    size_t CanInviteOthersNum();

private:
    _tagCLIENT_FACTION_PART_PACKET m_info;
    FACTION_MEMBER_POWER_LEVEL m_powerLevel = FACTION_MEMBER_POWER_LEVEL::None;
    uint32_t m_sentHeadCode = 0;
    std::string m_sentNotice;
    uint32_t m_currentContribution = 0;
    uint32_t m_storedContribution = 0;
    std::map<uint32_t, Ref<FactionMember>> m_members;
    std::map<uint32_t, FactionDinnerMember> m_diners;
    std::map<uint32_t, uint32_t> m_dinerIdsByTime;
    std::vector<Ref<FactionExploreInfo>> m_explorations;
    std::array<uint32_t, kExploreInvites> m_inviterIds{};
};
