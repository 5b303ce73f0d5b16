/*
 * Lists the item sets of a hero's present quality and of the next, and opens a preview of the item
 * that is tapped. HeroEquipListView::InitView stores the hero and the quality, which the fill
 * callback made in init reads for each row. A tap comes back through OnRowTapped, which asks the
 * row for the slot under the touch point and hands that slot's item to the detail screen.
 */
#include "View/Hero/HeroEquipListView.h"

#include "Data/GetMSG.h"
#include "Data/ParserManager.h"
#include "View/Hero/EquipmentView.h"
#include "View/Hero/HeroDetailedView.h"
#include "View/Widgets/HeroTexts.h"
#include "View/Widgets/ItemView.h"
#include "View/Widgets/ScrollBorder.h"

namespace {
enum Tag { kTable = 6, kTitle = 19, kFirstItem = 20 };
enum Text : uint32_t { kQualityTitles = 10974 };  // followed by one for every quality up to the last advance
}  // namespace

void HeroEquipListCellView::InitView(uint32_t heroId, eHERO_QUALITY quality) {
    const bool titled = quality >= 1 && quality <= kMaxAdvanceQuality;
    // A quality outside the titled range gets an empty title, since the texts do not reach beyond
    // it.
    SetText(kTitle, titled ? GetMSG(kQualityTitles + quality) : "");
    if (titled) Get(kTitle).setColor(GetHeroQualityColor(quality));

    // The table's key is the sum of both numbers: hero 212000 at quality 3 uses row 212003.
    const auto* set = ParserManager::singleton()->Get_RES_HERO_EQUIP_RELATION_Data(heroId + quality);
    for (int slot = 0; slot < int{kEquipSlots}; ++slot) {
        // Without a row each slot is set to 0, which also clears ids from an earlier fill and
        // makes SlotAt pass over the slot.
        m_itemIds[slot] = set ? set->itemIds[slot] : 0;
        ItemView::In(Get(kFirstItem + slot)).InitView(m_itemIds[slot]);
    }
}

std::optional<eEQUIP_POS_INDEX> HeroEquipListCellView::SlotAt(Vec2 point) const {
    for (int slot = 0; slot < int{kEquipSlots}; ++slot) {
        if (m_itemIds[slot] != 0 && Get(kFirstItem + slot).containsWorldPoint(point)) return slot;
    }
    return std::nullopt;
}

bool HeroEquipListView::init() {
    using Row = HeroEquipListCellView;
    m_rows =
        RowList<Row>::In(Get(kTable), [this](Row& row, int i) { row.InitView(m_heroId, m_quality + i); }, {.gap = 0});
    m_rows->OnTapped([this](Row& row, int) { OnRowTapped(row); });
    AddScrollViewTopBottomBorder(*m_rows);
    return true;
}

void HeroEquipListView::InitView(HeroDetailedView& detail, const Hero& hero) {
    m_detail = &detail;
    m_heroId = hero.GetID();
    m_quality = hero.GetQuality();
    // Set last, because the rows are filled from the hero and quality above. At the last quality
    // there is no next set, so one row is enough.
    m_rows->SetCount(m_quality >= kMaxAdvanceQuality ? 1 : 2);
}

void HeroEquipListView::OnRowTapped(const HeroEquipListCellView& row) {
    const auto slot = row.SlotAt(m_rows->getTouchPoint());
    // The tap may have missed the items, and the weakly held detail screen may be gone.
    if (!slot || !m_detail) return;
    m_detail->OpenEquipmentView(row.GetItem(*slot), m_heroId, *slot, eEQUIP_STATUS::Preview);
}
