#pragma once

#include "View/Framework/GameUILayer.h"
#include "View/Team/BondRows.h"

// A row of ActiveXianYuanView: a hero's heading, or one of that hero's bonds.
class ActiveXianYuanCellView : public Screen<ActiveXianYuanCellView> {
public:
    ActiveXianYuanCellView() : Screen({.name = "ActiveXianYuanCellView"}) {}

    void InitView(uint32_t heroId);
    void InitView(const BondRow& row);
};

// The fate bonds of a line-up's heroes, and which of them that line-up brings to life.
class ActiveXianYuanView : public Screen<ActiveXianYuanView> {
public:
    ActiveXianYuanView() : Screen({.name = "ActiveXianYuanView", .unique = true, .plainClose = true}) {}

    // Once.
    void InitView(const std::vector<uint32_t>& heroIds);

private:
    void OnTap(int tag) override;
};
