#pragma once
#include <cstdint>
#include <string>

#include "engine/ui/TrueTypeBytes.h"

namespace engine::detail {

// The kerning half of TrueTypeCheck: both tables the rasterizer takes kerning from ('kern', and
// the pair adjustments of 'GPOS'), with everything their look-ups can reach for a glyph below
// `glyphCount`. Empty when safe to read, else the fault.
class TrueTypeKerningCheck {
public:
    [[nodiscard]] static std::string FaultOf(const TrueTypeBytes& font, std::uint64_t glyphCount);
};

} // namespace engine::detail
