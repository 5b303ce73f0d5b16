#pragma once

#include "Core/Value.h"

#include <optional>

namespace engine {

/// Nothing when the bytes are not an XML property list.
std::optional<Value> parsePropertyList(std::string_view bytes);

/// Finds the file through the search paths. A missing or damaged one gives nothing and an error line.
std::optional<Value> loadPropertyList(std::string_view name);

/// A dictionary of texts as an XML property list.
std::string printPropertyList(const Value::Dictionary& texts);

}  // namespace engine
