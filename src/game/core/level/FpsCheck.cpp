/*
 * Turns frame counts into a verdict on the device. Update counts every frame, armed or not, and
 * each completed period yields a rate; only while armed in the lobby or the fight does JudgePeriod
 * add it to a run of slow periods. Leaving those states or pausing the application drops the run.
 */
#include "game/core/level/FpsCheck.h"

#include "engine/core/Application.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "game/core/level/GameManager.h"

FpsCheck::FpsCheck() { RegisterOperation("StartFpsCheckTimeOut", [this] { StartFpsCheckTimeOut(); }); }

FpsCheck* FpsCheck::Instance() { return engine::Singleton<FpsCheck>::Get(); }

void FpsCheck::Awake() { (void)engine::Singleton<FpsCheck>::ClaimForScene(*this, engine::SceneClaim::FirstLiving); }

void FpsCheck::Start() { m_FpsNextPeriod = engine::Time::realtimeSinceStartup() + fpsMeasurePeriod; }

void FpsCheck::OnDestroy() { engine::Singleton<FpsCheck>::Release(*this); }

void FpsCheck::StartFpsCheck() { Invoke("StartFpsCheckTimeOut", ArmDelaySeconds); }

void FpsCheck::StartFpsCheckTimeOut() {
    isMeasure = true;
    measureTimeSumm = 0.0f;
}

void FpsCheck::Update() {
    // Counted before the armed check, so the period clock keeps running and arming does not meet a
    // stale deadline.
    const bool periodEnded = CountFrame();
    if (!isMeasure) return;
    const GameManager::GameState state = GameManager::gameState();
    if (state != GameManager::GameState::Lobby && state != GameManager::GameState::InGame) {
        StopMeasuring();
        return;
    }
    if (periodEnded) JudgePeriod();
}

bool FpsCheck::CountFrame() {
    ++m_FpsAccumulator;
    const float now = engine::Time::realtimeSinceStartup();
    if (now <= m_FpsNextPeriod) return false;
    // 22 frames in 0.5 s give 44, which is slow; 23 give 46, which is not.
    m_CurrentFps = static_cast<int>(static_cast<float>(m_FpsAccumulator) / fpsMeasurePeriod);
    m_FpsAccumulator = 0;
    m_FpsNextPeriod += fpsMeasurePeriod;
    // After a stall the next periods would each end on one frame and read as a few frames per
    // second, so one hitch could add up to a slow device.
    if (m_FpsNextPeriod < now) m_FpsNextPeriod = now + fpsMeasurePeriod;
    return true;
}

void FpsCheck::JudgePeriod() {
    const float fps = static_cast<float>(m_CurrentFps);
    // Both this period and the one before must be slow. At a steady 30 after 60, the first period
    // only sets lastMeasureFPS; the next ten add 0.5 s each and reach 5.0.
    if (m_CurrentFps <= SlowFps && lastMeasureFPS < SlowLastFps) {
        measureTimeSumm += fpsMeasurePeriod;
        lastMeasureFPS = fps;
        if (measureTimeSumm >= SlowSecondsToSwitch) {
            StopMeasuring();
            engine::QualitySettings::SetShadows(engine::ShadowQuality::Disable);
        }
        return;
    }
    measureTimeSumm = 0.0f;
    lastMeasureFPS = fps;
}

void FpsCheck::StopMeasuring() {
    isMeasure = false;
    measureTimeSumm = 0.0f;
}

void FpsCheck::OnApplicationPause(bool paused) {
    if (paused) StopMeasuring();
}

void FpsCheck::OnApplicationFocus(bool focused) {
    if (focused) m_FpsNextPeriod = engine::Time::realtimeSinceStartup();
}
