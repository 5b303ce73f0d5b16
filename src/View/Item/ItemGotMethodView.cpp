/*
 * Shows where an item can be obtained and how many are owned against the number needed. InitView()
 * sets the fixed parts once and leaves the sources to DropInfoView, while onEnter() writes the
 * count. On request, ShowSkills() adds a panel about the hero that a soul stone belongs to.
 */
#include "View/Item/ItemGotMethodView.h"

#include "Common/Format.h"
#include "Data/ParserManager.h"
#include "Model/Item/ItemLore.h"
#include "Model/Protocol/ItemIds.h"
#include "View/Framework/Layering.h"
#include "View/Growth/HeroSkillCellView.h"
#include "View/Item/DropInfoView.h"
#include "View/Widgets/Rewards.h"

namespace {
enum Tag {
    kBackground = 1,
    kSourcePanel = 2,
    kIcon = 10,
    kCount = 12,
    kFirstSource = 13,
    kBackButton = 16,
    kClose = 17,
    kName = 100,
    kSkillPanel = 123,
    kStory = 139,
    kFirstSkillRow = 141,  // one for every listed slot
};
}  // namespace

ItemGotMethodView* ItemGotMethodView::OpenItemGotMethodView(Node* parent, uint32_t itemId, uint32_t needed,
                                                            bool showSkills) {
    ItemGotMethodView* view = parent ? CreateGameUILayer() : nullptr;
    if (!view) return nullptr;
    view->InitView(itemId, needed, showSkills);
    return parent->addChild(view, kZPopup);
}

uint32_t ItemGotMethodView::getheroID() const {
    return ItemId::IsSoul(m_itemId) ? ItemId::HeroOfSoul(m_itemId) : 0;
}

void ItemGotMethodView::InitView(uint32_t itemId, uint32_t needed, bool showSkills) {
    m_itemId = itemId;
    m_needed = needed;
    ShowReward(Get(kIcon), itemId);
    SetText(kName, RewardName(itemId));
    DropInfoView::ShowSources(*this, kFirstSource, itemId);
    if (showSkills) ShowSkills();
}

void ItemGotMethodView::ShowSkills() {
    // getheroID() gives 0 for anything but a soul stone; when no hero row is found, the sources
    // panel stays where it was.
    const _tagRES_HERO* hero = ParserManager::singleton()->Get_RES_HERO_Data(getheroID());
    if (!hero) return;
    // Both panels start in the middle; side by side, they are centred together.
    Widget& sources = Get(kSourcePanel);
    Widget& skills = Get(kSkillPanel);
    // Each panel moves by half the other's width. With sources 400 wide and skills 300, they move
    // 150 right and 200 left, so that they meet edge to edge and their joint middle stays put.
    sources.setPositionX(sources.getPosition().x + skills.getSize().width / 2);
    skills.setPositionX(skills.getPosition().x - sources.getSize().width / 2);
    skills.setVisible(true);
    SetText(kStory, hero->introduction);
    for (size_t slot = kAngerSkillSlot; slot < kSkillSlots; ++slot) {
        // Rows count from the anger skill's slot, which lands on tag 141.
        if (auto* row = Place(kFirstSkillRow + static_cast<int>(slot - kAngerSkillSlot),
                              HeroSkillCellView::CreateGameUILayer()))
            row->InitUnActiveView(hero->id, slot);
    }
}

void ItemGotMethodView::onEnter() {
    GameUILayer::onEnter();
    SetText(kCount, StringWithFormat("%d/%d", OwnedCount(m_itemId), m_needed));
}

void ItemGotMethodView::OnTap(int tag) {
    if (tag == kBackground || tag == kBackButton || tag == kClose) CloseWithStyle();
}
