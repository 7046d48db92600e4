#include "engine/ui/BuiltInFont.h"

// The file is put in whole by the assembler, so the build needs no generated source; the build
// names it in TANK_BUILT_IN_FONT.
asm(".pushsection .rodata\n"
    ".balign 16\n"
    ".global tankwarBuiltInFont\n"
    ".hidden tankwarBuiltInFont\n"
    ".global tankwarBuiltInFontEnd\n"
    ".hidden tankwarBuiltInFontEnd\n"
    ".type tankwarBuiltInFont, @object\n"
    "tankwarBuiltInFont:\n"
    ".incbin \"" TANK_BUILT_IN_FONT "\"\n"
    "tankwarBuiltInFontEnd:\n"
    ".popsection\n");

extern "C" const std::uint8_t tankwarBuiltInFont[];
extern "C" const std::uint8_t tankwarBuiltInFontEnd[];

namespace engine {

std::span<const std::uint8_t> BuiltInFontBytes() { return {tankwarBuiltInFont, tankwarBuiltInFontEnd}; }

} // namespace engine
