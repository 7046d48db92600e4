/*
 * Judges a device purely from the values passed in, keeping no state.
 */
#include "game/core/level/WeakDeviceRules.h"

#include <algorithm>
#include <array>

bool WeakDeviceRules::IsPowerVrGpu(std::string_view graphicsDeviceName) {
    static constexpr std::array<std::string_view, 3> models{"8100", "8320", "8322"};
    if (graphicsDeviceName.find("PowerVR") == std::string_view::npos) return false;
    // The number may stand anywhere in the name: "PowerVR Rogue GE8320" matches through 8320, but
    // "GE8320" alone was refused above.
    return std::any_of(models.begin(), models.end(),
                       [graphicsDeviceName](std::string_view model) { return graphicsDeviceName.find(model) != std::string_view::npos; });
}

bool WeakDeviceRules::NeedsNoShadows(int systemMemoryMB, int osApiLevel) {
    return systemMemoryMB <= lowMemoryMB || osApiLevel <= oldApiLevel;
}
