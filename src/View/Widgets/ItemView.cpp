/*
 * Fills an icon from an item id: picture, quality frame, count and stars. InitView stores the id
 * that SetStarLev and both tips read later, so it has to come before them. The star view is made
 * on first demand and then kept, and filling the icon again resets it instead of removing it.
 */
#include "View/Widgets/ItemView.h"

#include "Data/ParserManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Item/Item.h"
#include "Model/Protocol/ItemIds.h"
#include "View/Widgets/StarLevelView.h"
#include "View/Widgets/TipsView.h"

namespace {
enum Tag { kFrame = 2, kPicture = 11, kCount = 12, kStarHolder = 13, kCountBack = 16 };
}

ItemView* ItemView::CreateItemView(uint32_t itemId, uint32_t count, float scale, bool small) {
    ItemView* icon = CreateGameUILayer();
    if (!icon) return nullptr;
    icon->setTag(kIconTag);
    icon->setScale(scale);
    icon->InitView(itemId, count, small);
    return icon;
}

Button* ItemView::AddItemButton(uint32_t itemId, uint32_t count, IconButton button, bool small) {
    // The icon stays at scale 1 because button.scale already scales the button together with its
    // child. A null icon passes through as a null button.
    return WrapInButton(CreateItemView(itemId, count, 1, small), "n_icon_null.png", std::move(button));
}

void ItemView::InitView(uint32_t itemId, uint32_t count, bool small) {
    m_itemId = itemId;
    SetWidgetVisible(kPicture, itemId != 0);
    SetWidgetVisible(kFrame, itemId != 0);
    if (ItemId::IsHero(itemId)) {
        SetPicture(kPicture, Hero::GetHeroHeadName(itemId));
    } else if (itemId != 0) {
        SetPicture(kPicture, Item::GetItemIconName(itemId, small));
        SetPicture(kFrame, Item::GetQualityFrameName(itemId));
    }
    SetItemNum(count);
    // Until GetStarView has made the stars there is nothing to clear.
    if (!m_stars) return;
    m_stars->SetStarLevel(0);
    m_stars->EnableBackImg(false);
}

void ItemView::SetItemNum(uint32_t count) {
    ShowCount(kCount, kCountBack, count);
}

StarLevelView_2* ItemView::GetStarView() {
    if (!m_stars) m_stars = StarLevelView_2::AddHeroStarLevelView(&Get(kStarHolder), {}, 0);
    return m_stars;
}

void ItemView::SetStarLev(uint32_t level, bool showBack) {
    const auto* row = ParserManager::singleton()->Get_RES_ITEM_TYPE_Data(m_itemId);
    if (!row || !GetStarView()) return;
    // Level 7 on an item whose maxFeteLevel is 5 is shown as 5. An id without a row has already
    // returned, before a star view is made for it.
    level = std::min(level, row->maxFeteLevel);
    m_stars->SetStarLevel(level);
    m_stars->SetBlackStar(row->maxFeteLevel);
    m_stars->EnableBackImg(level > 0 || showBack);
}

GameUILayer* ItemView::CreateTip() const {
    if (ItemId::IsHero(m_itemId)) return TipsView1::Create(HeroLook(m_itemId));
    return TipsView2::Create(m_itemId);
}

GameUILayer* ItemView::CreateTipOnIcon() const {
    // Null for a hero makes touchEvent use CreateTip, which knows how to describe one.
    return ItemId::IsHero(m_itemId) ? nullptr : TipsView1::CreateItemTip(m_itemId);
}
