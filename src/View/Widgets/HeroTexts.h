#pragma once

#include "Common/Engine.h"
#include "Core/Color.h"
#include "Model/Protocol/HeroTypes.h"

#include <string>
#include <vector>

struct _tagRES_ITEM_TYPE;

// The name of a bonus, without its "+ amount".
std::string GetHeroAddPropName(eHERO_ADDVAL_TYPE type);

// The advance step within a colour, shown beside a hero's name as "+2".
uint32_t GetHeroQualityAdv(eHERO_QUALITY quality);
// The colour of a hero's name.
Color3 GetHeroQualityColor(eHERO_QUALITY quality);

// A line such as "Force +3" for an add-value type.
std::string AttributeLine(uint32_t type, uint32_t value);
// The item's attributes in the order of its row.
std::vector<std::string> ItemAttributeLines(const _tagRES_ITEM_TYPE& item);
// By type and one of each, as tips list them: without experience, and none for a chest.
std::vector<std::string> SortedItemAttributeLines(const _tagRES_ITEM_TYPE& item);
