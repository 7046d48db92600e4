#pragma once
#include <string_view>

// The device thresholds below which the game plays without shadows, and the graphics processors
// that get their own treatment.
class WeakDeviceRules {
public:
    static constexpr int lowMemoryMB = 2499;  // this much system memory or less: no shadows
    static constexpr int oldApiLevel = 27;    // this Android API level or older: no shadows

    // A graphics device named "PowerVR" with one of the model numbers 8100, 8320 or 8322.
    [[nodiscard]] static bool IsPowerVrGpu(std::string_view graphicsDeviceName);
    // Either threshold is enough; a memory size that cannot be read (0) counts as low.
    [[nodiscard]] static bool NeedsNoShadows(int systemMemoryMB, int osApiLevel);
};
