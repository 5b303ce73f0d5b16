#pragma once

#include <vector>

#include "Data/Tables/TableSet.h"

/// What one of the item is made from, in the order of its row; a material may stand twice. Empty without a recipe.
std::vector<TableReward> MaterialsOf(const _tagRES_ITEM_TYPE& item);

/// The silver that making one costs; 0 when "makecost" lacks the item's quality.
uint32_t MakeCostOf(const TableSet& tables, const _tagRES_ITEM_TYPE& item);
