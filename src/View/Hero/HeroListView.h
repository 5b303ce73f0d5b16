#pragma once

#include "View/Framework/GameUILayer.h"
#include "View/Framework/ScreenSlot.h"

class HeroDetailedView;
class HeroTableView;
class ItemGotMethodView;

// Every hero that can be had. A tap opens an owned hero, summons another, or says where its soul stones are found.
class HeroListView : public Screen<HeroListView> {
public:
    HeroListView()
        : Screen({.name = "HeroListView",
                  .type = eUITYPE::HeroList,
                  .guideLimit = true,
                  .stack = Stack::Back,
                  .closeSound = true}) {}

    // The title bar's menu loses its focus.
    static void BeforeClose();
    // Goes aside with the hero and the soul stones' sources that it has open.
    void PutAside(UI_MEMORY_OPEN_TAG& memory) override;
    bool BringBack(UI_MEMORY_OPEN_TAG& memory) override;

    HeroTableView* getHeroTable() const { return m_table; }
    // A child of the view manager, and null once closed.
    ItemGotMethodView* getItemGotMethodView() const { return m_soulSources.Get(); }

    // Sorts the heroes anew.
    void reload();
    // Redraws the open detail screen, or else the panels in view.
    void UpdateSelectedHero();

    void SetSkillUpgradeGuidePoint() { GuideToHero(GSN_SKILL_SELECT_HERO); }
    GuideDisplay GetGuideUI(GuideStep step) override;

    void touchEvent(Widget* sender, TouchPhase phase) override;

private:
    bool init() override;
    void OnOpen() override;
    void SetNewbieGuidePoints() override;
    void GuideToHero(GuideStep step);
    void AimAtHero(GuideStep step, uint32_t heroId);

    void setBtnImg(int filter);
    void OnSelectButtonTouched(int filter);
    void onHeroSelected(uint32_t heroId);
    void OpenSoulSources(uint32_t heroId);

    Ref<HeroTableView> m_table;
    ScreenSlot<ItemGotMethodView> m_soulSources;
    int m_filter = 0;
    bool m_wasOpen = false;
};
