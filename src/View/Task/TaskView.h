#pragma once

#include <vector>

#include "Model/Mission/MissionManager.h"
#include "View/Framework/RowList.h"

// One task: what it asks, how far it has come, its rewards, and a way to where it is done.
class TaskBar : public Screen<TaskBar> {
public:
    TaskBar() : Screen({.name = "TaskBar", .type = eUITYPE::TaskBar}) {}

    // Empty for a task that has no row in the table.
    void InitView(const Mission& task, std::function<void()> touched);
    uint16_t GetMissionID() const { return m_missionId; }

    // Opens the screen where a task of that kind is done. True when the task screen is to close now; false for the
    // kinds that close it themselves and for those with nowhere to go.
    static bool OnEventGoto(uint32_t kind);

private:
    void OnTap(int tag) override;
    void ShowTexts(const Mission& task, const _tagRES_MISSION& row);
    void ShowRewards(const _tagRES_MISSION& row);
    void ShowIcon(const _tagRES_MISSION& row);

    uint16_t m_missionId = 0;
    uint32_t m_kind = 0;
    std::function<void()> m_touched;
};

// The tasks of one kind, those ready to hand in first. Touching a finished one hands it in.
class TaskView : public Screen<TaskView> {
public:
    static constexpr size_t kMaxShown = 50;

    // The title bar's tips are counted again and its focus goes.
    static void AfterClose();

    TaskView()
        : Screen({.name = "TaskView",
                  .type = eUITYPE::Task,
                  .openStyle = UIStyle::Popup,
                  .guideLimit = true,
                  .unique = true,
                  .z = kZPopup}) {}

    void InitView(eMISSION_CLASSIFY_TYPE kind);
    eMISSION_CLASSIFY_TYPE getMissionType() const { return m_kind; }
    // In the order shown.
    const std::vector<uint16_t>& GetShownMissions() const { return m_shown; }
    // Null before the first build.
    const Node* GetTableView() const { return m_rows.get(); }

    // The tasks that a list of that kind shows, in order.
    static std::vector<uint16_t> ShownMissions(MissionManager& missions, eMISSION_CLASSIFY_TYPE kind, bool hideSpecial);
    // The stage form of a description: a trailing "X" marks where the stage's name goes, in place of the last three
    // bytes.
    static std::string StageDescription(std::string_view description, uint32_t battleId);

private:
    bool init() override;
    void OnTap(int tag) override;
    void SetNewbieGuidePoints() override;
    void OnTaskTouched(int index);

    eMISSION_CLASSIFY_TYPE m_kind = eMISSION_CLASSIFY_TYPE::None;
    std::vector<uint16_t> m_shown;
    Ref<RowList<TaskBar>> m_rows;
};
