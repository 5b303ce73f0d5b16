#pragma once

#include <vector>

#include "Model/Protocol/FactionReplies.h"
#include "Model/Protocol/Received.h"
#include "View/Framework/RowList.h"

// One who asks to join: head, level, name, power, and the officer's answer.
class FactionApplyCellView : public Screen<FactionApplyCellView> {
public:
    FactionApplyCellView() : Screen({.name = "FactionApplyCellView", .type = eUITYPE::None}) {}

    void InitView(const _tagCLIENT_FACTION_MEMBER_PART_PACKET& applicant);

private:
    void OnTap(int tag) override;
    void OnEventAgress() const;
    void OnEventRefuse() const;

    uint32_t m_roleId = 0;
};

// Those who ask to join the player's faction, the most contribution first.
class FactionApplyListView : public Screen<FactionApplyListView> {
public:
    FactionApplyListView()
        : Screen({.name = "FactionApplyListView", .type = eUITYPE::FactionApplyList, .unique = true, .z = kZPopup}) {}

    // A second reply replaces what is shown.
    bool InitData(const Received<MSG_CW_FACTION_FIND_ALL_APPLY_MEMBER_W2C>& reply);
    // Whether one was listed.
    bool RemoveMember(uint32_t roleId);
    void Refresh();
    const std::vector<_tagCLIENT_FACTION_MEMBER_PART_PACKET>& GetApplicants() const { return m_applicants; }

private:
    bool init() override;
    void OnTap(int tag) override;

    std::vector<_tagCLIENT_FACTION_MEMBER_PART_PACKET> m_applicants;
    Ref<RowList<FactionApplyCellView>> m_rows;
};
