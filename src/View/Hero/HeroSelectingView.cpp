/*
 * Lets the player pick a hero from a grid, hands its id to the handler and closes. Reload builds
 * the list of ids for a category and a position and then sets the number of heads, which init's
 * callback fills by index from that list. It needs the grid that init creates, so it must not run
 * before init.
 */
#include "View/Hero/HeroSelectingView.h"

#include "Data/ParserManager.h"
#include "Model/Hero/HeroSort.h"
#include "Model/Player/Player.h"
#include "View/Framework/RowList.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/ScrollBorder.h"

namespace {
enum Tag { kRoot = 0, kTable = 1 };

const Hero* Owned(uint32_t heroId) {
    return Player::singleton()->GetHeroInfoFormHeroListByID(heroId);
}
}  // namespace

HeroSelectingView::HeroSelectingView(PickHandler onPicked)
    : Screen({.name = "HeroSelectingView", .type = eUITYPE::HeroSelecting}), m_onPicked(std::move(onPicked)) {}

HeroSelectingView::~HeroSelectingView() = default;

bool HeroSelectingView::init() {
    const auto fill = [this](HeroHeadView& head, int index) {
        // Looked up at each fill: an owned hero is drawn from its own data, another from its id
        // alone.
        const Hero* hero = Owned(m_heroIds[index]);
        head.InitView(hero ? HeroLook(*hero) : HeroLook(m_heroIds[index]));
    };
    auto* heads = RowList<HeroHeadView>::In(Get(kTable), fill, {.columns = 5, .gap = 16});
    heads->OnTapped([this](HeroHeadView&, int index) {
        // The handler is told before the screen starts to close; an empty handler is skipped.
        if (m_onPicked) m_onPicked(m_heroIds[index]);
        CloseWithStyle();
    });
    heads->OnGapTapped([this] { CloseWithStyle(); });
    AddScrollViewTopBottomBorder(*heads);
    m_heads = heads;
    return true;
}

void HeroSelectingView::Reload(std::optional<eHERO_BELONGS_CATEGORY> category, eHeroPostion position) {
    m_heroIds.clear();
    for (const auto& row : ParserManager::singleton()->summonlist()) {
        if (position != eHeroPostion::Any && position != Hero::GetStandPostionType(row.heroId)) continue;
        // No category lets every hero through, just as Any does for the position above.
        if (!category || category == Hero::GetBelongsCategory(row.heroId)) m_heroIds.push_back(row.heroId);
    }
    // Owned heroes go to the front, then each part is sorted by itself. The partition does not
    // keep the order within the parts, so the sorting has to follow it.
    const auto unowned = std::partition(m_heroIds.begin(), m_heroIds.end(), Owned);
    std::sort(m_heroIds.begin(), unowned, HeroLessThan());
    std::sort(unowned, m_heroIds.end(), HeroLessThan());
    // The heads index m_heroIds, so the count has to be set again after each change to the list.
    m_heads->SetCount(static_cast<int>(m_heroIds.size()));
}

void HeroSelectingView::OnTap(int tag) {
    // Closes on a tap outside the grid. Taps between the heads inside it are answered by the gap
    // listener from init.
    if (tag == kRoot && !Get(kTable).containsWorldPoint(getTouchGroup()->GetTouchEndedPoint())) CloseWithStyle();
}

void HeroSelectingView::SetNewbieGuidePoints() {
    // The cast relies on init having stored this very type of list. When no hero passed the
    // filters there is no first row, and no point is set.
    if (const Node* first = static_cast<RowList<HeroHeadView>&>(*m_heads).GetRow(0))
        SetGuidePoint(GSN_FETE_SELECT_HERO, first->getWorldBox().center());
}
