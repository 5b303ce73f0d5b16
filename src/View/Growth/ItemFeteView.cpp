/*
 * Guides the player through offering materials to a worn piece, from the choice of hero to the
 * effects that follow the reply. Choosing a slot creates m_plan, which holds the piece's level,
 * its experience and the selected materials; the properties, cost and progress bar are drawn from
 * it. Each change of the selection restarts a timer that moves m_shownExp towards the plan's
 * target. OnEvent_Fete sends the selection and remembers it in m_request, and SetFeteResult clears
 * that, then either rebuilds the plan from the hero or shows the refusal.
 */
#include "View/Growth/ItemFeteView.h"

#include "Common/Msg.h"
#include "Controller/SoundMgr.h"
#include "Data/ParserManager.h"
#include "Model/Item/ItemManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/GrowthRules.h"
#include "Model/Requests/PackSend.h"
#include "View/Battle/Float_TextView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Growth/FeteMaterialCellView.h"
#include "View/Hero/HeroDisplay.h"
#include "View/Hero/HeroSelectingView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/HeroTexts.h"
#include "View/Widgets/ItemView.h"
#include "View/Widgets/LightObjectView.h"
#include "View/Widgets/ScrollBorder.h"
#include "View/Widgets/StarLevelView.h"

// A message id with the width of the bubble it is shown in. The width is set by hand for each
// line, as Say does not measure the text.
struct ItemFeteView::Speech {
    uint32_t message;
    float bubbleWidth;

    static const Speech kChooseHero, kChoosePiece, kChooseMaterials, kTooPlain, kSilverShort, kNothingOffered, kAtTop,
        kEnoughOffered, kTooManyKinds;
};

const ItemFeteView::Speech ItemFeteView::Speech::kChooseHero{10066, 155};
const ItemFeteView::Speech ItemFeteView::Speech::kChoosePiece{10067, 155};
const ItemFeteView::Speech ItemFeteView::Speech::kChooseMaterials{10068, 440};
const ItemFeteView::Speech ItemFeteView::Speech::kTooPlain{10069, 420};
const ItemFeteView::Speech ItemFeteView::Speech::kSilverShort{10070, 290};
const ItemFeteView::Speech ItemFeteView::Speech::kNothingOffered{10071, 155};
const ItemFeteView::Speech ItemFeteView::Speech::kAtTop{10072, 173};
const ItemFeteView::Speech ItemFeteView::Speech::kEnoughOffered{10073, 155};
const ItemFeteView::Speech ItemFeteView::Speech::kTooManyKinds{90143, 290};

namespace {
enum Tag {
    kHeroHead = 11,
    kMaterials = 12,
    kHeroButton = 19,
    kFeteButton = 120,
    kReturnButton = 121,
    kPieceName = 123,
    kPieceGrade = 124,
    kFirstProperty = 125,
    kFirstBonus = 132,
    kSpeech = 139,
    kCost = 140,
    kProgressText = 141,
    kProgressBar = 145,
    kFeteWidgets = 166,
    kHints = 167,
    kOpenBagHint = 219,
    kBubble = 270,
    kHeroName = 332,
    kHeroAdvance = 333,
    kTopLevel = 341,
    kGradeFrom = 363,
    kGradeTo = 365,
    kFirstSlot = 366,
};

enum Text : uint32_t {
    // Grade 1 is message 10060 and grade 5 is 10064, so the ids between this entry and the next
    // are taken.
    kGradeNames = 10059,  // followed by one for every grade
    kTopLevelReached = 10065,
    kRefusals = 10080,  // followed by one for every result from NoHero to RoleLevelTooLow
};

constexpr uint32_t kTopGrade = 5;
// Stands in for the offered amount in a refusal when the present plan has none of that material
// selected.
constexpr uint32_t kUnknownCount = 99999;
constexpr int kZPicker = 100;
constexpr int kZEffect = 100;
constexpr int kMaterialColumns = 6;
constexpr Size kSpeechMargin{28, 14};
constexpr std::string_view kProgressTimer = "progress";
constexpr double kExpPerSecond = 100;

// Slot 0 has tag 366 and slot 2 has 368; OnTap subtracts kFirstSlot to get the slot back.
int SlotTag(eEQUIP_POS_INDEX slot) {
    return kFirstSlot + static_cast<int>(slot);
}

const _tagRES_ITEM_TYPE* ItemRow(uint32_t itemId) {
    return ParserManager::singleton()->Get_RES_ITEM_TYPE_Data(itemId);
}

std::string GetFetePrgrsDes(uint32_t level) {
    // Without this bound level 6 would read message 10065, which is kTopLevelReached and no grade
    // name. Level 0 has no name and gives an empty text.
    if (level > kTopGrade) return "Level Out Of Bound";
    return level > 0 ? GetMSG(kGradeNames + level) : "";
}

void PlayClick() {
    SoundMgr::singleton()->playEffect("ui_popup_window.mp3");
}
}  // namespace

ItemFeteView::ItemFeteView()
    : Screen({.name = "ItemFeteView", .type = eUITYPE::ItemFete, .unique = true, .z = kZPopup, .closeSound = true}) {}

// Defined here, where the two view types that the header only declares are complete.
ItemFeteView::~ItemFeteView() = default;

bool ItemFeteView::init() {
    SetText(kTopLevel, GetMSG(kTopLevelReached));
    ShowFeteWidgets(false);
    Say(Speech::kChooseHero);
    return true;
}

void ItemFeteView::SetNewbieGuidePoints() {
    SetGuidePoint(GSN_FETE_OPEN_HERO_LIST, CenterOf(kHeroHead));
}

void ItemFeteView::Say(const Speech& speech) const {
    // The height stays as laid out and only the width follows the speech. A width of 155 leaves
    // 127 for the text once the margin is taken off.
    const Size bubble{speech.bubbleWidth, Get(kBubble).getSize().height};
    Get(kBubble).setSize(bubble);
    Label& line = Get<Label>(kSpeech);
    line.setTextArea({bubble.width - kSpeechMargin.width, bubble.height - kSpeechMargin.height});
    line.setPosition(Get(kBubble).getLocalBox().center());
    line.setText(GetMSG(speech.message));
}

void ItemFeteView::OnTap(int tag) {
    // The slots are a range of tags and are handled ahead of the single ones. SlotTag(kEquipSlots)
    // lies one past the last slot.
    if (tag >= kFirstSlot && tag < SlotTag(kEquipSlots)) return OnEvent_MwSelected(tag - kFirstSlot);
    switch (tag) {
    case kHeroHead:
    case kHeroButton: OnEvent_HeroSelect(); break;
    case kMaterials: OnEvent_GetItem(); break;
    case kFeteButton: OnEvent_Fete(); break;
    case kReturnButton:
        SoundMgr::singleton()->playEffect("ui_close.mp3");
        GuiMgr::Close<ItemFeteView>();
        break;
    }
}

void ItemFeteView::OnEvent_HeroSelect() {
    // The picker is made and loaded at the first use and then kept, so later taps just attach it
    // again. The parent check keeps it from being added twice.
    if (!m_heroPicker) {
        m_heroPicker = HeroSelectingView::create([this](uint32_t heroId) { OnHeroSelected(heroId); });
        if (!m_heroPicker) return;
        m_heroPicker->Reload(eHERO_BELONGS_CATEGORY::Owned, eHeroPostion::Any);
    }
    if (!m_heroPicker->getParent()) addChild(m_heroPicker.get(), kZPicker);
}

void ItemFeteView::OnHeroSelected(uint32_t heroId) {
    Hero* hero = Player::singleton()->GetHeroInfoFormHeroListByID(heroId);
    // Picking the same hero again leaves the chosen slot and the selected materials as they are.
    if (!hero || hero == m_hero.get()) return;
    m_hero = hero;
    // The plan belongs to a piece of the previous hero, so the widgets drawn from it and its timer
    // are put away along with it.
    ShowFeteWidgets(false);
    m_plan.reset();
    Say(Speech::kChoosePiece);
    HeroHeadView::In(Get(kHeroHead)).InitView(*hero);
    ShowNameAndAdvance(Get<Label>(kHeroName), Get<Label>(kHeroAdvance), heroId, hero->GetQuality());
    for (eEQUIP_POS_INDEX slot = 0; slot < kEquipSlots; ++slot) CreateEquipItemView(slot);
}

void ItemFeteView::CreateEquipItemView(eEQUIP_POS_INDEX slot) const {
    ItemView& icon = ItemView::In(Get(SlotTag(slot)));
    icon.InitView(m_hero->GetItemEquiped(slot));
    const auto* piece = ItemRow(m_hero->GetItemEquiped(slot));
    // Stars are for pieces that can be raised; one below kLeastFeteFactor is drawn as a plain
    // icon.
    if (piece && piece->quality >= kLeastFeteFactor) icon.SetStarLev(m_hero->GetItemLvl(slot), true);
}

void ItemFeteView::OnEvent_MwSelected(eEQUIP_POS_INDEX slot) {
    // With no hero chosen, or no table row for what the slot holds, the tap is ignored without a
    // sound.
    const auto* piece = m_hero ? ItemRow(m_hero->GetItemEquiped(slot)) : nullptr;
    if (!piece) return;
    PlayClick();
    // A second tap on the chosen slot would otherwise rebuild the plan and lose the selection.
    if (m_plan && slot == m_slot) return;
    if (piece->quality < kLeastFeteFactor) return Say(Speech::kTooPlain);
    m_slot = slot;
    SetMagicWeapon();
    // SetMagicWeapon leaves m_plan empty if it finds no piece, hence the second check.
    if (m_plan) Say(m_plan->IsAtTop() ? Speech::kAtTop : Speech::kChooseMaterials);
}

// Starts over from the chosen slot as it stands now.
void ItemFeteView::SetMagicWeapon() {
    // This runs after a successful offering as well as after a tap, so piece, level and experience
    // are read from the hero again.
    const auto* piece = ItemRow(m_hero->GetItemEquiped(m_slot));
    ShowFeteWidgets(piece);
    m_plan.reset();
    if (!piece) return;
    ShowMagicWeaponProp(m_plan.emplace(*piece, m_hero->GetItemLvl(m_slot), m_hero->GetItemExp(m_slot)));
    // Counting from zero makes the bar run up to the experience the piece already has. The plan
    // must exist by now, as the animation cancels itself without one.
    m_shownExp = 0;
    StartProgressAnimation();
    // A piece at the top takes no more: its button stays, grey, and a touch says why.
    Get(kFeteButton).setBright(!m_plan->IsAtTop());
}

// Either way the materials are put away.
void ItemFeteView::ShowFeteWidgets(bool shown) {
    // A running timer would go on writing to widgets that are being hidden or reset.
    unschedule(kProgressTimer);
    EnableWidgt(kFeteWidgets, shown);
    EnableWidgt(kHints, !shown);
    SetWidgetVisible(kOpenBagHint, true);
    // The area takes taps again so that the next one opens the materials; OnEvent_GetItem switches
    // this off.
    Get(kMaterials).setTouchEnabled(true);
    Get(kMaterials).removeAllNodes();
    // The empty reference also tells the material handlers that there is no table to act on.
    m_materialTable = nullptr;
}

void ItemFeteView::ShowMagicWeaponProp(const FetePlan& plan) const {
    const _tagRES_ITEM_TYPE& piece = plan.GetPiece();
    const uint32_t level = plan.GetLevel();
    SetText(kPieceName, piece.name);
    SetText(kPieceGrade, GetFetePrgrsDes(level));
    for (int i = 0; i < std::ssize(piece.attributes); ++i) {
        const auto& attribute = piece.attributes[i];
        SetWidgetVisible(kFirstProperty + i, attribute.type != 0);
        // At level 0 there is no bonus to show. A growth of 12 per level reads +36 at level 3.
        SetWidgetVisible(kFirstBonus + i, attribute.type != 0 && level > 0);
        if (attribute.type == 0) continue;
        std::string name = GetHeroAddPropName(static_cast<eHERO_ADDVAL_TYPE>(attribute.type));
        // Cuts the spaces at the end of the name so that the colon follows directly. For a name of
        // nothing but spaces the search yields npos, which wraps to 0 and erases it all.
        name.erase(name.find_last_not_of(' ') + 1);
        SetText(kFirstProperty + i, StringWithFormat("%s: %u", name, attribute.value));
        SetText(kFirstBonus + i, StringWithFormat("+%u", attribute.valuePerLevel * level));
    }
}

void ItemFeteView::ShowAddProp(const FetePlan& plan, uint32_t level) const {
    const auto& attributes = plan.GetPiece().attributes;
    for (int i = 0; i < std::ssize(attributes); ++i) {
        SetWidgetVisible(kFirstBonus + i, level > plan.GetLevel() && attributes[i].valuePerLevel != 0);
        // The figure is the whole bonus at that level: with 10 per level, going from 3 to 5 reads
        // +50.
        SetText(kFirstBonus + i, StringWithFormat("+%u", attributes[i].valuePerLevel * level));
    }
}

void ItemFeteView::OnEvent_GetItem() {
    PlayClick();
    // From here on the taps are meant for the cells, and the table is not built a second time
    // until the materials have been put away.
    Get(kMaterials).setTouchEnabled(false);
    SetWidgetVisible(kOpenBagHint, false);
    // Cells and their handlers carry an index into this list, so it is filled before the table
    // gets its count and has to keep its order while the table stands.
    m_materials = GetAllMaterials();
    const auto fill = [this](FeteMaterialCellView& cell, int index) {
        cell.InitView(
            m_materials[index], m_plan->GetSelected(m_materials[index]),
            [this, index] { OnFeteMaterialSelected(index); }, [this, index] { DecreaseItemMaterial(index); });
    };
    m_materialTable = RowList<FeteMaterialCellView>::In(Get(kMaterials), fill, {.columns = kMaterialColumns});
    m_materialTable->SetCount(static_cast<int>(m_materials.size()));
    AddScrollViewTopBottomBorder(*m_materialTable);
}

void ItemFeteView::OnFeteMaterialSelected(int index) {
    PlayClick();
    const auto* material = m_materialTable ? ItemRow(m_materials[index]) : nullptr;
    if (!material || !m_plan) return;
    FetePlan& plan = *m_plan;
    if (plan.IsAtTop()) return;
    // The selection already reaches the top, so more materials would add no level.
    if (plan.GetReachableRange() == plan.GetTopRange()) return Say(Speech::kEnoughOffered);
    // Said before the remaining checks, so that an earlier refusal does not stay in the bubble
    // after a tap that is accepted.
    Say(Speech::kChooseMaterials);
    // No more can be selected than the player holds; a tap beyond that has no effect.
    if (plan.GetSelected(material->id) >= Player::singleton()->GetItemManager()->GetItemNum(material->id)) return;
    if (!plan.Add(*material)) return Say(Speech::kTooManyKinds);

    if (const Node* cell = m_materialTable->GetRow(index)) {
        ShowFloatInfo(this, toLocal(cell->getWorldBox().center()), StringWithFormat("+%u", material->feteExp),
                      Float_TextView::kHeal);
    }
    OnSelectionChanged(plan, index);
    // Lack of silver does not undo the selection. It is a warning here, and OnEvent_Fete is where
    // it stops the offering.
    if (!CanPay(plan)) Say(Speech::kSilverShort);
}

void ItemFeteView::DecreaseItemMaterial(int index) {
    const auto* material = m_materialTable ? ItemRow(m_materials[index]) : nullptr;
    // Remove comes last in the condition, so the plan changes only when all else is in order, and
    // nothing is redrawn if it took nothing away.
    if (!material || !m_plan || !m_plan->Remove(*material)) return;
    OnSelectionChanged(*m_plan, index);
    if (CanPay(*m_plan)) Say(Speech::kChooseMaterials);
}

void ItemFeteView::OnSelectionChanged(const FetePlan& plan, int index) {
    m_materialTable->Refresh(index);
    // m_shownExp is not reset, so the bar moves on from where it stands, forwards or backwards.
    StartProgressAnimation();
    ShowAddProp(plan, plan.GetLevel() + plan.GetReachableRange());
}

bool ItemFeteView::CanPay(const FetePlan& plan) {
    // Silver that matches the cost exactly is enough.
    return Player::singleton()->GetSilverCoin() >= plan.GetCurMoneyCost();
}

// The bar, the grades at its ends and the cost, as they would be with that experience.
void ItemFeteView::SetFeteProgrs(const FetePlan& plan, uint64_t exp) const {
    // The range counts levels above the present one. Suppose range 1 starts at 100 experience and
    // range 2 at 300: with 150 the bar runs from 1 to 2, the text reads 50/200 and the bar stands
    // at 25 percent.
    const uint32_t range = plan.GetRangeFeteTo(exp);
    const bool full = range == plan.GetTopRange();
    ProgressBar& bar = Get<ProgressBar>(kProgressBar);
    bar.setPicture(full ? "n_icon_itemfete_blue.png" : "n_icon_jilian_progress.png");
    SetNumber(kCost, static_cast<int64_t>(plan.GetMoneyCost(exp)));
    SetWidgetVisible(kTopLevel, plan.IsAtTop());
    for (const int tag : {kProgressText, kGradeFrom, kGradeTo}) SetWidgetVisible(tag, !plan.IsAtTop());
    // Nothing lies above the top to measure against, and a range of 0 would wrap round in the
    // subtraction below.
    if (plan.IsAtTop()) return bar.setPercent(100);

    // Once the top is reached there is no next range, so the last step is shown as complete.
    const uint32_t from = full ? range - 1 : range;
    const uint64_t total = plan.GetFeteRange(from + 1) - plan.GetFeteRange(from);
    const uint64_t reached = full ? total : exp - plan.GetFeteRange(from);
    SetText(kGradeFrom, GetFetePrgrsDes(plan.GetLevel() + from));
    SetText(kGradeTo, GetFetePrgrsDes(plan.GetLevel() + from + 1));
    SetText(kProgressText, StringWithFormat("%u/%u", reached, total));
    // The division rounds down, so 199 of 200 is 99 percent and 100 appears only for a finished
    // step.
    bar.setPercent(static_cast<int>(reached * 100 / total));
}

void ItemFeteView::StartProgressAnimation() {
    // The timer is set before the direct call, because that call draws the present state at once
    // and may cancel the timer when there is nothing left to move.
    schedule(kProgressTimer, 0, [this](float dt) { ProgressAnimation(dt); });
    ProgressAnimation(0);
}

// Nothing moves beyond the top level, so the count leaps over what lies there.
void ItemFeteView::ProgressAnimation(float dt) {
    if (!m_plan) return unschedule(kProgressTimer);
    const FetePlan& plan = *m_plan;
    const auto top = static_cast<double>(plan.GetFeteRange(plan.GetTopRange()));
    const double aim = std::min(static_cast<double>(plan.GetTargetExp()), top);
    // m_shownExp can lie beyond the top after a stop. With the top at 300, a shown 350 and a new
    // target of 250, the bar starts back from 300 at once and needs half a second, not a whole
    // one.
    const double shown = std::min(m_shownExp, top);
    const double step = dt * kExpPerSecond;
    // A rest no longer than one step ends the run on the exact target, so the bar cannot swing
    // past it and back. A frame of 0.05 seconds makes a step of 5.
    if (std::abs(aim - shown) <= step) return StopProgressAnimation();
    m_shownExp = shown + std::copysign(step, aim - shown);
    SetFeteProgrs(plan, static_cast<uint64_t>(m_shownExp));
}

void ItemFeteView::StopProgressAnimation() {
    unschedule(kProgressTimer);
    if (!m_plan) return;
    // The target is stored uncapped, since the cost is worked out from the full experience
    // offered.
    m_shownExp = static_cast<double>(m_plan->GetTargetExp());
    SetFeteProgrs(*m_plan, m_plan->GetTargetExp());
}

void ItemFeteView::OnEvent_Fete() {
    // One offering at a time: until the reply clears m_request, further taps on the button do
    // nothing.
    if (m_request || !m_plan) return;
    PlayClick();
    if (m_plan->IsAtTop()) return Say(Speech::kAtTop);
    if (m_plan->GetSelection().empty()) return Say(Speech::kNothingOffered);
    if (!CanPay(*m_plan)) return Say(Speech::kSilverShort);

    // Brings the bar and the cost to their final figures before the request leaves.
    StopProgressAnimation();
    const std::vector<std::pair<uint32_t, uint16_t>> offerings(m_plan->GetSelection().begin(),
                                                               m_plan->GetSelection().end());
    // Keeps hero, slot and level as they are now, because the reply is compared with them after
    // the screen may have changed.
    m_request = Request{m_hero, m_slot, m_plan->GetLevel()};
    PackSend::singleton()->SendFeteItem(m_slot, m_hero->GetID(), offerings);
}

void ItemFeteView::SetFeteResult(RC::eITEM_FETE_RESULT result, uint32_t materialId, uint32_t amount) {
    using enum RC::eITEM_FETE_RESULT;
    // Cleared for every result, refusals included, or the button would stay dead after the first
    // failure.
    const std::optional<Request> request = std::exchange(m_request, std::nullopt);
    // Meaningful for the results that have a message of their own; Done and ServerError do not use
    // it.
    const uint32_t refusal = kRefusals + static_cast<uint32_t>(result);
    const uint32_t selected = m_plan ? m_plan->GetSelected(materialId) : 0;
    switch (result) {
    case Done:
        if (request) OnFeted(*request);
        break;
    case NoHero:
    case SlotEmpty:
    case CannotBeFeted:
    case AtTop: ShowTip(refusal); break;
    case MaterialShort:
    case NoMaterial:
        FloatMsgView::AddTips(FormatMSG(refusal, Item::GetName(materialId), selected != 0 ? selected : kUnknownCount));
        break;
    case SilverShort:
    case RoleLevelTooLow: FloatMsgView::AddTips(FormatMSG(refusal, amount)); break;
    case ServerError: FloatMsgView::AddTips("Server Error"); break;
    }
}

// The player may have moved on to another hero or slot while the request was under way.
void ItemFeteView::OnFeted(const Request& request) {
    // The rebuilt plan starts with nothing selected and the materials put away, even if another
    // slot is chosen by now.
    if (m_plan) SetMagicWeapon();
    // The slot icons show the present hero, so a reply for another one has nothing to redraw.
    if (request.hero.get() != m_hero.get()) return;
    // The comparison also makes sure that the level gained, an unsigned difference, is at least 1.
    if (m_plan && m_slot == request.slot && m_plan->GetLevel() > request.levelBefore)
        return PlayResultEffects(*m_plan, request);
    CreateEquipItemView(request.slot);
}

void ItemFeteView::PlayResultEffects(const FetePlan& plan, const Request& request) {
    Widget& slot = Get(SlotTag(request.slot));
    const uint32_t gained = plan.GetLevel() - request.levelBefore;
    const StarLevelView_2* stars = ItemView::In(slot).GetStarView();
    // Without stars there is no place for the effect, and a gain above kTopGrade has no effect
    // assigned here; the icon is then redrawn at once.
    if (!stars || gained > kTopGrade) return CreateEquipItemView(request.slot);

    const auto play = [&slot](SpecialEffect effect, Vec2 position) {
        LightObjectView* light = LightObjectView::CreateLightObject(effect, &slot, position);
        if (light) light->setZOrder(kZEffect);
        return light ? light->getLightEffect() : nullptr;
    };
    play(SpecialEffect::FeteWhirl, slot.getLocalBox().center());
    // The effect is picked by the levels gained, 2 levels taking the second entry after FeteWhirl.
    // It sits where the first new star will appear, converted from the star view's space to the
    // slot's.
    const SkeletonView* newStars =
        play(static_cast<SpecialEffect>(static_cast<uint32_t>(SpecialEffect::FeteWhirl) + gained),
             slot.toLocal(stars->toWorld(stars->getStarNextPosition(request.levelBefore))));
    // The icon gets its new stars when the effect has run its length, or after no delay if there
    // is none. The slot is copied because the request may not outlive this call.
    scheduleOnce(newStars ? newStars->GetRunningSequenceTime(newStars->getActionName()) : 0,
                 [this, place = request.slot] { CreateEquipItemView(place); });
}
