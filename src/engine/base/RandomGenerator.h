#pragma once
#include <cstdint>

#include "engine/base/Fields.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The whole state of a generator, for saving and restoring a sequence. All zero is not a valid
// state (xorshift would return 0 forever).
struct RandomState {
    std::uint32_t s0 = 0;
    std::uint32_t s1 = 0;
    std::uint32_t s2 = 0;
    std::uint32_t s3 = 0;
    ENGINE_FIELDS(RandomState, s0, s1, s2, s3)

    friend bool operator==(const RandomState&, const RandomState&) = default;
};

// An independent xorshift128 generator: the same seed always gives the same sequence, on every
// machine, so seeded draws (level rewards, replays) repeat exactly.
class RandomGenerator {
public:
    explicit RandomGenerator(int seed = 0) { InitState(seed); }

    // State
    void InitState(int seed);
    [[nodiscard]] RandomState GetState() const { return state; }
    // Refuses (logged, false) the all-zero state and keeps the current one.
    bool SetState(const RandomState& newState);

    // Draws
    [[nodiscard]] std::uint32_t NextUInt();
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    [[nodiscard]] int Range(int minInclusive, int maxExclusive);
    // Uniform in [min, max], both ends included; the order of the ends does not matter.
    [[nodiscard]] float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1], both ends included.
    [[nodiscard]] float value();
    [[nodiscard]] Vector3 insideUnitSphere();
    [[nodiscard]] Vector2 insideUnitCircle();
    // A uniformly distributed direction (length 1).
    [[nodiscard]] Vector3 onUnitSphere();
    // A uniformly distributed rotation.
    [[nodiscard]] Quaternion rotation();

private:
    // Between -1 and 1, for the rejection samplers.
    [[nodiscard]] float Signed() { return Range(-1.0f, 1.0f); }

    RandomState state;
};

} // namespace engine
