/*
 * Builds the small and the detailed tips for heroes and items, and places them on an icon or over
 * the whole screen. The creators look up a table row first and give null without one; the helpers
 * that attach or float a tip pass that null on. A tip on an icon lives in the icon's space and
 * undoes its scale, while a floated one is added to the stage's root in world coordinates and kept
 * inside the design size. The detailed tip fills in the plain item first, then lets a soul stone
 * overwrite some of those figures.
 */
#include "View/Widgets/TipsView.h"

#include "Common/Msg.h"
#include "Data/ParserManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Item/ItemManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"
#include "Scene/Stage.h"
#include "View/Framework/Layering.h"
#include "View/Widgets/HeroTexts.h"
#include "View/Widgets/Rewards.h"

namespace {
namespace Brief {
enum Tag { kIcon = 11, kName = 12, kLevel = 13, kPriceBack = 15, kPrice = 151, kInfo = 161 };
constexpr size_t kMostLines = 3;
}  // namespace Brief

namespace Detail {
enum Tag {
    kClose = 1,
    kBack = 10,
    kTitle = 11,
    kInfoBack = 12,
    kIcon = 111,
    kName = 112,
    kPrice = 113,
    kLevel = 114,
    kLevelCaption = 115,
    kInfo = 121,
    kSouls = 205,
};
}

enum Text : uint32_t { kSoulProgress = 10974, kStarsCaption = 90040 };

constexpr float kGap = 5;
constexpr float kCenteredGap = 30;
constexpr uint32_t kLastWave = 3;

const _tagRES_ITEM_TYPE* ItemRow(uint32_t itemId) {
    return ParserManager::singleton()->Get_RES_ITEM_TYPE_Data(itemId);
}

// Where TipsView1 stands on an icon: its lower-left corner, in the icon's space.
Vec2 CornerOnIcon(const Node& icon) {
    // Dividing by the scale keeps the offset the same size on screen. An icon of 100 by 100 at
    // scale 0.5 gives {-200, 205}, which its own scale turns into {-100, 102.5}. The scale must
    // not be 0.
    const float scale = icon.getScaleX();
    const Size size = icon.getContentSize();
    return {-size.width / scale, size.height / scale + kGap};
}

// A tip's lower-left corner moved inside the screen's edges, and below `subject` when it would stand above the screen.
Vec2 OnScreen(Vec2 corner, Size size, const Rect& subject) {
    const Size screen = Stage::instance().getDesignSize();
    // With a screen 640 high, a tip 200 high at y 500 would reach 700, so for a subject whose
    // bottom is at 440 it goes to 440 - 5 - 200 = 235.
    if (corner.y + size.height > screen.height) corner.y = subject.y - kGap - size.height;
    // The outer max wins, so a tip wider than the screen starts at the left gap and runs out on
    // the right.
    corner.x = std::max(kGap, std::min(corner.x, screen.width - size.width - kGap));
    corner.y = std::max(kGap, corner.y);
    return corner;
}

// Touching an edge still counts as inside; the gap that OnScreen keeps is not asked for here.
bool IsOnScreen(Vec2 corner, Size size) {
    const Size screen = Stage::instance().getDesignSize();
    return corner.x >= 0 && corner.y >= 0 && corner.x + size.width <= screen.width &&
           corner.y + size.height <= screen.height;
}

GameUILayer* FloatAt(GameUILayer& tip, Vec2 corner) {
    // Whole units, because centring and scaling can leave fractions.
    tip.setPosition({std::round(corner.x), std::round(corner.y)});
    return Stage::instance().root().addChild(&tip, kZTip);
}

// Joins the lines with a break between them, none before the first; the description stands in only
// when there are no lines.
std::string LinesOrDescription(const std::vector<std::string>& lines, const _tagRES_ITEM_TYPE& item) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return lines.empty() ? item.description.c_str() : text;
}
}  // namespace

GameUILayer* FloatTipBeside(Node& subject, GameUILayer* tip) {
    if (!tip) return nullptr;
    const Size size = tip->getContentSize();
    const Rect box = subject.getWorldBox();
    return FloatAt(*tip, OnScreen({box.center().x - size.width / 2, box.maxY() + kGap}, size, box));
}

GameUILayer* FloatTipOnIcon(Node& icon, GameUILayer* tip, Vec2 shift) {
    if (!tip) return nullptr;
    const Size size = tip->getContentSize();
    // The shift is added before the change to world space, so the icon's scale applies to it too.
    const Vec2 corner = icon.toWorld(CornerOnIcon(icon) + shift);
    // A corner that already fits is kept exactly; OnScreen would push one near the edge inwards by
    // the gap.
    return FloatAt(*tip, IsOnScreen(corner, size) ? corner : OnScreen(corner, size, icon.getWorldBox()));
}

TipsView1* TipsView1::Create(const HeroLook& hero) {
    const auto* row = ParserManager::singleton()->Get_RES_HERO_Data(hero.id);
    TipsView1* tip = row ? CreateGameUILayer() : nullptr;
    if (tip) tip->InitView(hero, row->introduction.c_str());
    return tip;
}

TipsView1* TipsView1::AddHeroTipsView(Node& icon, const HeroLook& hero) {
    return AttachTo(icon, Create(hero));
}

TipsView1* TipsView1::CreateItemTip(uint32_t itemId) {
    const auto* row = ItemRow(itemId);
    TipsView1* tip = row ? CreateGameUILayer() : nullptr;
    if (tip) tip->InitView(*row);
    return tip;
}

TipsView1* TipsView1::AddItemTipsView(Node& icon, uint32_t itemId) {
    return AttachTo(icon, CreateItemTip(itemId));
}

TipsView1* TipsView1::AddTipsView1(Node& icon, TIPS1_TYPE kind, uint32_t id, uint32_t stageId) {
    if (kind == TIPS1_TYPE::Item) return AddItemTipsView(icon, id);
    // A fight row's id is the stage's id times 10 plus the wave: stage 12 reads row 123.
    const auto* wave = ParserManager::singleton()->Get_RES_FIGHT_Data(stageId * 10 + kLastWave);
    return wave ? AddHeroTipsView(icon, {id, wave->enemyLevel, wave->enemyStars, wave->enemyQuality}) : nullptr;
}

TipsView1* TipsView1::AttachTo(Node& icon, TipsView1* tip) {
    if (!tip) return nullptr;
    tip->setAnchor({0, 0});
    tip->setPosition(CornerOnIcon(icon));
    // Cancels the icon's scale, which the tip inherits as its child: at 0.5 the tip gets 2,
    // together 1.
    tip->setScale(1 / icon.getScaleX());
    return icon.addChild(tip, 0, kTipsTag);
}

void TipsView1::ShowHeading(std::string name, uint32_t level) {
    SetText(Brief::kName, std::move(name));
    SetText(Brief::kLevel, StringWithFormat("LV.%d", level));
    // Level 0 means there is no level to show.
    SetWidgetVisible(Brief::kLevel, level > 0);
}

void TipsView1::InitView(const HeroLook& hero, const std::string& description) {
    HeroHeadView::In(Get(Brief::kIcon)).InitView(hero);
    ShowHeading(Hero::GetHeroName(hero.id), hero.level);
    SetWidgetVisible(Brief::kPriceBack, false);
    SetText(Brief::kInfo, description);
}

void TipsView1::InitView(const _tagRES_ITEM_TYPE& item) {
    ShowReward(Get(Brief::kIcon), item.id);
    ShowHeading(item.name.c_str(), item.requiredLevel);
    SetNumber(Brief::kPrice, item.salePrice);
    std::vector<std::string> lines = ItemAttributeLines(item);
    // Cuts to three lines at most; the min keeps resize from adding blank lines to a shorter list,
    // which would also hide the description.
    lines.resize(std::min(lines.size(), Brief::kMostLines));
    SetText(Brief::kInfo, LinesOrDescription(lines, item));
}

TipsView2* TipsView2::Create(uint32_t itemId) {
    const auto* row = ItemRow(itemId);
    TipsView2* tip = row ? CreateGameUILayer() : nullptr;
    if (tip) tip->InitView(*row);
    return tip;
}

TipsView2* TipsView2::OpenTipsView2(Node& parent, uint32_t itemId) {
    return parent.addChild(Create(itemId));
}

void TipsView2::CenterToX() {
    if (!ENGINE_CHECK(getParent())) return;
    const Rect box = getParent()->getLocalBox();
    // The position is that of the lower-left corner, which relies on the anchor set in InitView.
    setPosition({box.center().x - getContentSize().width / 2, box.maxY() + kCenteredGap});
}

void TipsView2::InitView(const _tagRES_ITEM_TYPE& item) {
    m_itemId = item.id;
    setAnchor({0, 0});
    SetText(Detail::kName, item.name.c_str());
    ShowFigure(Detail::kPrice, item.salePrice);
    ShowFigure(Detail::kLevel, item.requiredLevel);
    ShowReward(Get(Detail::kIcon), item.id);
    ShowInfo(LinesOrDescription(SortedItemAttributeLines(item), item));
    SetWidgetVisible(Detail::kSouls, ItemId::IsSoul(item.id));
    // Comes last, since it replaces the level and price set above, and it reads m_itemId.
    if (ItemId::IsSoul(item.id)) ShowSoul();
}

void TipsView2::ShowFigure(int tag, uint32_t value, bool always) {
    SetNumber(tag, value);
    // Its parent holds its caption too.
    if (Node* line = Get(tag).getParent()) line->setVisible(always || value > 0);
}

// Makes the tip taller by what the new text needs beyond the text it replaces. If the label grows
// from 40 to 100, both backs and the tip gain 60, and title and text move up 60 because y counts
// from the bottom. Text that is no taller changes no sizes.
void TipsView2::ShowInfo(std::string text) {
    const float before = Get(Detail::kInfo).getSize().height;
    SetText(Detail::kInfo, std::move(text));
    const float growth = Get(Detail::kInfo).getSize().height - before;
    if (growth <= 0) return;
    const auto grown = [growth](Size size) { return Size{size.width, size.height + growth}; };
    for (const int tag : {Detail::kBack, Detail::kInfoBack}) Get(tag).setSize(grown(Get(tag).getSize()));
    for (const int tag : {Detail::kTitle, Detail::kInfo}) Get(tag).setPositionY(Get(tag).getPosition().y + growth);
    SetSize(grown(getContentSize()));
}

void TipsView2::ShowSoul() {
    const uint32_t heroId = ItemId::HeroOfSoul(m_itemId);
    const Hero* hero = Player::singleton()->GetHeroInfoFormHeroListByID(heroId);
    const uint32_t target =
        hero ? std::min<uint32_t>(hero->GetStarLevel() + 1, kMaxStarLevel) : Hero::GetInitStarLevel(heroId);
    uint32_t needed = 0;
    uint32_t price = 0;
    // An owned hero reads only the target's row: at 2 stars, the souls and price of star 3. A hero
    // not yet owned adds up the souls from star 1 to its first star level, so one that starts at 3
    // needs rows 1, 2 and 3, and its price stays 0.
    for (uint32_t star = hero ? target : 1; star <= target; ++star) {
        const auto* row = ParserManager::singleton()->Get_RES_HERO_ADDSTAR_Data(star);
        if (row) needed += row->soulsNeeded;
        if (row && hero) price = row->price;
    }
    const uint32_t owned = Player::singleton()->GetItemManager()->GetItemNum(m_itemId);
    SetText(Detail::kSouls, FormatMSG(kSoulProgress, owned, needed));
    SetText(Detail::kLevelCaption, GetMSG(kStarsCaption));
    // The level's line now gives the target star, under the caption set above.
    ShowFigure(Detail::kLevel, target, true);
    ShowFigure(Detail::kPrice, price, true);
}

void TipsView2::OnTap(int tag) {
    if (tag == Detail::kClose) removeFromParent();
}
