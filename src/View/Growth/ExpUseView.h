#pragma once

#include "Model/Hero/Hero.h"
#include "View/Framework/RowList.h"

// One hero and its experience bar.
class ExpUseCellView : public Screen<ExpUseCellView> {
public:
    struct Touches {
        std::function<void()> tapped;
        std::function<void()> held;      // again and again
        std::function<void()> released;  // once, after either
    };

    ExpUseCellView() : Screen({.name = "ExpUseCellView"}) {}

    void InitView(Hero& hero, Touches touches);
    // Runs the bar up to the hero's experience, once round for every level gained.
    void UpdateExpView();
    // From then on the bar goes round without the level-up effect.
    void SetConfirmed() { m_confirmed = true; }
    void OnUseExpItemEffect();
    void OnUseExpUpgradeEffect();

private:
    bool init() override;
    int HeroPercent() const;
    void AddExpScheduleUpdate();

    Ref<Hero> m_hero;
    Touches m_touches;
    uint32_t m_shownLevel = 0;
    bool m_confirmed = false;
};

// Feeds one kind of experience item to heroes. A tap uses one. A hold uses many, showing their effect at once, and
// asks the server for all of them when it ends.
class ExpUseView : public Screen<ExpUseView> {
public:
    enum Refusal : uint32_t { kNoItemLeft = 10108, kAtLevelCap = 10109 };

    ExpUseView()
        : Screen({.name = "ExpUseView",
                  .type = eUITYPE::ExpUse,
                  .openStyle = UIStyle::Popup,
                  .unique = true,
                  .z = kZPopup}) {}

    // Lists no heroes unless the player has the item.
    void InitView(uint32_t itemId);
    // The server has fed the hero that was touched last.
    void OnUseConfirmed();

private:
    void OnTap(int tag) override;
    void InitSortHero();
    void FillCell(ExpUseCellView& cell, int index);
    // Null once it has been scrolled out of view.
    ExpUseCellView* TouchedCell() const { return m_cells ? m_cells->GetRow(m_touched) : nullptr; }
    uint32_t ItemsLeft() const;
    void ShowItemsLeft() const;

    void UseOne(const Hero& hero);
    void KeepEating(Hero& hero);
    bool judgeHeroCurrentExp(Hero& hero, uint32_t gain);
    void SendUseExpItem(const Hero& hero);

    uint32_t m_itemId = 0;
    std::vector<Ref<Hero>> m_heroes;
    Ref<RowList<ExpUseCellView>> m_cells;
    int m_touched = -1;
    // Counted and not yet sent. All but the first have left the bag, so that the stack lasts until the server answers.
    uint32_t m_useCount = 0;
};
