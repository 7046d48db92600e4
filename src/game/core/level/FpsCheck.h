#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"

// The frame-rate watchdog of the level screens: once armed it counts frames in periods of 0.5 s
// of real time, and when the device stays below 45 frames per second for about five seconds in
// the lobby or the fight it switches shadows off for the rest of the process. Any other game
// state ends the measurement until the next level screen arms it again.
class FpsCheck : public engine::Behaviour {
public:
    static constexpr float fpsMeasurePeriod = 0.5f;  // seconds of real time
    static constexpr int SlowFps = 44;               // a period at this rate or below is slow
    static constexpr float SlowLastFps = 45.0f;      // the period before must have been below this
    static constexpr float SlowSecondsToSwitch = 5.0f;
    static constexpr float ArmDelaySeconds = 1.0f;

    ENGINE_COMPONENT(FpsCheck)

    // The watchdog of the level screen; null while none lives.
    [[nodiscard]] static FpsCheck* Instance();

    int m_FpsAccumulator = 0;     // frames of the running period
    float m_FpsNextPeriod = 0.0f; // real time (s since start-up) at which the running period ends
    int m_CurrentFps = 0;         // frames per second of the last completed period
    bool isMeasure = false;
    float measureTimeSumm = 0.0f; // seconds of consecutive slow periods counted
    float lastMeasureFPS = 60.0f; // rate of the last period that was judged

    // Arms the watchdog 1 s of game time from now (the level HUD calls it at every level screen).
    void StartFpsCheck();
    void StartFpsCheckTimeOut();

    // Lifecycle
    FpsCheck();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    // Counts the frame; true when it completed a period.
    bool CountFrame();
    void JudgePeriod();
    void StopMeasuring();
};
