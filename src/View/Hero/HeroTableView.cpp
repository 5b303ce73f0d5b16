/*
 * Shows heroes from one flat id list, two ids a row, in which zeros stand for gaps and for the
 * separator row. reload regroups the heroes into that list, and the table then asks for rows
 * through cellCount, cellSize and cellAt. Until the first view is complete cellAt hands out rows
 * without new panels and a timer adds them; afterwards cellAt completes a row at once. Recycled
 * rows keep their panels and are given other heroes.
 */
#include "View/Hero/HeroTableView.h"

#include "Controller/GameController.h"
#include "Data/GetMSG.h"
#include "View/Hero/HeroListHeroArrange.h"
#include "View/Hero/HeroPanelView.h"

namespace {
enum Text : uint32_t { kNotSummoned = 10138 };

constexpr int kPlaces = 2;
constexpr Size kHeroRow{872, 150};
constexpr Size kSeparatorRow{872, 60};
constexpr int kGaps[kPlaces] = {30, 15};  // before each panel
constexpr Color3 kSeparatorTitleColor{224, 175, 71};
constexpr const char* kBuildTimer = "build";

class SeparatorCell : public TableCell {
public:
    SeparatorCell() {
        auto* band = addChild(make<ImageBox>("n_bg_herodetail_title.png"));
        band->setPosition(kSeparatorRow.center());
        Label* title = band->addChild(Layouts::instance().create<Label>("heading"));
        if (!title) return;
        title->setText(GetMSG(kNotSummoned));
        title->setColor(kSeparatorTitleColor);
    }
};
}  // namespace

HeroTableView::HeroTableView(Size size, SelectHandler onSelected)
    : BaseTableView(size), m_onSelected(std::move(onSelected)) {
    setSource(this);
    setDelegate(this);
}

void HeroTableView::onEnter() {
    BaseTableView::onEnter();
    // Leaving before the first view is complete keeps the flag set, so entering again resumes the
    // building; once it is complete no timer is started.
    if (m_isInitTable) schedule(kBuildTimer, 0, [this](float) { BuildNextPanel(); });
}

void HeroTableView::reload(eHeroPostion position) {
    using Arrange = HeroListHeroArrange;
    Arrange arrange;
    std::vector<GameController::HeroIds> groups;
    GameController::singleton()->FilterHero(groups, arrange, position);
    const auto append = [&](Arrange::Group group) {
        m_heroIds.insert(m_heroIds.end(), groups[group].begin(), groups[group].end());
    };

    m_heroIds.clear();
    append(Arrange::GROUP_ABLE_TO_CALL);
    append(Arrange::GROUP_OWNED);
    // Fills up the last row, so that the next group starts at place 0. Three ids get one 0 and
    // make two whole rows.
    if (m_heroIds.size() % kPlaces != 0) m_heroIds.push_back(0);
    // The separator is a whole row of zeros, and is left out unless there are heroes on both sides
    // of it. After four ids the zeros take indices 4 and 5, so HeroAt(2, 0) is 0 and row 2 is the
    // separator.
    if (!m_heroIds.empty() && !groups[Arrange::GROUP_CANNOT_CALL].empty())
        m_heroIds.insert(m_heroIds.end(), kPlaces, 0);
    append(Arrange::GROUP_CANNOT_CALL);
    TableView::reload();
}

void HeroTableView::UpdateVisbleHero() {
    for (TableCell* visible : getVisibleCells()) {
        // Separator rows are of another cell type, so the cast skips them. Rows out of view need
        // nothing here, as cellAt fills them when they appear.
        if (auto* cell = dynamic_cast<BaseTableViewCell*>(visible)) FillRow(*cell, cell->getIndex());
    }
}

std::optional<Vec2> HeroTableView::ScrollToHero(uint32_t heroId) {
    const auto found = std::ranges::find(m_heroIds, heroId);
    if (found == m_heroIds.end()) return std::nullopt;
    const auto index = static_cast<int>(found - m_heroIds.begin());
    // Index 5 is row 2, place 1. Its panel's middle is then taken at (1 + 0.5) / 2 = 0.75 of the
    // row's width.
    scrollToCell(index / kPlaces);
    const TableCell* cell = getCell(index / kPlaces);
    if (!cell) return std::nullopt;
    // The panel may not be built yet.
    const float across = (static_cast<float>(index % kPlaces) + 0.5F) / kPlaces;
    return cell->toWorld(kHeroRow.at({across, 0.5F}));
}

uint32_t HeroTableView::HeroAt(int row, int place) const {
    // Places outside the list read as 0, the same as an empty place, so callers need no range
    // check of their own.
    if (row < 0 || place < 0 || place >= kPlaces) return 0;
    const size_t index = static_cast<size_t>(row) * size_t{kPlaces} + static_cast<size_t>(place);
    return index < m_heroIds.size() ? m_heroIds[index] : 0;
}

int HeroTableView::cellCount(TableView&) {
    // Rounds up, because the last group is not padded: 7 ids give 8 / 2 = 4 rows, and 8 ids give 9
    // / 2 = 4 as well.
    return static_cast<int>(m_heroIds.size() + 1) / kPlaces;
}

Size HeroTableView::cellSize(TableView&, int row) {
    return isSeparateCell(row) ? kSeparatorRow : kHeroRow;
}

TableCell* HeroTableView::cellAt(TableView&, int row) {
    if (isSeparateCell(row)) {
        auto* separator = dequeueCell<SeparatorCell>();
        return separator ? separator : make<SeparatorCell>();
    }
    auto* cell = dequeueCell<BaseTableViewCell>();
    if (!cell) cell = make<BaseTableViewCell>(kHeroRow);
    FillRow(*cell, row);
    // A recycled row may have fewer panels than this one needs. Each call adds the next missing
    // panel, and does nothing once the row has enough.
    for (int place = 0; place < kPlaces && !m_isInitTable; ++place) addHeroPanelToCell(*cell, row);
    return cell;
}

void HeroTableView::FillRow(BaseTableViewCell& cell, int row) const {
    for (size_t place = 0; place < cell.itemCount(); ++place) {
        _BASE_TABLEVIEW_CELL_ITEM& item = *cell.getItem(place);
        item.data.first = HeroAt(row, static_cast<int>(place));
        // An unused panel is hidden, not removed, so that the row can show a hero there when it is
        // used again.
        item.node->setVisible(item.data.first != 0);
        if (item.data.first != 0) static_cast<HeroPanelView*>(item.node)->setHeroData(item.data.first);
    }
}

bool HeroTableView::addHeroPanelToCell(BaseTableViewCell& cell, int row) const {
    // Panels are added from left to right, so the count of items is also the next free place. In a
    // full row it is 2, which gives hero 0 and returns before kGaps is read.
    const auto place = static_cast<int>(cell.itemCount());
    const uint32_t heroId = place < kPlaces ? HeroAt(row, place) : 0;
    HeroPanelView* panel = heroId != 0 ? HeroPanelView::CreateGameUILayer() : nullptr;
    if (!panel) return false;
    cell.addItem(panel, kGaps[place], {heroId});
    // The panel takes its own touches, and shrinks while pressed; a drag goes on to the table.
    panel->OnTapped([this, panel] {
        // The hero is read from the panel at the tap, since FillRow may have given the panel
        // another one after it was built.
        if (panel->getHeroId() != 0) m_onSelected(panel->getHeroId());
    });
    panel->setPositionY((kHeroRow.height - panel->getContentSize().height) / 2);
    panel->setHeroData(heroId);
    return true;
}

void HeroTableView::BuildNextPanel() {
    for (TableCell* visible : getVisibleCells()) {
        auto* cell = dynamic_cast<BaseTableViewCell*>(visible);
        if (cell && addHeroPanelToCell(*cell, cell->getIndex())) return;
    }
    // Reached when no visible row takes another panel. From here on cellAt must add the panels
    // itself, because the timer that did so stops.
    m_isInitTable = false;
    unschedule(kBuildTimer);
}
