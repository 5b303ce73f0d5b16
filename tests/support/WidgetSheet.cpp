/*
 * Loads a layout and adds what it cannot hold: a table, an edit box and an animated figure, each
 * placed in a holder found by its tag. The sheet is itself the table's source, so the table comes
 * back to it for its rows. Page changes arrive through a listener that updates the dots and starts
 * the figure, and finished taps are collected in a list for tests to read.
 */
#include "tests/support/WidgetSheet.h"

#include "Skeleton/SkeletonData.h"

using namespace engine;

namespace testing_support {
namespace {

/// A star that bobs in front of turning rays.
Armature* makeFigure() {
    auto data = std::make_shared<SkeletonData>();
    // The index is taken before the bone is added, so the rays become bone 0, drawn first, and the
    // star bone 1. Each area is centred on its bone: a side of 164 runs from -82 to 82.
    for (const auto& [name, side] : {std::pair{"ui_rays.png", 164.0F}, {"ui_star.png", 64.0F}}) {
        data->drawOrder.push_back(data->bones.size());
        data->bones.push_back(
            {.name = name, .picture = Picture::named(name), .area = {-side / 2, -side / 2, side, side}});
    }
    // Tracks name bones by index, and keys pair a second with a value. The star rises 16 by second
    // 1 and is back at 0 by second 2, so its loop has no jump.
    data->movements.push_back(
        {.name = "shine",
         .seconds = 2,
         .loops = true,
         .tracks = {{0, Pose::Rotation, {{0, 0}, {2, 90}}}, {1, Pose::Y, {{0, 0}, {1, 16}, {2, 0}}}}});
    return make<Armature>("star", data);
}

}  // namespace

WidgetSheet::WidgetSheet(int touchPriority) : m_root(addChild(Layouts::instance().load("WidgetSheet.json"))) {
    // TableSource is a private base, so the conversion has to happen here, inside the class.
    table = widget(kTableHolder)->addNode(make<TableView>(Size{262, 238}, static_cast<TableSource*>(this)));
    table->setPosition({6, 6});
    table->reload();

    Widget* holder = widget(kInputHolder);
    input = holder->addNode(Layouts::instance().createEditBox(holder->getSize()));
    input->setPosition(holder->getSize().center());
    input->setPlaceholder("Tap to type a name");

    pages = m_root->findByTag<PageView>(kPages);
    pages->setPageListener([this] { showPage(); });
    figure = widget(kFigurePage)->addNode(makeFigure());
    figure->setPosition({92, 92});
    // Comes after the figure is made, because showPage() may play it.
    showPage();

    // The plus turns the tags into int, so that all three entries have one type.
    for (const int tag : {+kConfirm, +kFirstClaim, kFirstClaim + 1}) {
        widget(tag)->setListener([this](Widget* sender, TouchPhase phase) {
            if (phase == TouchPhase::Ended) taps.push_back(sender->getTag());
        });
    }
    for (Layer* layer : std::initializer_list<Layer*>{this, table, input}) layer->setTouchPriority(touchPriority);
}

void WidgetSheet::showPage() {
    for (int page = 0; page < pages->getPageCount(); ++page) {
        // Dot tags follow page order from 24, so page 1 has dot 25.
        m_root->findByTag<ImageBox>(kFirstDot + page)
            ->setPicture(page == pages->getCurrentPage() ? "ui_page_dot_selected.png" : "ui_page_dot.png");
    }
    if (pages->getPage(pages->getCurrentPage()) == widget(kFigurePage)) figure->play("shine");
}

TableCell* WidgetSheet::cellAt(TableView& view, int index) {
    constexpr int kNameTag = 1;
    TableCell* cell = view.dequeueCell();
    if (!cell) {
        cell = make<TableCell>();
        Panel* row = cell->addChild(Layouts::instance().create<Panel>("row"));
        row->setSize({cellSize(view, index).width, 58});
        cell->addChild(Layouts::instance().create("star"))->setPosition({32, 29});
        cell->addChild(Layouts::instance().create("label"), 0, kNameTag)->setPosition({140, 29});
    }
    // Set on every call, since a reused cell still shows the row it had before. Index 0 reads
    // "Table row 1".
    cell->getChildByTag<Label>(kNameTag)->setText("Table row " + std::to_string(index + 1));
    return cell;
}

}  // namespace testing_support
