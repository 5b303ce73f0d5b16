#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The code points of a text. A sequence cut off by the end is dropped; other bad bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
