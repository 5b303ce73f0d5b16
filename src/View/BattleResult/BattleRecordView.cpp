/*
 * Hangs a mark of one to three stars on a map button, as a child with a fixed tag by which the
 * next call finds and removes it.
 */
#include "View/BattleResult/BattleRecordView.h"

namespace {
enum Tag { kThreeStars = 11, kTwoStars = 12, kOneStar = 13 };
}

BattleRecordView* BattleRecordView::AddBattleRecordView(uint32_t stars, Widget* button, Vec2 point) {
    BattleRecordView* view = button ? CreateGameUILayer() : nullptr;
    if (!view) return nullptr;
    button->removeNodeByTag(kTag);
    view->InitView(stars);
    view->setTag(kTag);
    view->setPosition(point);
    return button->addNode(view);
}

void BattleRecordView::InitView(uint32_t stars) {
    SetWidgetVisible(kThreeStars, stars == 3);
    SetWidgetVisible(kTwoStars, stars == 2);
    SetWidgetVisible(kOneStar, stars == 1);
}
