#pragma once

#include <array>

#include "Model/Protocol/FactionDinner.h"
#include "Model/Protocol/Received.h"
#include "View/Framework/RowList.h"

// A guest of the hall: head, name and level.
class FactionDinnerMemberCellView : public Screen<FactionDinnerMemberCellView> {
public:
    FactionDinnerMemberCellView() : Screen({.name = "FactionDinnerMemberCellView", .type = eUITYPE::None}) {}

    void InitView();
};

// The dinner hall: four desks and the time the dinner has left.
class FactionDinnerView : public Screen<FactionDinnerView> {
public:
    FactionDinnerView()
        : Screen({.name = "FactionDinnerView",
                  .type = eUITYPE::FactionDinner,
                  .openStyle = UIStyle::None,
                  .stack = Stack::Back}) {}

    void InitView();
    void update(float dt) override;

private:
    bool init() override;
    void OnTap(int tag) override;
    void OnEventClickedDesk1() const;
    void ShowTime() const;

    Ref<RowList<FactionDinnerMemberCellView>> m_rows;
    float m_elapsed = 0;
};

// A guest at the desk: head, level, name and the sign of his choice.
class FactionDinnerGameCellView : public Screen<FactionDinnerGameCellView> {
public:
    FactionDinnerGameCellView() : Screen({.name = "FactionDinnerGameCellView", .type = eUITYPE::None}) {}

    void InitView(unsigned index);
};

// The dice game at a desk: every 40 seconds of the dinner a round of big and small.
class FactionDinnerGameView : public Screen<FactionDinnerGameView> {
public:
    FactionDinnerGameView()
        : Screen({.name = "FactionDinnerGameView",
                  .type = eUITYPE::FactionDinnerGame,
                  .openStyle = UIStyle::None,
                  .stack = Stack::Back}) {}

    void InitView();
    void InitData(const Received<MSG_CW_FACTION_DINNER_JOIN_W2C>& reply);
    void update(float dt) override;
    void SetBosonValue(unsigned first, unsigned second, unsigned third);
    void Refresh();
    void JudgeResult();

    uint32_t GetStake() const { return m_stake; }
    enFactionDinnerChooseType GetChoice() const { return m_choice; }
    enFactionDinnerGameResult GetResult() const { return m_result; }
    const std::array<unsigned, 3>& GetDice() const { return m_dice; }
    size_t GetGuestRecordCount() const { return m_records.size(); }

    // Leaves the desk: the server and the other guests are told.
    static void BeforeClose();

private:
    bool init() override;
    void OnTap(int tag) override;
    void ChooseStake(int index);
    void ChooseSide(enFactionDinnerChooseType choice);
    void ChangeBtnState() const;
    void ChangeSelectedState() const;
    void ForbidChoose();
    void Reselect();
    void ShowOwnChoice();
    void ShowBetEffect();
    void ShowResultEffect();
    void UpdateCDTime() const;
    void EnableChoosing(bool enabled);
    void Step(unsigned secondsLeft);

    std::array<bool, 4> m_stakeMarks = {true, false, false, false};
    bool m_big = false;
    bool m_small = false;
    uint32_t m_stake = 0;
    enFactionDinnerChooseType m_choice = enFactionDinnerChooseType::None;
    enFactionDinnerGameResult m_result = enFactionDinnerGameResult::None;
    std::array<unsigned, 3> m_dice = {};
    bool m_betShown = false;
    bool m_resultStarted = false;
    bool m_over = false;
    std::vector<_tagCLIENT_FACTION_DINNERMEMBER_PACKET> m_records;
    float m_elapsed = 0;
    Ref<RowList<FactionDinnerGameCellView>> m_rows;
};

// Opens the hall, or the game at desk 1 with the guests of the join reply.
void OpenFactionDinnerView();
void OpenFactionDinnerGameView(const Received<MSG_CW_FACTION_DINNER_JOIN_W2C>& reply);
