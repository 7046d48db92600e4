/*
 * Forwards the static Random calls to one process-wide RandomGenerator, so its callers share a
 * single sequence and one extra draw shifts the results of later ones.
 */
#include "engine/base/Random.h"

#include <chrono>
#include <cstdint>

namespace engine {
namespace {

// Built and clock-seeded on the first call that reaches it; a later InitState or accepted SetState
// replaces that state.
RandomGenerator& Global() {
    static RandomGenerator generator([] {
        const auto ticks = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        // The xor folds the upper 32 bits into the lower ones, which the narrowing cast alone
        // would discard.
        return static_cast<int>(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
    }());
    return generator;
}

} // namespace

void Random::InitState(int seed) { Global().InitState(seed); }
RandomState Random::GetState() { return Global().GetState(); }
bool Random::SetState(const RandomState& state) { return Global().SetState(state); }

int Random::Range(int minInclusive, int maxExclusive) { return Global().Range(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) { return Global().Range(minInclusive, maxInclusive); }
float Random::value() { return Global().value(); }
Vector3 Random::insideUnitSphere() { return Global().insideUnitSphere(); }
Vector2 Random::insideUnitCircle() { return Global().insideUnitCircle(); }
Vector3 Random::onUnitSphere() { return Global().onUnitSphere(); }
Quaternion Random::rotation() { return Global().rotation(); }

} // namespace engine
