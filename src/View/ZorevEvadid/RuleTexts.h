#pragma once

#include "Widgets/Label.h"

#include <string>
#include <vector>

// A section of a rule text: only the first text is filled from a table.
struct _STATIC_TEXT_DESC_SEC {
    std::string text;
    std::string second;
};

// One section per row of `table`, in id order, from each row's text. False without a list or a table.
template <class Table>
bool LoadStaticTextDescSectionsFromTxt(std::vector<_STATIC_TEXT_DESC_SEC>* sections, const Table* table) {
    if (!sections || !table) return false;
    sections->clear();
    for (const auto& row : *table) sections->push_back({std::string(row.text), {}});
    return true;
}

// The first labels take the sections in order. False for no labels or no table.
template <class Table>
bool LoadTextDesc(const std::vector<Label*>& labels, const Table& table) {
    if (labels.empty()) return false;
    std::vector<_STATIC_TEXT_DESC_SEC> sections;
    if (!LoadStaticTextDescSectionsFromTxt(&sections, &table)) return false;
    for (size_t i = 0; i < std::min(labels.size(), sections.size()); ++i) labels[i]->setText(sections[i].text);
    return true;
}
