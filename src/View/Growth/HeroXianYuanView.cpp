/*
 * Lists the bonds that a hero belongs to, each with its texts and the heads of its members, and
 * leads from a missing member to the ways of getting it. InitView collects the player's heroes,
 * has ListBondsOf build the rows and sets the table's count; the table's fill function then reads
 * m_bonds by index. A tap on a missing hero's head travels from the cell through its handler to
 * EventClickHero.
 */
#include "View/Growth/HeroXianYuanView.h"

#include "Controller/GameController.h"
#include "Data/Tables/HeroRecords.h"
#include "Model/Bond/HeroXianYuanInfoManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"
#include "View/Item/ItemGotMethodView.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/ScrollBorder.h"

namespace {
enum Tag { kTable = 15, kEmptyHint = 16 };
enum CellTag { kName = 21, kDescription = 22, kKind = 39, kValue = 41 };
constexpr int kHeads[] = {24, 26, 27, 28, 29};

constexpr BondTexts kBondTexts{.name = kName, .description = kDescription, .kind = kKind, .value = kValue};
constexpr BondColours kBondColours{
    .active = {.name = {51, 9, 10}, .description = {51, 9, 10}, .bonus = {250, 0, 6}},
    .dormant = {.name = {140, 71, 42}, .description = {140, 71, 42}, .bonus = {140, 71, 42}}};

bool IsOwned(uint32_t heroId) {
    return Player::singleton()->GetHeroInfoFormHeroListByID(heroId) != nullptr;
}
}  // namespace

void HeroXianYuanCellView::InitView(const BondRow& row, const HeadHandler& onMissingHero) {
    ShowBondTexts(*this, row, kBondTexts, kBondColours);

    const std::vector<uint32_t> members = HeroXianYuanInfoManager::singleton()->GetXianYuanNeedsHeros(row.bond->id);
    for (size_t i = 0; i < std::size(kHeads); ++i) {
        // With three members the last two heads are hidden. Members beyond the five head widgets
        // are not shown.
        SetWidgetVisible(kHeads[i], i < members.size());
        if (i >= members.size()) continue;
        const uint32_t heroId = members[i];
        HeroHeadView& head = HeroHeadView::In(Get(kHeads[i]));
        head.InitView(HeroLook(heroId));
        head.EnableGray(!IsOwned(heroId));
        // An owned hero gets an empty handler, which replaces one set while the hero was missing.
        // The other handler holds its own copy of onMissingHero, because the reference ends with
        // this call.
        head.OnTapped(IsOwned(heroId) ? std::function<void()>() : [onMissingHero, heroId] { onMissingHero(heroId); });
    }
}

bool HeroXianYuanView::init() {
    // The function is kept by the table and runs after init, so it looks m_bonds up through this
    // instead of copying a row.
    const auto fill = [this](HeroXianYuanCellView& row, int index) {
        row.InitView(m_bonds[index], [this](uint32_t heroId) { EventClickHero(heroId); });
    };
    m_rows = RowList<HeroXianYuanCellView>::In(Get(kTable), fill, {.gap = 4});
    AddScrollViewTopBottomBorder(*m_rows);
    return true;
}

void HeroXianYuanView::InitView(Node& parent, const Hero& hero) {
    m_popupParent = &parent;
    std::vector<uint32_t> owned;
    for (const Hero* each : Player::singleton()->GetHeroList()) owned.push_back(each->GetID());
    m_bonds = ListBondsOf(hero.GetID(), owned);
    SetWidgetVisible(kEmptyHint, m_bonds.empty());
    // The count comes last because filling the rows needs the new m_bonds in place.
    m_rows->SetCount(static_cast<int>(m_bonds.size()));
}

void HeroXianYuanView::EventClickHero(uint32_t heroId) {
    // Ownership is asked again at the tap, since the hero may have joined after the row was drawn.
    // The parent is held weakly and may be gone by now.
    if (IsOwned(heroId) || !m_popupParent) return;
    uint32_t needed = 0;
    // A true result ends the matter here; otherwise the amount written to needed goes to the
    // pop-up with the hero's soul item.
    if (GameController::singleton()->HeroCallProgress(heroId, nullptr, &needed)) return;
    ItemGotMethodView::OpenItemGotMethodView(m_popupParent.get(), ItemId::SoulOf(heroId), needed, true);
}
