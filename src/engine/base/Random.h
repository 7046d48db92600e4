#pragma once
#include "engine/base/RandomGenerator.h"

namespace engine {

// The engine's global random generator, shared by all game code that doesn't need a sequence of
// its own. Seeded from the clock at start-up; InitState reseeds it (level rewards do, so the same
// level always pays the same), GetState/SetState save and restore a sequence. Main thread only.
class Random {
public:
    static void InitState(int seed);
    [[nodiscard]] static RandomState GetState();
    static bool SetState(const RandomState& state);

    [[nodiscard]] static int Range(int minInclusive, int maxExclusive);
    [[nodiscard]] static float Range(float minInclusive, float maxInclusive);
    [[nodiscard]] static float value();
    [[nodiscard]] static Vector3 insideUnitSphere();
    [[nodiscard]] static Vector2 insideUnitCircle();
    [[nodiscard]] static Vector3 onUnitSphere();
    [[nodiscard]] static Quaternion rotation();
};

} // namespace engine
