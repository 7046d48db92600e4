#include "app/GameApp.h"

#include "app/WindowApp.h"

#include <cstdlib>
#include <iostream>

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/PlayerPrefs.h"
#include "engine/base/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace {

constexpr int kStartupScene = 0;
constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

void RegisterScenes() {
    engine::SceneManager::RegisterScene(engine::SceneInfo{"Startup", kStartupScene, "", {}});
}

// Settings that every run applies before the first frame, window or not.
void ApplyCommonOptions(const AppOptions& options) {
    if (!options.dataDir.empty()) engine::DataFolder::SetRoot(options.dataDir);
    if (options.seed) engine::Random::InitState(*options.seed);
}

int RunHeadless(const AppOptions& options) {
    engine::World world;
    RegisterScenes();
    if (!engine::SceneManager::LoadScene(kStartupScene)) {
        std::cerr << "tankwar: the start-up scene is missing\n";
        return 1;
    }
    int frames = options.frames;
    if (options.seconds >= 0.0f) frames = static_cast<int>(options.seconds / kHeadlessFrameSeconds + 0.5f);
    if (frames < 0) frames = 600;
    world.RunFrames(frames, kHeadlessFrameSeconds);
    world.SendApplicationQuit();
    engine::PlayerPrefs::Flush();
    engine::Debug::Log("tankwar: headless run finished after " + std::to_string(world.time().frameCount) + " frames");
    return 0;
}

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

} // namespace

int RunGame(const AppOptions& options) {
    ApplyCommonOptions(options);
    if (options.headless) return RunHeadless(options);
    if (!HasDisplay()) {
        std::cerr << "tankwar: no display found; run ./play --headless to play without a window\n";
        return 2;
    }
    return RunWindow(options, [](engine::World&) {
        RegisterScenes();
        return engine::SceneManager::LoadScene(kStartupScene);
    });
}
