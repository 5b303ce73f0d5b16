#pragma once

#include <array>
#include <deque>

#include "Model/Protocol/FactionRecords.h"
#include "View/Framework/RowList.h"

// One skill of the member, as the list shows it.
struct _tagFactionMemberSkillInfoClient {
    uint32_t baseId = 0;
    uint32_t level = 0;  // 0: not learned
    bool active = false;
};

// One skill: what it gives now and at the next level, its price, and the way to raise it or make it active.
class FactionSkillCellView : public Screen<FactionSkillCellView> {
public:
    FactionSkillCellView() : Screen({.name = "FactionSkillCellView", .type = eUITYPE::None}) {}

    void InitView(const _tagFactionMemberSkillInfoClient& skill, uint32_t index);

private:
    void OnTap(int tag) override;
    void OnEventUpgrade();
    void OnEventActive() const;

    _tagFactionMemberSkillInfoClient m_skill;
    uint32_t m_index = 0;
};

// The guild's seven skills, the active one on top and first in the list.
class FactionSkillListView : public Screen<FactionSkillListView> {
public:
    FactionSkillListView()
        : Screen({.name = "FactionSkillListView", .type = eUITYPE::FactionSkillList, .stack = Stack::Back}) {}

    void UpdateData(const _tagFACTION_SKILL_PART_PACKET& record);
    void Refresh();
    const std::deque<uint32_t>& GetOrder() const { return m_order; }
    const _tagFactionMemberSkillInfoClient& GetSkill(size_t index) const { return m_skills.at(index); }

private:
    bool init() override;
    void InitDate();
    void RefreshActiveSkillShow();

    std::array<_tagFactionMemberSkillInfoClient, kFactionSkills> m_skills{};
    std::deque<uint32_t> m_order;
    Ref<RowList<FactionSkillCellView>> m_rows;
};
