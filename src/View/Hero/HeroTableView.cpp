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
constexpr Size kPanel{398, 140};
constexpr float kLeftGap = 30;
constexpr float kPanelGap = 15;
constexpr float kPressedScale = 0.96F;
constexpr const char* kBuildTimer = "build";

// In a cell's space.
Rect PanelBox(int place) {
    return {{kLeftGap + static_cast<float>(place) * (kPanel.width + kPanelGap), (kHeroRow.height - kPanel.height) / 2},
            kPanel};
}

class SeparatorCell : public TableCell {
public:
    SeparatorCell() {
        auto* band = addChild(make<ImageBox>("n_bg_herodetail_title.png"));
        band->setPosition(kSeparatorRow.center());
        Label* title = band->addChild(Layouts::instance().create<Label>("heading"));
        if (!title) return;
        title->setText(GetMSG(kNotSummoned));
        title->setColor({224, 175, 71});
    }
};
}  // namespace

class HeroTableView::HeroCell : public TableCell {
public:
    std::array<HeroPanelView*, kPlaces> panels{};  // its children, once they are built
};

HeroTableView::HeroTableView(Size size, SelectHandler onSelected)
    : TableView(size), m_onSelected(std::move(onSelected)) {
    setSource(this);
    setDelegate(this);
}

void HeroTableView::onEnter() {
    TableView::onEnter();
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
    if (m_heroIds.size() % kPlaces != 0) m_heroIds.push_back(0);
    if (!m_heroIds.empty() && !groups[Arrange::GROUP_CANNOT_CALL].empty())
        m_heroIds.insert(m_heroIds.end(), kPlaces, 0);
    append(Arrange::GROUP_CANNOT_CALL);
    TableView::reload();
}

void HeroTableView::UpdateVisbleHero() {
    for (TableCell* visible : getVisibleCells()) {
        auto* cell = dynamic_cast<HeroCell*>(visible);
        for (int place = 0; cell && place < kPlaces; ++place) addHeroPanelToCell(*cell, cell->getIndex(), place, false);
    }
}

std::optional<Vec2> HeroTableView::ScrollToHero(uint32_t heroId) {
    const auto found = std::ranges::find(m_heroIds, heroId);
    if (found == m_heroIds.end()) return std::nullopt;
    const auto index = static_cast<int>(found - m_heroIds.begin());
    scrollToCell(index / kPlaces);
    const TableCell* cell = getCell(index / kPlaces);
    return cell ? std::optional(cell->toWorld(PanelBox(index % kPlaces).center())) : std::nullopt;
}

uint32_t HeroTableView::HeroAt(int row, int place) const {
    const auto index = static_cast<size_t>(row * kPlaces + place);
    return index < m_heroIds.size() ? m_heroIds[index] : 0;
}

int HeroTableView::cellCount(TableView&) {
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
    auto* cell = dequeueCell<HeroCell>();
    if (!cell) cell = make<HeroCell>();
    for (int place = 0; place < kPlaces; ++place) addHeroPanelToCell(*cell, row, place, !m_isInitTable);
    return cell;
}

void HeroTableView::addHeroPanelToCell(HeroCell& cell, int row, int place, bool mayBuild) {
    const uint32_t heroId = HeroAt(row, place);
    HeroPanelView*& panel = cell.panels[place];
    if (!panel && heroId != 0 && mayBuild) panel = cell.addChild(HeroPanelView::CreateGameUILayer());
    if (!panel) return;
    panel->setPosition(PanelBox(place).origin());
    panel->setVisible(heroId != 0);
    if (heroId != 0) panel->setHeroData(heroId);
}

void HeroTableView::BuildNextPanel() {
    for (TableCell* visible : getVisibleCells()) {
        auto* cell = dynamic_cast<HeroCell*>(visible);
        for (int place = 0; cell && place < kPlaces; ++place) {
            if (cell->panels[place]) continue;
            addHeroPanelToCell(*cell, cell->getIndex(), place, true);
            if (cell->panels[place]) return;
        }
    }
    m_isInitTable = false;
    unschedule(kBuildTimer);
}

std::optional<int> HeroTableView::TouchedPlace(const TableCell& cell) const {
    for (int place = 0; place < kPlaces; ++place) {
        if (HeroAt(cell.getIndex(), place) != 0 && PanelBox(place).contains(cell.toLocal(getTouchPoint())))
            return place;
    }
    return std::nullopt;
}

void HeroTableView::onCellPressed(TableView&, TableCell& cell) {
    const auto place = TouchedPlace(cell);
    m_pressedPanel = place ? static_cast<HeroCell&>(cell).panels[*place] : nullptr;
    if (m_pressedPanel) m_pressedPanel->setScale(kPressedScale);
}

void HeroTableView::onCellReleased(TableView&, TableCell&) {
    if (Node* panel = std::exchange(m_pressedPanel, nullptr)) panel->setScale(1);
}

void HeroTableView::onCellTapped(TableView&, TableCell& cell) {
    if (const auto place = TouchedPlace(cell)) m_onSelected(HeroAt(cell.getIndex(), *place));
}
