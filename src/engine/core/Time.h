#pragma once
#include <cstdint>

namespace engine {

// The clock of one world. Times are kept in double so that long runs don't drift; the API
// hands out float seconds as game code expects.
struct TimeState {
    double time = 0.0;            // scaled game time, seconds
    double unscaledTime = 0.0;
    double realtime = 0.0;        // since start-up; wall clock in the window, simulated headless
    double fixedTime = 0.0;
    double fixedAccumulator = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f; // caps the scaled step after a stall
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

// Read access to the current world's clock, and the two settings game code changes.
class Time {
public:
    // Game time; inside a fixed step this is the fixed-step time.
    [[nodiscard]] static float time();
    [[nodiscard]] static double timeAsDouble();
    // Scaled frame delta; inside a fixed step this is the fixed delta.
    [[nodiscard]] static float deltaTime();
    [[nodiscard]] static float unscaledTime();
    [[nodiscard]] static float unscaledDeltaTime();
    [[nodiscard]] static float realtimeSinceStartup();
    [[nodiscard]] static float fixedTime();
    [[nodiscard]] static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    [[nodiscard]] static float timeScale();
    // 0 stops game time (and so fixed steps, waits and repeating calls); negative is refused.
    static void SetTimeScale(float scale);
    [[nodiscard]] static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    [[nodiscard]] static std::int64_t frameCount();
    [[nodiscard]] static bool inFixedTimeStep();
};

} // namespace engine
