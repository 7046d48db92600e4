/*
 * Names a shot pattern by using its enum value as an index; any value outside 0 to 10 gives
 * "Unknown".
 */
#include "fight/kit/TankParamsTV.h"

#include <array>

const char* TankParamsTV::TankTypeName(TankType type) {
    static constexpr std::array<const char*, TankTypeCount> names{
        "Ranger", "Crusher", "Archer", "Tesla", "Thunder", "Chaos", "Annihilator", "Avenger", "Eagleeye", "Flicker", "Devastator"};
    const int index = static_cast<int>(type);
    return index >= 0 && index < TankTypeCount ? names[static_cast<std::size_t>(index)] : "Unknown";
}
