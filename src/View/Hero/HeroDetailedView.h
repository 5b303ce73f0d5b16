#pragma once

#include "Model/Hero/Hero.h"
#include "View/Framework/GameUILayer.h"
#include "View/Framework/ScreenSlot.h"

class EquipmentView;
class HeroListView;
class HeroSkillListView;
class SkeletonView;
class StarLevelView_1;
struct MSG_CG_HERO_ADVANCE_ADVHERO_G2C;

// One owned hero: its equipment, stars and advance on the right, and a side panel on the left.
// A side panel is 460 x 560 and brings its own frame.
class HeroDetailedView : public Screen<HeroDetailedView> {
public:
    HeroDetailedView();
    ~HeroDetailedView() override;

    // One of the heroes that the list shows.
    void InitView(Hero& hero, HeroListView& list);

    Hero* getHero() const { return m_hero; }
    HeroSkillListView* getHeroSkillListView() const;
    // Over this screen; none opens while one is open.
    void OpenEquipmentView(uint32_t itemId, uint32_t heroId, eEQUIP_POS_INDEX slot, eEQUIP_STATUS status);
    eEQUIP_STATUS getEquipmentStatus(eEQUIP_POS_INDEX slot) const;

    void UpdateHeroData();
    void UpdateDataAfterEvolution();
    // The battle may have brought experience and items.
    void OnBackFromBattle();

    // Both are for the slot that was tapped last.
    void EquipSelectedItem(uint32_t itemId);
    void UnequipSelectedItem();

    // What the server's replies set off. A hero push answers a pending equip or unequip.
    void OnHeroPushed();
    void OnShowAdvanceEffect(const MSG_CG_HERO_ADVANCE_ADVHERO_G2C& reply);
    void OnShowEvolutionEffect();

    void OnEventCloseBtnClicked();
    void close() override {}

    GuideDisplay GetGuideUI(GuideStep step) override;
    void OnGuideStepFinished(GuideStep step) override;

private:
    enum class SidePanel { None, Description, Skills, Bonds, EquipList };

    bool init() override;
    void OnTap(int tag) override;
    void OnOpen() override;
    void SetNewbieGuidePoints() override;

    void setHeroDetaile(Hero* hero);
    void ShowValues();
    void setHeroSkeleton();
    void setHeroNameAndQuality();
    void SetAddStarProgress();
    void setEquipWidgets();
    void ShowSlot(eEQUIP_POS_INDEX slot);
    void ShowGlow(int buttonTag, bool shown) const;
    void OnUpdateEvolutionBtnEffect();
    void updateRedPoint();

    Hero* Neighbour(int direction) const;
    void ShowNeighbour(int direction);

    void ToggleSidePanel(SidePanel kind);
    GameUILayer* MakeSidePanel();
    void FillSidePanel();

    void OnEventEquipBtnClicked(eEQUIP_POS_INDEX slot);
    void OnEventEvolutionBtnClicked();
    void OnEventAdvanceBtnClicked();
    void OnEventCollectBtnClicked();
    void OnEventWuXingBtnClicked();
    void OnEvent_AniChanged();

    void PlayPose(std::string_view action);
    void OnShowEquipEffect();
    void ShowPropChangeTips(const PropertyChanges& changes, bool unequip);

    Ref<Hero> m_hero;
    Weak<HeroListView> m_list;
    std::vector<uint32_t> m_heroIds;  // for the previous and next buttons

    Ref<StarLevelView_1> m_stars;
    Ref<SkeletonView> m_skeleton;
    Ref<GameUILayer> m_sidePanel;
    SidePanel m_sidePanelKind = SidePanel::None;
    bool m_wasOpen = false;

    eEQUIP_POS_INDEX m_clickedSlot = 0;
    bool m_equipping = false;
    std::optional<PropertyChanges> m_unequipChanges;  // while an unequip is under way
};
