/*
 * Walks the recipe tree of an item and makes the item shown. m_path holds the way from the root
 * down to that item, and its last entry is what all panels describe. Opening a material, going
 * back and a finished make each change the path and then call ReloadView, which rebuilds the
 * screen from it. InitView must run before the screen enters the scene, because onEnter draws at
 * once and needs a path that is not empty. A make is only requested here; OnItemMade has to be
 * called for the effect and the step up to follow.
 */
#include "View/Item/MakeItemViewTwo.h"

#include "Actions/Actions.h"
#include "Common/Msg.h"
#include "Data/ParserManager.h"
#include "Data/Tables/Recipe.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Protocol/ItemReplies.h"
#include "Model/Requests/PackSend.h"
#include "View/Item/DropInfoView.h"
#include "View/Item/ItemTexts.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/ItemView.h"
#include "View/Widgets/LightObjectView.h"
#include "View/Widgets/MaterialItemView.h"
#include "View/Widgets/Rewards.h"
#include "View/Widgets/TimeLostView.h"
#include "Widgets/Layouts.h"

namespace {
enum Tag {
    kPath = 2,
    kMakePanel = 4,
    kMakeButton = 5,
    kSourcePanel = 6,
    kIcon = 32,
    kMaterials = 33,
    kCost = 34,
    kArrow = 37,
    kMaterialsFirstHint = 38,
    kMakeCaption = 51,
    kReadyGlow = 52,
    kSourceIcon = 62,
    kFirstSource = 64,
    kName = 311,
    kSourceTitle = 611,
    kPathArrow = 636,
    kClose = 646,
};
enum Text : uint32_t { kBack = 10027 };

constexpr float kIconSize = 100;
constexpr float kPathScale = 0.56F;
constexpr float kPathPitch = 104;
constexpr float kPathMargin = 42;
constexpr float kPathScrollSeconds = 0.5F;
constexpr float kMaterialScale = 0.8F;
constexpr float kMaterialPitch = 120;  // that of the branches in the arrow pictures
constexpr float kShareLabelDrop = 58;
constexpr float kFlightSeconds = 0.3F;
constexpr float kFlightEndScale = 0.1F;
constexpr float kSecondsToAdmire = 0.5F;
// Besides starting the step up, this timer marks that a make has just succeeded: while it is
// pending, OnEventMakeItem refuses another.
constexpr std::string_view kGoUpTimer = "go up";

// True for an empty list as well, so callers must first know that the item has a recipe.
bool AreEnough(const std::vector<MaterialShare>& materials) {
    return std::ranges::all_of(materials, &MaterialShare::IsEnough);
}

// An item without a table row costs 0, and so counts as affordable.
uint32_t CostOf(uint32_t itemId) {
    const _tagRES_ITEM_TYPE* item = ItemRow(itemId);
    return item ? MakeCostOf(*ParserManager::singleton(), *item) : 0;
}

bool CanPayFor(uint32_t itemId) {
    return Player::singleton()->GetSilverCoin() >= CostOf(itemId);
}

// Spreads the materials evenly about the middle of the panel: three stand at -120, 0 and 120 from
// it, two at -60 and 60. The count must be at least 1, since count - 1 is unsigned; the callers
// ask only from inside a loop over the materials.
Vec2 GetMaterialPosition(const Widget& panel, size_t index, size_t count) {
    const float fromMiddle = static_cast<float>(index) - static_cast<float>(count - 1) / 2;
    return panel.getLocalBox().center() + Vec2{fromMiddle * kMaterialPitch, 0};
}

Label* CreateLabelToMaterial(const MaterialShare& material, Vec2 position) {
    auto* label = Layouts::instance().create<Label>("value");
    label->setText(StringWithFormat("%d/%d", material.owned, material.needed));
    label->setColor(AmountColor(material.IsEnough()));
    label->setPosition(position);
    return label;
}
}  // namespace

// Only stores the state. Drawing waits for onEnter, so call this before adding the screen to its
// parent.
void MakeItemViewTwo::InitView(Vec2 point, uint32_t itemId, MakeItemOwner owner) {
    m_owner = std::move(owner);
    m_path = {itemId};
    setPosition(point);
}

void MakeItemViewTwo::CloseMakeItemViewTwo() {
    removeFromParent();
    if (m_owner.returned) m_owner.returned();
}

void MakeItemViewTwo::onEnter() {
    GameUILayer::onEnter();
    ReloadView();
}

void MakeItemViewTwo::OnTap(int tag) {
    if (tag == kClose && m_owner.close) m_owner.close();
    if (tag != kMakeButton) return;
    // One button serves for making and for going back. A visible source panel means that the shown
    // item has no recipe, as ReloadView set it, so there is nothing to make.
    if (m_owner.preview || GetWidgetVisible(kSourcePanel)) return OnEventReturnToMake();
    OnEventMakeItem();
}

void MakeItemViewTwo::ReloadView() {
    // Drops a pending step up. If the player opens another material in the half second after a
    // make, the timer would otherwise take that new entry off the path.
    unschedule(kGoUpTimer);
    UpdateTipsView();
    const std::vector<MaterialShare> materials = MaterialSharesOf(ShownItem());
    const bool hasRecipe = !materials.empty();
    SetWidgetVisible(kMakePanel, hasRecipe);
    SetWidgetVisible(kSourcePanel, !hasRecipe);
    if (hasRecipe) {
        UpdateMaterialInfo(materials);
    } else {
        LoadGetItemMethod();
    }

    const bool makes = hasRecipe && !m_owner.preview;
    // Only the root greys its button out when materials are short, and only if IsItemCanMateria
    // agrees. Deeper down the button stays live, and a tap tells what is missing.
    const bool materialsFirst =
        makes && m_path.size() == 1 && !AreEnough(materials) && IsItemCanMateria(ShownItem(), 1);
    // The two messages come from different enums, and the conversion gives both arms one type.
    SetText(kMakeCaption, GetMSG(makes ? uint32_t{ItemMsg::kMake} : kBack));
    Get(kMakeButton).setBright(!materialsFirst);
    Get(kMakeButton).setTouchEnabled(!materialsFirst);
    SetWidgetVisible(kMaterialsFirstHint, materialsFirst);

    Widget& glow = Get(kReadyGlow);
    // Cleared on every reload, since otherwise each one would lay another glow over the last.
    glow.removeAllNodes();
    if (makes && AreEnough(materials) && CanPayFor(ShownItem())) {
        LightObjectView::Decorate(SpecialEffect::ItemMade, &glow, glow.getLocalBox().center());
    }
}

void MakeItemViewTwo::UpdateTipsView() {
    auto& path = Get<ScrollView>(kPath);
    path.inner().removeAllChildren();
    // Starts one pitch before the first slot, because the loop steps forward before it places
    // anything. The centres come out at 42, 146, 250 and so on, and three entries give an inner
    // width of 250 + 42 = 292.
    Vec2 center{kPathMargin - kPathPitch, path.getSize().height / 2};
    for (const uint32_t itemId : m_path) {
        center.x += kPathPitch;
        if (Button* button = CreateMaterialButton(itemId, center, kPathScale)) path.addChild(button);
        // Comparing ids is enough to find the last entry, because MaterialClicked never lets an id
        // stand in the path twice.
        const bool last = itemId == ShownItem();
        Widget* mark = last ? make<ImageBox>("n_icon_choice_make.png") : Get(kPathArrow).clone();
        mark->setVisible(true);
        // The choice mark lies on the last icon itself. An arrow lies half a pitch past its icon,
        // so the one after the first entry is at 42 + 52 = 94.
        mark->setPosition(last ? center : center + Vec2{kPathPitch / 2, 0});
        path.addChild(mark);
    }
    path.setInnerSize({center.x + kPathMargin, path.getSize().height});
    // Dragging is allowed only when the path is wider than its window.
    path.setTouchEnabled(path.getInnerSize().width > path.getSize().width);
    path.scrollToRight(kPathScrollSeconds);
}

void MakeItemViewTwo::UpdateMaterialInfo(const std::vector<MaterialShare>& materials) {
    ShowReward(Get(kIcon), ShownItem());
    SetText(kName, RewardName(ShownItem()));
    // The picture is picked by the number of materials, such as n_icon_make_3to1.png for three, so
    // each recipe size in use needs a picture of its own.
    SetPicture(kArrow, StringWithFormat("n_icon_make_%dto1.png", materials.size()));
    SetNumber(kCost, CostOf(ShownItem()));
    Get(kCost).setColor(AmountColor(CanPayFor(ShownItem())));

    Widget& panel = Get(kMaterials);
    panel.removeAllChildren();
    for (size_t i = 0; i < materials.size(); ++i) {
        const Vec2 center = GetMaterialPosition(panel, i, materials.size());
        Button* button = CreateMaterialButton(materials[i].itemId, center, kMaterialScale);
        // A material without a button loses its label too, but its place stays empty, because
        // positions follow the index and have to meet the arrow's branches.
        if (!button) continue;
        panel.addChild(button);
        panel.addChild(CreateLabelToMaterial(materials[i], center - Vec2{0, kShareLabelDrop}));
    }
}

void MakeItemViewTwo::LoadGetItemMethod() {
    ShowReward(Get(kSourceIcon), ShownItem());
    SetText(kSourceTitle, RewardName(ShownItem()));
    DropInfoView::ShowSources(*this, kFirstSource, ShownItem());
}

Button* MakeItemViewTwo::CreateMaterialButton(uint32_t itemId, Vec2 center, float scale) {
    // The button is placed by its corner, so half of its scaled size is taken off the centre: 100
    // * 0.8 / 2 = 40 for a material, 28 for an icon in the path.
    const float half = kIconSize * scale / 2;
    IconButton button{.position = center - Vec2{half, half}, .tag = static_cast<int>(itemId), .scale = scale};
    button.listener = [this, itemId](Widget*, TouchPhase phase) {
        if (phase == TouchPhase::Ended) MaterialClicked(itemId);
    };
    if (ItemId::IsChip(itemId)) return MaterialItemView::AddMaterialItemButton(itemId, 0, std::move(button));
    // Only chips, equipment and drawings get a button; the callers must cope with null for the
    // rest.
    if (!ItemId::IsEquipment(itemId) && !ItemId::IsDrawing(itemId)) return nullptr;
    return ItemView::AddItemButton(itemId, 0, std::move(button));
}

void MakeItemViewTwo::MaterialClicked(uint32_t itemId) {
    if (itemId == ShownItem()) return;
    // Serves both directions. In the path A, B, C a tap on A erases all three and puts A back,
    // which leaves A alone. A new D is not found, so nothing is erased and the path becomes A, B,
    // C, D.
    m_path.erase(std::ranges::find(m_path, itemId), m_path.end());
    m_path.push_back(itemId);
    ReloadView();
}

void MakeItemViewTwo::OnEventMakeItem() {
    if (isScheduled(kGoUpTimer)) return;  // a double tap must not make two
    // Counts and silver are read again at the tap, as they may have changed since the last reload.
    if (!AreEnough(MaterialSharesOf(ShownItem()))) return ShowTip(ItemMsg::kMaterialsShort);
    if (!CanPayFor(ShownItem())) return ShowTip(ItemMsg::kSilverShort);
    TimeLostView::OpenTimeLostView({MSG_CG_MAKE_MATERIAL_MAKE_G2C::kKey});
    PackSend::singleton()->SendMakeMaterialMake(ShownItem(), 1);
}

void MakeItemViewTwo::OnEventReturnToMake() {
    // The root is never popped, because ShownItem needs at least one entry; going back from it
    // closes the screen instead.
    if (m_path.size() == 1) return CloseMakeItemViewTwo();
    m_path.pop_back();
    ReloadView();
}

void MakeItemViewTwo::OnItemMade() {
    OnShowSpecialEffect();
    // The effect runs before the path changes, since it takes the materials of the item still
    // shown. The flight ends after 0.3 seconds, and the step up comes at 0.5.
    scheduleOnce(kGoUpTimer, kSecondsToAdmire, [this] { MakeItemSuccess(); });
}

void MakeItemViewTwo::OnShowSpecialEffect() {
    const std::vector<MaterialShare> materials = MaterialSharesOf(ShownItem());
    if (materials.empty()) return;
    const Widget& panel = Get(kMaterials);
    const Vec2 target = toLocal(CenterOf(kIcon));
    for (size_t i = 0; i < materials.size(); ++i) {
        Panel* icon = addChild(CreateRewardIcon(materials[i].itemId));
        icon->setScale(kMaterialScale);
        // The icons fly as children of the screen, so each starting point goes from the panel's
        // coordinates through the world's into the screen's.
        const Vec2 start = toLocal(panel.toWorld(GetMaterialPosition(panel, i, materials.size())));
        // Half of the scaled size is taken off so that the icon starts centred over its material.
        icon->setPosition(start - icon->getSize().center() * kMaterialScale);
        icon->runAction(act::sequence(
            act::parallel(act::moveTo(kFlightSeconds, target), act::scaleTo(kFlightSeconds, kFlightEndScale)),
            act::removeSelf()));
    }
    // Timed to the end of the flight, so the light appears as the icons arrive.
    scheduleOnce(kFlightSeconds,
                 [this, target] { LightObjectView::CreateLightObject(this, "uieffect_hechengzhuangbei", target); });
}

void MakeItemViewTwo::MakeItemSuccess() {
    // After a material is made, the view returns to the recipe that wanted it. A finished root
    // stays, and the reload shows what is left for another.
    if (m_path.size() > 1) m_path.pop_back();
    ReloadView();
}
