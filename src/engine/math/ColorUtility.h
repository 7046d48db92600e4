#pragma once

#include "engine/math/Color.h"

#include <string_view>

namespace engine::ColorUtility {

// Reads "#RRGGBB" or "#RRGGBBAA" (hex digits in either case; alpha defaults to
// opaque). Returns false and leaves color untouched for anything else.
[[nodiscard]] bool TryParseHtmlString(std::string_view htmlString, Color& color);

} // namespace engine::ColorUtility
