#pragma once

#include <string>
#include <string_view>

// `frame` when it is a known sprite frame, once `sheet` is loaded; otherwise `fallback`.
std::string SheetFrameOr(std::string frame, std::string_view sheet, std::string_view fallback);
