#pragma once

#include "Model/Protocol/HeroTypes.h"
#include "View/Widgets/IconView.h"

class Hero;
class MenuInCell;
namespace engine {
class MenuItem;
class TableCell;
}  // namespace engine

// What a head shows. Level 0 and no stars leave those out.
struct HeroLook {
    HeroLook(uint32_t heroId = 0, uint32_t heroLevel = 0, uint32_t starCount = 0, eHERO_QUALITY heroQuality = 1)
        : id(heroId), level(heroLevel), stars(starCount), quality(heroQuality) {}
    HeroLook(const Hero& hero);

    uint32_t id;
    uint32_t level;
    uint32_t stars;
    eHERO_QUALITY quality;
};

// A hero's head in its quality frame, with level and stars: 120 x 120.
class HeroHeadView : public Icon<HeroHeadView> {
public:
    HeroHeadView() : Icon({.name = "HeroHeadView", .type = eUITYPE::Icon}) {}

    // The caller adds what these give. A head is scaled about its centre.
    static HeroHeadView* AddHeroHead(const HeroLook& hero, int tag = kNoTag, float scale = 1);
    static HeroHeadView* AddFactionHead(uint32_t headCode, int tag = kNoTag, float scale = 1, uint32_t level = 0);
    static Button* AddHeroHeadButton(const HeroLook& hero, IconButton button);
    static Button* AddFactionHeadButton(uint32_t headCode, IconButton button);
    // This one is added to the cell, centred on `position`.
    static MenuInCell* AddHeroHeadMenu(const HeroLook& hero, TableCell& cell, Vec2 position, int tag,
                                       std::function<void(MenuItem*)> onChosen);

    void InitView(const HeroLook& hero);
    void InitView(uint32_t heroId, uint32_t level, uint32_t stars, eHERO_QUALITY quality) {
        InitView({heroId, level, stars, quality});
    }
    void InitFactionView(uint32_t headCode, uint32_t level = 0);

    uint32_t getHeadCode() const { return m_look.id; }
    // It outlasts InitView.
    void EnableGray(bool gray);
    // The grade badge, for heroes that have one.
    void ShowPingji(bool shown);
    void SetQualityFrame(std::string_view picture);
    // The stars stay centred and no wider than the frame; `shift` then moves them sideways.
    void ScaleStar(float scale, float shift = 0);
    void HideStarPanel();
    // To that of the player's own hero.
    void UpdateLevel();

private:
    bool init() override;
    GameUILayer* CreateTip() const override;
    void ShowLevel(uint32_t level);
    // Null without stars.
    Widget* StarPanel() const;

    HeroLook m_look;
    std::array<Vec2, kMaxStarLevel> m_starPanelHomes;
};
