#pragma once
#include <cstdint>
#include <span>

namespace engine {

// The bytes of the font built into the program (DejaVu Sans, from content/fonts), so text stays
// readable when a font file is damaged or unreadable.
[[nodiscard]] std::span<const std::uint8_t> BuiltInFontBytes();

} // namespace engine
