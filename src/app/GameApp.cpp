#include "app/GameApp.h"

#include "app/Scenario.h"
#include "app/StopSignals.h"
#include "app/WindowApp.h"
#include "app/scenarios/ScenarioEndState.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/PlayerPrefs.h"
#include "engine/base/Random.h"
#include "engine/base/SystemWallClock.h"
#include "engine/base/WallClock.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SimulatedWallClock.h"
#include "engine/core/World.h"
#include "engine/data/ContentFolder.h"
#include "engine/data/ContentResources.h"
#include "engine/data/SceneFile.h"
#include "engine/gl/GlRenderer.h"
#include "engine/gl/OffscreenContext.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "game/boot/GameBoot.h"
#include "game/core/level/RunSeed.h"

namespace {

constexpr int kStartupScene = 0;
constexpr float kHeadlessFrameSeconds = 1.0f / kHeadlessFramesPerSecond;
constexpr int kScreenshotWidth = 540;   // the 1080 x 1920 reference at half size, as the window opens
constexpr int kScreenshotHeight = 960;

// Settings, services, component kinds and the scene table. Runs without a player answer the
// consent windows (accept unless told otherwise) and let ads close by themselves.
void RegisterScenes(const AppOptions& options) {
    GameBootOptions boot;
    if (!options.consent.empty()) {
        boot.consentAutoAnswer = ConsentAutoAnswerSetting::Parse(options.consent);
    } else if (options.headless && options.scenario.empty()) {
        boot.consentAutoAnswer = ConsentAutoAnswer::Accept;
    }
    boot.adServices.ads.autoClose = options.headless;
    boot.seed = options.seed;
    GameBoot::Boot(boot);
}

// Content the world reads by path (scene files, templates and assets under the content folder),
// the UI event system that turns touches into taps on the canvases, and the game's boot.
void PrepareWorld(engine::World& world, const AppOptions& options) {
    // A headless run that ends in a picture plays at the picture's size from the start, so that a
    // finger still held at the end (an aim) stays where it was on the screen in the last frame.
    if (options.headless && !options.screenshot.empty()) engine::Screen::SetResolution(kScreenshotWidth, kScreenshotHeight);
    GameBoot::RegisterComponents();
    engine::ContentResources::Install();
    engine::EventSystem::Install(world);
    RegisterScenes(options);
}

// `seconds` is at most kMaxHeadlessSeconds, so the count fits.
int FramesFor(double seconds) { return static_cast<int>(std::llround(seconds * kHeadlessFramesPerSecond)); }

// The first scene load of a headless run that failed. Such a run cannot show or check what it was
// asked to, so it stops there and says why, instead of stepping empty frames to a clean exit.
class SceneFailureWatch {
public:
    SceneFailureWatch()
        : subscription_(engine::SceneManager::sceneLoadFailed(), [this](const std::string& error) {
              if (!error_) error_ = error;
          }) {}
    [[nodiscard]] bool failed() const { return error_.has_value(); }
    [[nodiscard]] std::string Error() const { return error_.value_or("a scene failed to load"); }
    // Prints the failure as the run's one-line verdict; the exit code of a failed run.
    int Report() const {
        std::cerr << "tankwar: the run stopped: " << error_.value_or("a scene failed to load") << " (details above)\n";
        return 1;
    }

private:
    std::optional<std::string> error_;
    engine::ScopedSubscription subscription_;
};

// The data folder of the run. One named on the command line that cannot hold the saves is
// refused, since the run would play on and save nothing; the player's own folder is used as it
// is, with an error, for there is no better one. Temp files of a save cut short are cleared.
bool PrepareDataFolder(const AppOptions& options) {
    const std::string why = engine::DataFolder::WhyRootIsUnusable();
    if (!why.empty() && !options.dataDir.empty()) {
        std::cerr << "tankwar: --data-dir " << options.dataDir << " cannot hold the saves: " << why << '\n';
        return false;
    }
    if (!why.empty()) {
        engine::Debug::LogError("tankwar: the data folder " + engine::DataFolder::Root().string() + " cannot hold the saves (" + why +
                                "); progress will not be saved");
        return true;
    }
    engine::DataFolder::RemoveStaleTempFiles(GameBoot::SavedFileNames());
    return true;
}

// Settings that every run applies before the first frame, window or not.
void ApplyCommonOptions(const AppOptions& options) {
    engine::ContentFolder::SetRoot(options.contentDir.empty() ? std::filesystem::path(TANK_SOURCE_DIR) / "content"
                                                              : std::filesystem::path(options.contentDir));
    if (!options.dataDir.empty()) engine::DataFolder::SetRoot(options.dataDir);
    if (options.seed) engine::Random::InitState(*options.seed);
    // A headless run computes its frames faster than they would play, so the wall clock follows
    // the run's time: an hour of base timer ends after an hour of frames.
    if (options.clock || options.headless) {
        const engine::DateTime start = options.clock.value_or(engine::SystemWallClock().Now());
        engine::WallClock::Install(std::make_unique<engine::SimulatedWallClock>(start));
    }
    // The profile and the settings are written behind the frame; pause and quit wait for them.
    engine::DataFolder::SetWriteBehind(true);
}

// Every run ends so, however it ends: the game hears it quit, and what it saved reaches the disk.
void EndRun(engine::World& world) {
    world.SendApplicationQuit();
    engine::PlayerPrefs::Flush();
}

// A run a stop signal ended: it quit as a player's quit would, and says so in one line.
int ReportStopped() {
    std::cerr << "tankwar: stopped by signal " << StopSignals::Received() << "; the saves were written\n";
    return StopSignals::ExitCode();
}

// A plain run whose newest progress did not reach the disk is no success, whatever it played.
int ExitCodeOfSaves() {
    const engine::DataFolder::SaveTally tally = engine::DataFolder::Tally();
    if (!tally.newestLost) return 0;
    std::cerr << "tankwar: " << tally.failed << " of " << tally.saves << " saves failed and the newest progress is not on disk (see the log)\n";
    return 1;
}

// Runs one more frame with the cameras drawn off-screen and writes it as a PNG.
bool RenderLastFrame(engine::World& world, const std::string& path) {
    engine::gl::OffscreenContext context;
    if (!context.Create(kScreenshotWidth, kScreenshotHeight)) {
        std::cerr << "tankwar: cannot render the screenshot: no OpenGL context (see the log)\n";
        return false;
    }
    engine::Screen::SetResolution(kScreenshotWidth, kScreenshotHeight);
    engine::gl::GlTarget target;
    engine::gl::GlRenderer renderer;
    if (!target.Create(kScreenshotWidth, kScreenshotHeight) || !renderer.Init()) {
        std::cerr << "tankwar: cannot render the screenshot (see the log)\n";
        return false;
    }
    renderer.Install(*engine::RenderSystem::Current());
    renderer.BeginFrame(kScreenshotWidth, kScreenshotHeight, target.framebuffer());
    world.Step(kHeadlessFrameSeconds);
    renderer.EndFrame();
    engine::RenderSystem::Current()->SetCameraRenderer({});
    if (!engine::gl::WritePng(path, kScreenshotWidth, kScreenshotHeight, target.ReadRgb())) {
        std::cerr << "tankwar: cannot write " << path << "\n";
        return false;
    }
    engine::Debug::Log("tankwar: screenshot written to " + path);
    return true;
}

std::filesystem::path FreshDataFolder(const std::string& name) {
    const auto path = std::filesystem::temp_directory_path() / ("tankwar-scenario-" + name + "-" + std::to_string(::getpid()));
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    std::filesystem::create_directories(path, ignored);
    return path;
}

int RunScenario(const AppOptions& options) {
    SetScenarioArgs({options.level, !options.screenshot.empty(), options.screen});
    RegisterGameScenarios();
    const Scenario* scenario = ScenarioRegistry::Find(options.scenario);
    if (scenario == nullptr) {
        std::cerr << "tankwar: no scenario named '" << options.scenario << "'; known:";
        for (const std::string& n : ScenarioRegistry::Names()) std::cerr << ' ' << n;
        std::cerr << '\n';
        return 2;
    }
    // Named first, so a failing run can be played again as it went.
    std::cout << "scenario " << scenario->name << ": seed "
              << (options.seed ? std::to_string(*options.seed) : std::string("none (the draws follow the clock)")) << std::endl;
    const std::filesystem::path dataFolder = options.dataDir.empty() ? FreshDataFolder(scenario->name) : std::filesystem::path(options.dataDir);
    const ScenarioPlay play = PlayScenario(*scenario, options, dataFolder);
    if (play.stopped) return ReportStopped();
    if (play.sceneError) {
        std::cerr << "tankwar: the run stopped: " << *play.sceneError << " (details above)\n";
        return 1;
    }
    if (play.screenshotFailed) return 1;
    const ScenarioResult& result = play.result;
    std::cout << "scenario " << scenario->name << ": " << (result.passed ? "PASS" : "FAIL") << " - " << result.message << '\n';
    std::cout << "scenario " << scenario->name << ": end state " << EndStateHash(dataFolder) << '\n';
    return result.passed ? 0 : 1;
}

int RunHeadless(const AppOptions& options) {
    if (!options.scenario.empty()) return RunScenario(options);
    engine::World world;
    const SceneFailureWatch sceneFailure;
    PrepareWorld(world, options);
    if (!engine::SceneManager::LoadScene(kStartupScene)) return sceneFailure.Report();
    int frames = options.frames;
    if (options.seconds >= 0.0) frames = FramesFor(options.seconds);
    if (frames < 0) frames = 600;
    const int framesBeforeShot = options.screenshot.empty() ? frames : std::max(frames - 1, 0);
    world.RunUntil([&] { return sceneFailure.failed() || StopSignals::Received() != 0; }, framesBeforeShot, kHeadlessFrameSeconds);
    if (StopSignals::Received() != 0) {
        EndRun(world);
        return ReportStopped();
    }
    if (sceneFailure.failed()) {
        EndRun(world);
        return sceneFailure.Report();
    }
    if (!options.screenshot.empty() && !RenderLastFrame(world, options.screenshot)) return 1;
    EndRun(world);
    engine::Debug::Log("tankwar: headless run finished after " + std::to_string(world.time().frameCount) + " frames");
    return ExitCodeOfSaves();
}

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

int ListScenarios() {
    RegisterGameScenarios();
    for (const std::string& name : ScenarioRegistry::Names()) std::cout << name << '\n';
    return 0;
}

// --level is for a headless scenario that plays a level of the player's choice; empty when the
// command line is fine.
std::string WhyLevelRefused(const AppOptions& options) {
    if (!options.level) return {};
    if (!options.headless || options.scenario.empty()) return "--level needs a --scenario that plays it (autoplay)";
    RegisterGameScenarios();
    const Scenario* scenario = ScenarioRegistry::Find(options.scenario);
    if (scenario != nullptr && !scenario->takesLevel)
        return "the scenario " + scenario->name + " plays no level of your choice; --level is for autoplay";
    return {};
}

// --screen is for the headless scenario that ends on a screen of the player's choice.
std::string WhyScreenRefused(const AppOptions& options) {
    if (options.screen.empty()) return {};
    if (!options.headless || options.scenario.empty()) return "--screen needs --headless --scenario screens";
    RegisterGameScenarios();
    const Scenario* scenario = ScenarioRegistry::Find(options.scenario);
    if (scenario != nullptr && !scenario->takesScreen)
        return "the scenario " + scenario->name + " ends on no screen of your choice; --screen is for screens";
    return {};
}

} // namespace

ScenarioPlay PlayScenario(const Scenario& scenario, const AppOptions& options, const std::filesystem::path& dataFolder) {
    ScenarioPlay play;
    engine::DataFolder::SetRoot(dataFolder);
    engine::PlayerPrefs::Reload();
    // The preparation runs in the run's world, which knows the run's seed: a run it starts of its
    // own is given that seed and plays the same fire order.
    engine::World world;
    RunSeed::Set(options.seed);
    if (scenario.prepare) scenario.prepare(dataFolder);

    const SceneFailureWatch sceneFailure;
    PrepareWorld(world, options);
    engine::ScriptedInput input;
    if (scenario.script) scenario.script(input);
    input.Attach(world.GetSubsystem<engine::InputSystem>());
    if (!engine::SceneManager::LoadScene(kStartupScene)) {
        play.sceneError = sceneFailure.Error();
        return play;
    }
    const int maxFrames = FramesFor(scenario.maxSeconds);
    const std::function<bool()> done = scenario.done;
    world.RunUntil([&] { return sceneFailure.failed() || StopSignals::Received() != 0 || (done && done()); }, maxFrames,
                   kHeadlessFrameSeconds);
    if (StopSignals::Received() != 0 || sceneFailure.failed()) {
        play.stopped = StopSignals::Received() != 0;
        if (!play.stopped) play.sceneError = sceneFailure.Error();
        EndRun(world);
        return play;
    }
    play.result = scenario.check ? scenario.check(world, dataFolder) : ScenarioResult{true, "ran"};
    if (!options.screenshot.empty() && !RenderLastFrame(world, options.screenshot)) {
        play.screenshotFailed = true;
        return play;
    }
    EndRun(world);
    // Saves are written behind the frames: only after the quit's flush is the disk what the next start reads.
    if (play.result.passed && scenario.checkOnDisk) play.result = scenario.checkOnDisk(dataFolder);
    return play;
}

int RunGame(const AppOptions& options) {
    if (options.listScenarios) return ListScenarios();
    if (std::string why = WhyLevelRefused(options); !why.empty() || !(why = WhyScreenRefused(options)).empty()) {
        std::cerr << "tankwar: " << why << '\n';
        return 2;
    }
    ApplyCommonOptions(options);
    if (!PrepareDataFolder(options)) return 2;
    if (options.headless) {
        StopSignals::Install();
        return RunHeadless(options);
    }
    if (!HasDisplay()) {
        std::cerr << "tankwar: no display found; run ./play --headless to play without a window\n";
        return 2;
    }
    return RunWindow(options, [&options](engine::World& world) {
        PrepareWorld(world, options);
        return engine::SceneManager::LoadScene(kStartupScene);
    });
}
