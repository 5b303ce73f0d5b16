/*
 * Draws one hero's panel in either of two forms, with equipment slots and level for an owned hero
 * or with soul stone progress for one still to be summoned. setHeroData looks the hero up, fills
 * the parts common to both forms and passes on to ShowOwned or ShowUnowned. The same panel can be
 * given another hero later, so each form sets again what the other may have changed.
 */
#include "View/Hero/HeroPanelView.h"

#include "Common/Msg.h"
#include "Controller/GameController.h"
#include "Model/Hero/Hero.h"
#include "Model/Hero/HeroAdvanceMgr.h"
#include "View/Hero/HeroAddStarView.h"
#include "View/Hero/HeroDisplay.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/ItemView.h"

namespace {
enum Tag {
    kRoot = 0,
    kHead = 1,
    kCareer = 3,
    kEquipPanel = 4,
    kCallPanel = 5,
    kTipMark = 6,
    kName = 21,
    kAdvance = 22,
    kCallBar = 511,
    kLevel = 618,
    kCallText = 5111,
    // Of the first slot
    kSlot = 41,
    kGreenPlus = 411,
    kYellowPlus = 412,
    kSlotGlow = 2661894,
};
// The plus marks step by ten, while sockets and glows step by one: slot 2 has socket 43, plus
// marks 431 and 432, and glow 2661896.
constexpr int kPlusTagStep = 10;

enum Text : uint32_t { kReadyToSummon = 10120 };
}  // namespace

void HeroPanelView::OnTap(int tag) {
    // Copied, since the listener may fill this panel again.
    if (const auto listener = m_onTapped; listener && tag == kRoot) listener();
}

void HeroPanelView::setHeroData(uint32_t heroId) {
    m_heroId = heroId;
    const Hero* hero = GameController::singleton()->GetHeroInfoFormHeroListByID(heroId);
    SetPicture(kCareer, Hero::GetHeroMainPropertyTypeIcon(heroId));
    // A hero that is not owned has no quality yet and is shown at quality 1.
    ShowNameAndAdvance(Get<Label>(kName), Get<Label>(kAdvance), heroId, hero ? hero->GetQuality() : 1);
    SetWidgetVisible(kEquipPanel, hero);
    SetWidgetVisible(kCallPanel, !hero);
    if (hero) {
        ShowOwned(*hero);
    } else {
        ShowUnowned();
    }
}

void HeroPanelView::ShowOwned(const Hero& hero) {
    HeroHeadView& head = HeroHeadView::In(Get(kHead));
    head.InitView(hero);
    // Undoes the grey that ShowUnowned may have left on this head.
    head.EnableGray(false);
    SetNumber(kLevel, hero.GetLevel());

    bool canEquip = false;
    // The |= calls ShowSlot for every slot. A short-circuiting || with canEquip in front would
    // leave the slots after the first wearable one undrawn.
    for (int slot = 0; slot < int{kEquipSlots}; ++slot) canEquip |= ShowSlot(hero, slot);
    const bool canGrow = canEquip || HeroAdvanceMgr::CanAdvance(hero) || HeroAddStarManage::IsCanAddStar(&hero);
    SetWidgetVisible(kTipMark, canGrow && HasSkillToUpgrade(hero));
}

void HeroPanelView::ShowUnowned() {
    uint32_t owned = 0;
    uint32_t needed = 0;
    const bool callable = GameController::singleton()->HeroCallProgress(m_heroId, &owned, &needed);
    HeroHeadView& head = HeroHeadView::In(Get(kHead));
    head.InitView(m_heroId);
    head.EnableGray(!callable);
    // The cast drops the fraction, so 79 of 80 stones, or 98.75 percent, fills the bar to 98.
    Get<ProgressBar>(kCallBar).setPercent(static_cast<int>(SoulPercent(owned, needed)));
    SetText(kCallText, callable ? GetMSG(kReadyToSummon) : StringWithFormat("%d/%d", owned, needed));
    SetWidgetVisible(kTipMark, callable);
}

bool HeroPanelView::ShowSlot(const Hero& hero, int slot) {
    using enum eEQUIP_STATUS;
    const uint32_t worn = hero.GetItemEquiped(slot);
    Widget& socket = Get(kSlot + slot);
    if (worn != 0) ItemView::In(socket).InitView(worn);
    // An empty slot hides the icon of an earlier hero instead of removing it. There may be no icon
    // yet if the socket has never been filled.
    if (Node* icon = PlacedIn(socket)) icon->setVisible(worn != 0);

    // A worn item settles the status by itself; the hero is asked only about an empty slot. The
    // marks therefore all go out once something is worn.
    const eEQUIP_STATUS status = worn != 0 ? Worn : hero.GetItemPosStatus(slot);
    const bool inReach = status == Wearable || status == Makeable;
    SetWidgetVisible(kSlotGlow + slot, inReach);
    SetWidgetVisible(kGreenPlus + kPlusTagStep * slot, inReach);
    SetWidgetVisible(kYellowPlus + kPlusTagStep * slot, status == OwnedLevelLow || status == MakeableLevelLow);
    // Narrower than the glow: an item that would first have to be made lights the slot but does
    // not count as one to put on.
    return status == Wearable;
}
