// What the lists of fate bonds share.
#pragma once

#include "Common/Engine.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class GameUILayer;
struct _tagRES_XIANYUAN;

struct BondRow {
    const _tagRES_XIANYUAN* bond = nullptr;
    bool active = false;
};

// The hero's bonds by id, those that are active among `group` first.
std::vector<BondRow> ListBondsOf(uint32_t heroId, std::span<const uint32_t> group);
// The amount of the bonus: "200" or "15%".
std::string BondValueText(const _tagRES_XIANYUAN& bond);

// Where a row shows a bond's texts, and in which colours while the bond is active and while it is not.
struct BondTexts {
    int name, description, kind, value;
};
struct BondTextColours {
    Color3 name, description, bonus;  // the bonus's kind and amount share one colour
};
struct BondColours {
    BondTextColours active, dormant;
};
// The bond's name, description, kind of bonus and amount, in the colours of the bond's state.
void ShowBondTexts(const GameUILayer& row, const BondRow& bond, const BondTexts& tags, const BondColours& colours);
