#include "engine/base/RandomGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Knuth's multiplier spreads a small seed over the four state words; the +1 keeps the state
// non-zero for seed 0.
constexpr std::uint32_t SeedSpread = 1812433253u;
// 2^23 - 1: value() uses 23 random bits, so 0 and 1 are both reachable.
constexpr std::uint32_t ValueMask = 0x7FFFFFu;
constexpr float TwoPi = 6.28318530718f;

} // namespace

void RandomGenerator::InitState(int seed) {
    state.s0 = static_cast<std::uint32_t>(seed);
    state.s1 = state.s0 * SeedSpread + 1u;
    state.s2 = state.s1 * SeedSpread + 1u;
    state.s3 = state.s2 * SeedSpread + 1u;
}

bool RandomGenerator::SetState(const RandomState& newState) {
    if (newState == RandomState{}) {
        Debug::LogError("RandomGenerator: refused the all-zero state; the generator keeps its sequence");
        return false;
    }
    state = newState;
    return true;
}

std::uint32_t RandomGenerator::NextUInt() {
    const std::uint32_t t = state.s0 ^ (state.s0 << 11);
    state.s0 = state.s1;
    state.s1 = state.s2;
    state.s2 = state.s3;
    state.s3 = state.s3 ^ (state.s3 >> 19) ^ t ^ (t >> 8);
    return state.s3;
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The span of two ints can exceed INT_MAX: work in 64 bits.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    const auto offset = static_cast<std::int64_t>(NextUInt() % span);
    return static_cast<int>(minInclusive + offset);
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
    const float t = value();
    // Weighted sum instead of min + (max - min) * t: the difference overflows for huge ranges.
    const float mixed = minInclusive * (1.0f - t) + maxInclusive * t;
    return std::clamp(mixed, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

float RandomGenerator::value() {
    return static_cast<float>(NextUInt() & ValueMask) / static_cast<float>(ValueMask);
}

Vector3 RandomGenerator::insideUnitSphere() {
    for (;;) {
        const Vector3 point{Signed(), Signed(), Signed()};
        if (point.sqrMagnitude() <= 1.0f) return point;
    }
}

Vector2 RandomGenerator::insideUnitCircle() {
    for (;;) {
        const Vector2 point{Signed(), Signed()};
        if (point.sqrMagnitude() <= 1.0f) return point;
    }
}

Vector3 RandomGenerator::onUnitSphere() {
    for (;;) {
        const Vector3 point{Signed(), Signed(), Signed()};
        const float squared = point.sqrMagnitude();
        // Points near the centre have no reliable direction.
        if (squared > 1e-6f && squared <= 1.0f) {
            const float length = std::sqrt(squared);
            return {point.x / length, point.y / length, point.z / length};
        }
    }
}

// Shoemake's uniform rotation from three uniform draws.
Quaternion RandomGenerator::rotation() {
    const float u1 = value();
    const float u2 = value() * TwoPi;
    const float u3 = value() * TwoPi;
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    Quaternion q{a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)};
    q.Normalize();
    return q;
}

} // namespace engine
