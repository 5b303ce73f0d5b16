/*
 * Builds head icons for heroes and factions. The static makers go through CreateHead and then
 * InitView or InitFactionView, and the button and menu makers wrap the finished head. m_look holds
 * what is shown: its star count selects the star panel, and the tip is made from it. init notes
 * where the star panels stand, which ScaleStar later measures from.
 */
#include "View/Widgets/HeroHeadView.h"

#include "Common/Format.h"
#include "Data/ParserManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Player/Player.h"
#include "View/Framework/MenuInCell.h"
#include "View/Widgets/StarLevelView.h"
#include "View/Widgets/TipsView.h"

namespace {
enum Tag { kLevelBack = 20, kLevel = 21, kHead = 31, kFrame = 41, kGrade = 51 };
// By the number of stars, from one.
constexpr int kStarPanels[kMaxStarLevel] = {8, 7, 6, 5, 1};
constexpr int kStarRowTag = 1;
constexpr int kMenuZOrder = -10;
constexpr std::string_view kButtonPicture = "n_bg_head_120.png";

HeroHeadView* CreateHead(int tag, float scale) {
    HeroHeadView* head = HeroHeadView::CreateGameUILayer();
    if (!head) return nullptr;
    head->setTag(tag);
    head->setScale(scale);
    return head;
}
}  // namespace

HeroLook::HeroLook(const Hero& hero)
    : HeroLook(hero.GetID(), hero.GetLevel(), hero.GetStarLevel(), hero.GetQuality()) {}

HeroHeadView* HeroHeadView::AddHeroHead(const HeroLook& hero, int tag, float scale) {
    HeroHeadView* head = CreateHead(tag, scale);
    if (head) head->InitView(hero);
    return head;
}

HeroHeadView* HeroHeadView::AddFactionHead(uint32_t headCode, int tag, float scale, uint32_t level) {
    HeroHeadView* head = CreateHead(tag, scale);
    if (head) head->InitFactionView(headCode, level);
    return head;
}

Button* HeroHeadView::AddHeroHeadButton(const HeroLook& hero, IconButton button) {
    return WrapInButton(AddHeroHead(hero), kButtonPicture, std::move(button));
}

Button* HeroHeadView::AddFactionHeadButton(uint32_t headCode, IconButton button) {
    return WrapInButton(AddFactionHead(headCode), kButtonPicture, std::move(button));
}

MenuInCell* HeroHeadView::AddHeroHeadMenu(const HeroLook& hero, TableCell& cell, Vec2 position, int tag,
                                          std::function<void(MenuItem*)> onChosen) {
    HeroHeadView* head = AddHeroHead(hero, kIconTag);
    if (!head) return nullptr;
    auto* menu = cell.addChild(make<MenuInCell>(cell, head->GetFrameSize(), MenuInCellDir::Vertical), kMenuZOrder, tag);
    menu->setPosition(position);
    // The item shares the menu's tag, while the head inside it carries kIconTag.
    menu->addChild(make<MenuItem>(head, std::move(onChosen)), 0, tag);
    return menu;
}

bool HeroHeadView::init() {
    for (size_t i = 0; i < kMaxStarLevel; ++i) m_starPanelHomes[i] = Get(kStarPanels[i]).getPosition();
    return true;
}

void HeroHeadView::InitView(const HeroLook& hero) {
    // Stored first, because StarPanel() reads the star count from it.
    m_look = hero;
    SetPicture(kHead, Hero::GetHeroHeadName(hero.id));
    SetQualityFrame(Hero::GetQualityFrameName(hero.quality));
    ShowLevel(hero.level);

    // Hides the panels of all star counts, so one left from an earlier hero does not stay.
    HideStarPanel();
    if (Widget* panel = StarPanel()) {
        panel->setEnabled(true);
        // Each panel serves one star count, so a row made for an earlier hero still fits and is
        // kept.
        if (!panel->getNodeByTag(kStarRowTag))
            panel->addNode(StarLevelView_3::AddHeroStarLevelView(nullptr, {}, hero.stars), 0, kStarRowTag);
    }

    const auto* row = ParserManager::singleton()->Get_RES_HERO_Data(hero.id);
    SetPicture(kGrade, row ? row->gradePicture.c_str() : "");
    // The badge starts hidden at each InitView, so ShowPingji(true) has to come after it.
    ShowPingji(false);
}

void HeroHeadView::InitFactionView(uint32_t headCode, uint32_t level) {
    // The star count stays 0, so StarPanel() gives null and ScaleStar does nothing for a faction.
    m_look = {headCode, level};
    SetPicture(kHead, StringWithFormat("head_%u.jpg", headCode));
    SetQualityFrame("n_bg_faction_tag_frame.png");
    ShowLevel(level);
    HideStarPanel();
}

void HeroHeadView::ShowLevel(uint32_t level) {
    // Kept here too, so that a tip made later shows the same level.
    m_look.level = level;
    SetNumber(kLevel, level);
    SetWidgetVisible(kLevelBack, level > 0);
}

void HeroHeadView::UpdateLevel() {
    // A hero that is not in the player's list leaves the level as it was.
    if (const Hero* hero = Player::singleton()->GetHeroInfoFormHeroListByID(m_look.id)) ShowLevel(hero->GetLevel());
}

void HeroHeadView::EnableGray(bool gray) {
    // Just the picture and its frame are set grey here, not the level or the stars.
    Get(kHead).setGrey(gray);
    Get(kFrame).setGrey(gray);
}

void HeroHeadView::ShowPingji(bool shown) {
    SetWidgetVisible(kGrade, shown);
}

void HeroHeadView::SetQualityFrame(std::string_view picture) {
    SetPicture(kFrame, picture);
}

Widget* HeroHeadView::StarPanel() const {
    // Three stars give kStarPanels[2], the panel with tag 6.
    return m_look.stars >= 1 && m_look.stars <= kMaxStarLevel ? &Get(kStarPanels[m_look.stars - 1]) : nullptr;
}

void HeroHeadView::ScaleStar(float scale, float shift) {
    Widget* panel = StarPanel();
    if (!panel) return;
    if (Node* row = panel->getNodeByTag(kStarRowTag)) {
        const float width = panel->getSize().width;
        // For a panel 100 wide in a frame of 120, a scale of 1.5 is cut to 1.2. The row then
        // starts at 100 * (1 - 1.2) / 2 = -10 and ends at 110, centred on the panel.
        scale = std::min(scale, GetFrameSize().width / width);
        row->setScale(scale);
        row->setPositionX(width * (1 - scale) / 2);
    }
    // Counted from the noted home and not from the present position, so repeated calls do not add
    // up.
    panel->setPosition(m_starPanelHomes[m_look.stars - 1] + Vec2{shift, 0});
}

void HeroHeadView::HideStarPanel() {
    for (const int panel : kStarPanels) EnableWidgt(panel, false);
}

GameUILayer* HeroHeadView::CreateTip() const {
    return TipsView1::Create(m_look);
}
