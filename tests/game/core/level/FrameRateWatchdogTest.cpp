/*
 * Tests the watchdog that switches shadows off after a long run of slow frames. The tests play
 * stretches of steady frame rate, counted in the watchdog's own measuring periods, and then look
 * at the shadow setting and the watchdog's fields. It measures only after StartFpsCheckTimeOut,
 * and it stops when shadows go off, when the game state becomes Win or when the application
 * pauses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "game/core/level/FpsCheck.h"
#include "game/core/level/GameManager.h"

namespace {

// Frames at a steady rate for a number of the watchdog's half-second periods.
struct Stretch {
    int fps;
    int periods;
};

void Run(engine::World& world, int fps, float seconds) {
    // Rounding keeps float error from dropping a frame: half a second at 36 fps is 18 frames.
    const int frames = static_cast<int>(std::lround(seconds * static_cast<float>(fps)));
    world.RunFrames(frames, 1.0f / static_cast<float>(fps));
}

bool ShadowsOn() { return engine::QualitySettings::shadows() != engine::ShadowQuality::Disable; }

// A watchdog in the fight, armed a quarter period after its first period began, so that every
// later period ends mid-stretch rather than on a stretch's last frame.
class ArmedWatchdog {
public:
    explicit ArmedWatchdog(int firstFps) {
        GameManager::SetGameState(GameManager::GameState::InGame);
        watchdog = engine::GameObject::Create("Fps")->AddComponent<FpsCheck>();
        world.Step(1.0f / static_cast<float>(firstFps));
        Run(world, firstFps, FpsCheck::fpsMeasurePeriod / 2.0f);
        watchdog->StartFpsCheckTimeOut();
    }
    // The game state is static and outlives this object, so it is put back for the next test.
    ~ArmedWatchdog() { GameManager::SetGameState(GameManager::GameState::Lobby); }

    void Play(const std::vector<Stretch>& stretches) {
        for (const Stretch& s : stretches) Run(world, s.fps, FpsCheck::fpsMeasurePeriod * static_cast<float>(s.periods));
    }

    engine::World world;
    FpsCheck* watchdog = nullptr;
};

TEST(FrameRateWatchdog, ElevenSlowPeriodsInARowSwitchShadowsOff) {
    struct Case {
        std::string name;
        std::vector<Stretch> stretches;
        bool shadowsOn;
    };
    // Ten slow periods are one too few and eleven are enough. In the third case twenty slow
    // periods are played, but the fast one between them starts the count again.
    const std::vector<Case> cases = {
        {"ten slow periods", {{36, 10}}, true},
        {"eleven slow periods", {{36, 11}}, false},
        {"a fast period breaks the run", {{36, 10}, {60, 1}, {36, 10}}, true},
        {"a steady 48 fps is not slow", {{48, 20}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArmedWatchdog armed(c.stretches.front().fps);
        armed.Play(c.stretches);
        EXPECT_EQ(ShadowsOn(), c.shadowsOn);
        EXPECT_EQ(armed.watchdog->isMeasure, c.shadowsOn) << "measuring ends when shadows go off";
    }
}

TEST(FrameRateWatchdog, LeavingTheLobbyAndFightLosesTheCountedTime) {
    ArmedWatchdog armed(36);
    armed.Play({{36, 8}});
    GameManager::SetGameState(GameManager::GameState::Win);
    // One frame is enough for the watchdog to notice the new state and drop what it has counted.
    armed.world.Step(1.0f / 36.0f);
    EXPECT_FALSE(armed.watchdog->isMeasure);
    EXPECT_EQ(armed.watchdog->measureTimeSumm, 0.0f);

    GameManager::SetGameState(GameManager::GameState::Lobby);
    // Twelve slow periods would be enough for a measuring watchdog; returning to the lobby does
    // not start it again.
    armed.Play({{36, 12}});
    EXPECT_TRUE(ShadowsOn()) << "until the next level screen arms it, nothing is measured";

    armed.watchdog->StartFpsCheckTimeOut();
    // Eight periods before the win and eight now make sixteen, so shadows would be off if the old
    // time still counted.
    armed.Play({{36, 8}});
    EXPECT_TRUE(ShadowsOn()) << "the slow time before the win does not count";
    armed.Play({{36, 2}});
    EXPECT_FALSE(ShadowsOn());
}

TEST(FrameRateWatchdog, PauseEndsTheMeasurement) {
    ArmedWatchdog armed(36);
    armed.Play({{36, 8}});
    // The pause takes effect within the call; no frame has to run before the checks.
    armed.world.SendApplicationPause(true);
    EXPECT_FALSE(armed.watchdog->isMeasure);
    EXPECT_EQ(armed.watchdog->measureTimeSumm, 0.0f);
}

} // namespace
