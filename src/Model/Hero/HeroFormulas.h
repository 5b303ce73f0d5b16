// How a hero's properties follow from its force, magic and skill.
#pragma once

#include "Model/Protocol/HeroTypes.h"

struct BaseProperties {
    float force = 0;
    float magic = 0;
    float skill = 0;
};

// 0 for a property that does not exist.
float CalculateProperty(eHERO_PROPERTY_TYPE type, float initial, const BaseProperties& base, eHERO_BASE_PROPERTY main);
// What the base properties add to the initial value.
float CalculatePropertyChange(eHERO_PROPERTY_TYPE type, float initial, const BaseProperties& base,
                              eHERO_BASE_PROPERTY main);

// From the hero's row; 0 without one.
float GetHeroPropertyInitVal(eHERO_PROPERTY_TYPE type, uint32_t heroId);

// The property that an add value feeds; Force for one that feeds no single property.
eHERO_PROPERTY_TYPE PropertyTypeFromAddType(eHERO_ADDVAL_TYPE type);
// None for a property that no add value feeds.
eHERO_ADDVAL_TYPE AddTypeFromPropertyType(eHERO_PROPERTY_TYPE type);
