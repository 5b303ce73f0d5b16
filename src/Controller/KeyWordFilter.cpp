/*
 * Checks and masks text against the banned words. Each call collects the words afresh as views
 * into the table's own strings, so the list must not outlive the table's rows.
 */
#include "Controller/KeyWordFilter.h"

#include <algorithm>

#include "Common/Utf8.h"
#include "Data/ParserManager.h"

namespace {

// Only ids from 1 to the number of rows count.
std::vector<std::string_view> BannedWords() {
    const auto& table = ParserManager::singleton()->keyword();
    std::vector<std::string_view> words;
    for (const _tagRES_KEYWORD& row : table) {
        // An empty word would be found in every text and make all of them invalid.
        if (row.id >= 1 && row.id <= table.Size() && !row.word.empty()) words.emplace_back(row.word);
    }
    return words;
}

}  // namespace

KeyWordFilter* KeyWordFilter::singleton() {
    static KeyWordFilter filter;
    return &filter;
}

bool KeyWordFilter::IsStringValid(std::string_view text) const {
    return std::ranges::none_of(BannedWords(), [&](std::string_view word) { return text.find(word) != text.npos; });
}

bool KeyWordFilter::Filter(std::string& text, char mask) const {
    bool masked = false;
    for (const std::string_view word : BannedWords()) {
        const size_t at = text.find(word);
        if (at == text.npos) continue;
        // The mask count is in characters, not bytes: a word of three 3-byte characters becomes
        // three masks, and the text shrinks by six bytes.
        text.replace(at, word.size(), GetCharNumInString(word), mask);
        masked = true;
    }
    return masked;
}
