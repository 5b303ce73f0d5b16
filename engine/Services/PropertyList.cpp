/*
 * Converts between XML property lists and Value trees through libplist. convert() and
 * convertDictionary() call each other down the tree, and strings, numbers and booleans all come
 * out as texts. The result holds copies, so the library's tree is freed once the conversion ends.
 * printPropertyList() goes the other way for one flat dictionary.
 */
#include "Services/PropertyList.h"

#include "Core/Log.h"
#include "Services/Files.h"

#include <cstdlib>
#include <memory>
#include <plist/plist.h>

namespace engine {
namespace {
// The root has depth 0. A value at depth 33 comes out empty, which bounds the recursion.
constexpr int kMaxDepth = 32;

using PlistOwner = std::unique_ptr<void, decltype(&plist_free)>;

/// Takes over a text that the library allocated.
std::string adopt(char* text) {
    const std::unique_ptr<char, decltype(&std::free)> owner(text, &std::free);
    return text ? text : "";
}

Value convert(plist_t node, int depth);

Value convertDictionary(plist_t node, int depth) {
    Value::Dictionary entries;
    plist_dict_iter iterator = nullptr;
    plist_dict_new_iter(node, &iterator);
    for (;;) {
        char* key = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, iterator, &key, &item);
        // Adopted before the test below, so that a key is freed in either case.
        std::string name = adopt(key);
        if (!item) break;
        entries.emplace(std::move(name), convert(item, depth + 1));
    }
    std::free(iterator);
    return entries;
}

Value convert(plist_t node, int depth) {
    if (depth > kMaxDepth) return {};
    switch (plist_get_node_type(node)) {
    case PLIST_STRING: {
        char* text = nullptr;
        plist_get_string_val(node, &text);
        return adopt(text);
    }
    case PLIST_BOOLEAN: {
        uint8_t flag = 0;
        plist_get_bool_val(node, &flag);
        return std::string(flag ? "true" : "false");
    }
    case PLIST_UINT: {
        uint64_t number = 0;
        plist_get_uint_val(node, &number);
        // A negative number arrives as its unsigned pattern: 18446744073709551611 gives "-5".
        return std::to_string(static_cast<int64_t>(number));
    }
    case PLIST_REAL: {
        double number = 0;
        plist_get_real_val(node, &number);
        // Prints six decimals: 0.5 gives "0.500000".
        return std::to_string(number);
    }
    case PLIST_ARRAY: {
        Value::Array items;
        const uint32_t count = plist_array_get_size(node);
        // The items stay the property of the array, so they are not freed here.
        for (uint32_t i = 0; i < count; ++i) items.push_back(convert(plist_array_get_item(node, i), depth + 1));
        return items;
    }
    case PLIST_DICT: return convertDictionary(node, depth);
    // Dates, raw data and other kinds become an empty value.
    default: return {};
    }
}
}  // namespace

std::optional<Value> parsePropertyList(std::string_view bytes) {
    plist_t root = nullptr;
    plist_from_xml(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    if (!root) return std::nullopt;
    const PlistOwner owner(root, &plist_free);
    return convert(root, 0);
}

std::optional<Value> loadPropertyList(std::string_view name) {
    const auto bytes = Files::instance().read(name);
    auto value = bytes ? parsePropertyList(*bytes) : std::nullopt;
    if (!value) logError("cannot load the property list %s", std::string(name).c_str());
    return value;
}

std::string printPropertyList(const Value::Dictionary& texts) {
    const PlistOwner root(plist_new_dict(), &plist_free);
    // The dictionary takes over each new string node, so freeing the root frees them too.
    for (const auto& [key, value] : texts)
        plist_dict_set_item(root.get(), key.c_str(), plist_new_string(value.text().c_str()));
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root.get(), &xml, &length);
    return adopt(xml);
}

}  // namespace engine
