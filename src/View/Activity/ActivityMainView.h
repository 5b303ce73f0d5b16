#pragma once

#include <array>
#include <map>
#include <vector>

#include "Model/Protocol/Activity.h"
#include "View/Framework/GameUILayer.h"
#include "View/Framework/RowList.h"

struct _tagRES_ACTIVITY;
class ActivityObjectCellView;

// One sub-tab of the kind shown: its name, its title and its period, as the first row of the sub-tab gives them.
struct ACTIVITY_TABLE_INFO {
    std::string name;
    std::string title;
    std::string period;
};

// The centre of the time-limited activities, in three kinds: new server, every day and festival. The table says what
// each activity is; the role's activities say where the player stands in them.
class ActivityMainView : public Screen<ActivityMainView> {
public:
    static constexpr uint8_t kKinds = 3;

    ActivityMainView()
        : Screen({.name = "ActivityMainView", .type = eUITYPE::ActivityMain, .z = kZScreen, .stack = Stack::Back}) {}

    // Takes the lists of an open reply.
    void InitData(const MSG_CG_ACTIVITY_OPEN_G2C& reply);
    // Builds everything shown anew.
    void ReloadViewNew();
    void ReloadView() { ReloadViewNew(); }

    // The centre's own back button does nothing: the title bar's back action closes it.
    void close() override {}

    uint8_t getSwitchTag() const { return m_kind; }
    uint8_t getSwitchTableTag() const { return m_subTab; }
    uint8_t getType() const { return m_type; }
    void setType(uint8_t type) { m_type = type; }
    uint8_t getIdx() const { return m_idx; }
    void setIdx(uint8_t idx) { m_idx = idx; }
    std::vector<ACTIVITYTARGET_tag>& Targets() { return m_targets; }
    const std::vector<ACTIVITY_tag>& ActivitiesOfKind(uint8_t index) const { return m_kindLists.at(index); }
    const std::map<uint32_t, ACTIVITY_TABLE_INFO>& SubTabs() const { return m_subTabs; }
    const std::vector<const _tagRES_ACTIVITY*>& Rows() const { return m_rows; }

private:
    bool init() override;
    void OnTap(int tag) override;

    void OnEventKind(uint8_t kind);
    void showTableNew();
    void ShowTargets();
    void ShowPicture();
    void AddBuyButton(const _tagRES_ACTIVITY& row, Vec2 at, size_t offer);
    void addItemOffView(const _tagRES_ACTIVITY& row, size_t offer);
    void AddCardButton(Vec2 at, int tag);
    void onClickTableBtn(uint32_t subTab);
    void onClickBuyItemBtn(uint32_t activityId);
    void onClickCardRechargeBtn();
    void updateRedPoint();

    uint8_t m_kind = 1;
    uint8_t m_subTab = 1;
    uint8_t m_type = 0;
    uint8_t m_idx = 0;
    uint8_t m_ticks = 0;
    std::array<std::vector<ACTIVITY_tag>, kKinds> m_kindLists;
    std::vector<ACTIVITYTARGET_tag> m_targets;
    std::map<uint32_t, ACTIVITY_TABLE_INFO> m_subTabs;
    std::vector<const _tagRES_ACTIVITY*> m_rows;
    std::vector<Weak<Button>> m_subTabButtons;
    std::vector<Weak<Widget>> m_subTabPoints;
    Ref<RowList<ActivityObjectCellView>> m_targetList;
};
