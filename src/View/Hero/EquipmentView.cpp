/*
 * Shows an item for one equipment slot of a hero and drives a single button from the slot's
 * status. InitView fills in what stays fixed and then calls refresh, which sets the count, state
 * line, caption and effect; refresh runs again after an item is made and when the making screen
 * opens or closes. HeroDetailedView, looked up each time, supplies the current status and carries
 * out equipping and unequipping. While the making screen stands beside the pop-up, the button is
 * held back until the status is Wearable or OwnedLevelLow.
 */
#include "View/Hero/EquipmentView.h"

#include "Common/Msg.h"
#include "Data/GetMSG.h"
#include "Data/ParserManager.h"
#include "Model/Item/ItemManager.h"
#include "Model/Player/Player.h"
#include "View/Framework/GuiMgr.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Guide/NewbieGuideSteps.h"
#include "View/Guide/NewbieGuideUI.h"
#include "View/Hero/HeroDetailedView.h"
#include "View/Item/MakeItemViewTwo.h"
#include "View/Widgets/ComnPopView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/HeroTexts.h"
#include "View/Widgets/ItemView.h"
#include "View/Widgets/LightObjectView.h"

using enum eEQUIP_STATUS;

namespace {
enum Tag {
    kBody = 1,
    kBackground = 2,
    kButton = 11,
    kIcon = 12,
    kName = 13,
    kCount = 14,
    kStateLine = 18,
    kUsage = 19,
    kEffectPanel = 30,
    kFirstAttribute = 41,
    kFirstBonus = 51,
    kCaption = 111,
};

enum Text : uint32_t {
    kIsWorn = 10093,
    kEquip = 10094,
    kNeedsLevel = 10095,  // %d: the hero level
    kMake = 10096,
    kFind = 10097,
    kNoUsage = 10121,
    kLevelTooLow = 10331,
    kGuideEquip = 10351,
    kTakeOff = 10721,
    kConfirmTakeOff = 10722,
};

constexpr Vec2 kBodyAlone{373, 45};
constexpr Vec2 kBodyBeside{35, 45};
constexpr Vec2 kMakeViewCorner{453, 45};
// The guide's corner, turned to face left: she stands over the room beside the piece's attributes, clear of the button
// and of the level that the piece needs.
constexpr Vec2 kGuideSpeaker{1124, 241};
constexpr float kBonusGap = 8;
constexpr Color3 kUnmetColor{255, 122, 102};
constexpr Color3 kMetColor{255, 208, 137};

// The refresh method also compares this caption with kEquip to decide whether the button waits, so
// giving a status another caption changes that too. Statuses without a case, Preview among them,
// get kFind.
uint32_t CaptionOf(eEQUIP_STATUS status) {
    switch (status) {
    case Worn: return kTakeOff;
    case OwnedLevelLow:
    case Wearable: return kEquip;
    case LacksMaterialsLevelLow:
    case LacksMaterials:
    case MakeableLevelLow:
    case Makeable: return kMake;
    default: return kFind;
    }
}

uint32_t CountInBag(uint32_t itemId) {
    return Player::singleton()->GetItemManager()->GetItemNum(itemId);
}
}  // namespace

EquipmentView::EquipmentView()
    : Screen({.name = "EquipmentView", .openStyle = UIStyle::Popup, .dimTag = kBackground, .unique = true}) {}

void EquipmentView::InitView(uint32_t itemId, uint32_t heroId, eEQUIP_POS_INDEX slot, eEQUIP_STATUS status) {
    m_itemId = itemId;
    m_heroId = heroId;
    m_slot = slot;
    const Hero* hero = Player::singleton()->GetHeroInfoFormHeroListByID(heroId);
    // Only a worn item has a level to show. Any other status, or a hero who is not in the player's
    // list, gives 0, and ShowAttributes then writes no bonus.
    const uint8_t level = hero && status == Worn ? hero->GetItemLvl(slot) : 0;
    ItemView& icon = ItemView::In(Get(kIcon));
    icon.InitView(itemId);
    icon.SetStarLev(level);

    if (const auto* item = ParserManager::singleton()->Get_RES_ITEM_TYPE_Data(itemId)) {
        SetText(kName, item->name.c_str());
        ShowAttributes(*item, level);
        if (GetMSG(kNoUsage) != item->usageText.c_str()) SetText(kUsage, item->usageText.c_str());
    }
    refresh(status);
}

void EquipmentView::ShowAttributes(const _tagRES_ITEM_TYPE& item, uint8_t level) {
    int row = 0;
    for (const auto& attribute : item.attributes) {
        // Empty attributes take no row: types 3, 0 and 5 fill labels 41 and 42, with their bonuses
        // in 51 and 52.
        if (attribute.type == 0) continue;
        auto& line = Get<Label>(kFirstAttribute + row);
        auto& bonus = Get<Label>(kFirstBonus + row);
        ++row;
        line.setText(AttributeLine(attribute.type, attribute.value));
        if (level == 0) continue;
        // At 12 per level, level 3 reads +36. The line's text is set before its width is read, so
        // the bonus starts 8 past the end of the actual text: a line at x 100 that is 60 wide puts
        // it at 168.
        bonus.setText(StringWithFormat("+%u", attribute.valuePerLevel * level));
        bonus.setPositionX(line.getPosition().x + line.getSize().width + kBonusGap);
    }
}

void EquipmentView::refresh(eEQUIP_STATUS status) {
    m_status = status;
    SetNumber(kCount, CountInBag(m_itemId));
    ShowState();

    // Beside the making screen, the button waits for the item; a preview's is switched off and keeps its caption.
    const bool waiting = GuiMgr::Find<MakeItemViewTwo>() && CaptionOf(status) != kEquip;
    SetText(kCaption, GetMSG(waiting && status != Preview ? kEquip : CaptionOf(status)));
    Widget& button = Get(kButton);
    // While waiting, Preview alone disables the button; other statuses leave it enabled but dimmed
    // and deaf to touch. A Makeable item beside the making screen thus shows kEquip, dimmed, until
    // the status turns Wearable.
    button.setEnabled(!waiting || status != Preview);
    button.setBright(!waiting);
    button.setTouchEnabled(!waiting);
    ShowEffect(!waiting && (status == MakeableLevelLow || status == Wearable || status == Makeable));
}

void EquipmentView::ShowState() {
    const auto* item = ParserManager::singleton()->Get_RES_ITEM_TYPE_Data(m_itemId);
    const Hero* hero = Player::singleton()->GetHeroInfoFormHeroListByID(m_heroId);
    if (!item || !hero) return;
    SetText(kStateLine, m_status == Worn ? GetMSG(kIsWorn) : FormatMSG(kNeedsLevel, item->requiredLevel));
    Get(kStateLine).setColor(m_status != Worn && hero->GetLevel() < item->requiredLevel ? kUnmetColor : kMetColor);
}

void EquipmentView::ShowEffect(bool shown) {
    Widget& panel = Get(kEffectPanel);
    // One pop-up can be refreshed many times; clearing the panel first keeps the effects from
    // piling up.
    panel.removeAllNodes();
    if (shown) LightObjectView::Decorate(SpecialEffect::ItemMade, &panel, panel.getLocalBox().center());
}

void EquipmentView::OnItemMade() {
    TakeSlotState();
    if (MakeItemViewTwo* making = GuiMgr::Find<MakeItemViewTwo>()) making->OnItemMade();
}

void EquipmentView::OnMakeViewClosed() {
    Get(kBody).setPosition(kBodyAlone);
    TakeSlotState();
}

void EquipmentView::TakeSlotState() {
    const HeroDetailedView* detail = GuiMgr::Find<HeroDetailedView>();
    // A preview keeps its status whatever the slot holds, and without HeroDetailedView the last
    // status stands. The redraw happens in either case, which brings the count up to date.
    refresh(detail && m_status != Preview ? detail->getEquipmentStatus(m_slot) : m_status);
}

void EquipmentView::OnTap(int tag) {
    if (tag == kBackground) GuiMgr::Close<EquipmentView>();
    if (tag == kButton) OnEventClick();
}

void EquipmentView::OnEventClick() {
    HeroDetailedView* detail = GuiMgr::Find<HeroDetailedView>();
    switch (m_status) {
    case OwnedLevelLow: return ShowTip(kLevelTooLow);
    case Worn:
        // This pop-up closes without waiting for the answer, so the answer is bound to the detail
        // screen, and guarded in case that closes first.
        if (detail)
            ComnPopView::Confirm(GetMSG(kConfirmTakeOff), guarded(detail, [detail] { detail->UnequipSelectedItem(); }));
        return GuiMgr::Close<EquipmentView>();
    case Wearable:
        if (detail) detail->EquipSelectedItem(m_itemId);
        return GuiMgr::Close<EquipmentView>();
    default: return OpenMakeView();
    }
}

void EquipmentView::OpenMakeView() {
    Get(kBody).setPosition(kBodyBeside);
    GuiMgr::OpenOn<MakeItemViewTwo>(*this, [this](MakeItemViewTwo& making) {
        making.InitView(kMakeViewCorner, m_itemId,
                        {.preview = m_status == Preview,
                         .returned = [this] { OnMakeViewClosed(); },
                         .close = [] { GuiMgr::Close<EquipmentView>(); }});
    });
    // Comes after OpenOn because refresh looks up the making screen to decide whether the button
    // waits; the status itself has not changed.
    refresh(m_status);
}

void EquipmentView::SetNewbieGuidePoints() {
    SetGuidePoint(GSN_EARLY_EQUIP_COMFIRM, CenterOf(kButton));
}

GuideDisplay EquipmentView::GetGuideUI(GuideStep step) {
    return {NewbieGuideUI::Create(step, {.speaker = eGUIDEUI_ROLE_DIALOGUE_TYPE::XianZi,
                                         .text = GetMSG(kGuideEquip),
                                         .guidePoint = GetGuideStepObj()->GetGuidePoint(step),
                                         .speakerPoint = kGuideSpeaker,
                                         .mirror = true})};
}

void EquipmentView::OnGuideStepFinished(GuideStep step) {
    NewbieGuide::singleton()->ActiveNextStep(step);
}
