#pragma once

#include "View/Framework/GameUILayer.h"
#include "View/Framework/RowList.h"

// A row of the enemy list: one who robbed the player, and whether that one's convoy is on the road.
class EscortEnemyListCellView : public Screen<EscortEnemyListCellView> {
public:
    EscortEnemyListCellView() : Screen({.name = "EscortEnemyListCellView", .layout = "EscortEnemyCellView.json"}) {}

    void InitView(size_t row);
};

// Those who robbed the player, with their own convoys, which the player may rob back.
class EscortEnemyListView : public Screen<EscortEnemyListView> {
public:
    EscortEnemyListView()
        : Screen({.name = "EscortEnemyListView", .layout = "EscortEnemyView.json", .unique = true, .z = kZPopup}) {}

    void InitView();

private:
    void OnTap(int tag) override;
    void OnRowTapped(int row);

    RowList<EscortEnemyListCellView>* m_table = nullptr;
};
