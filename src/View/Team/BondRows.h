// What the lists of fate bonds share.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct _tagRES_XIANYUAN;

struct BondRow {
    const _tagRES_XIANYUAN* bond = nullptr;
    bool active = false;
};

// The hero's bonds by id, those that are active among `group` first.
std::vector<BondRow> ListBondsOf(uint32_t heroId, std::span<const uint32_t> group);
// The amount of the bonus: "200" or "15%".
std::string BondValueText(const _tagRES_XIANYUAN& bond);
