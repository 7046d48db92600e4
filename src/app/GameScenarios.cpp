/*
 * Registers the built-in scenarios and holds the callbacks they are made of. PlayScenario in
 * GameApp.cpp runs a scenario's preparation before the world is set up, then its input script,
 * then asks its done callback as frames go by, and at the end calls its check. Done callbacks also
 * observe: they note what passes by in function-local static traces, and the check reads those
 * traces, the live scene and, for the level run, the saved profile. One scenario starts this
 * program again as a child process to produce the save it then boots from.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DataFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/ContentFolder.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

#include "app/Scenario.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettings.h"
#include "game/core/LoadSave.h"
#include "game/core/MainValues.h"
#include "game/core/services/ConsentAutoAnswer.h"
#include "game/hero/HealthBarBeh.h"
#include "game/hero/SomeHelper.h"

extern char** environ;

namespace {

using State = GameManager::GameState;

constexpr int kFirstLevelScene = 1; // scene table entry 1: campaign level 1
const engine::Vector2 kScreenCentre{540.0f, 960.0f};

[[nodiscard]] int ActiveBuildIndex() { return engine::SceneManager::GetActiveScene().buildIndex(); }

// The profile the run left on disk, read the way the game reads it.
std::unique_ptr<MainValues> SavedProfile(const std::filesystem::path& dataFolder, std::string& whyNot) {
    // ReadText is given only the file name, so this relies on PlayScenario having made
    // `dataFolder` the data folder's root; here the parameter serves the message alone. A null
    // result comes with `whyNot` filled in.
    const std::optional<std::uint8_t> key = GameSettings::Current().SaveXorKey();
    const std::optional<std::string> text = engine::DataFolder::ReadText(LoadSave::saveFileName);
    if (!key || !text) {
        whyNot = "no readable " + (dataFolder / LoadSave::saveFileName).string();
        return nullptr;
    }
    LoadSave::ReadResult read = LoadSave::ReadProfile(*text, *key);
    if (!read.profile) whyNot = "the saved profile does not read: " + read.error;
    return std::move(read.profile);
}

// What the level run saw on its way, frame by frame.
struct LevelRunTrace {
    // The flags stay set once seen, because PreWin and Win are over by the time CheckLevelRun
    // looks.
    bool levelShown = false;
    bool sawPreWin = false;
    bool sawWin = false;
    int framesInBase = 0;
};

LevelRunTrace& Trace() {
    static LevelRunTrace trace;
    return trace;
}

bool ObserveLevelRun() {
    // Serves as the scenario's done callback, so it has to record before it answers. The tenth
    // call that finds the base scene active ends the run.
    LevelRunTrace& trace = Trace();
    trace.levelShown = trace.levelShown || ActiveBuildIndex() == kFirstLevelScene;
    trace.sawPreWin = trace.sawPreWin || GameManager::gameState == State::PreWin;
    trace.sawWin = trace.sawWin || GameManager::gameState == State::Win;
    if (ActiveBuildIndex() == MainValues::baseCampSceneID) ++trace.framesInBase;
    // A few frames in the base, so the base scene has started.
    return trace.framesInBase >= 10;
}

ScenarioResult CheckLevelRun(engine::World&, const std::filesystem::path& dataFolder) {
    const LevelRunTrace& trace = Trace();
    // The stages are tested in the order they are played, so the message names the first one that
    // was missed. A run that used up its time comes through here too.
    if (!trace.levelShown) return {false, "level 1's scene was never shown"};
    if (!trace.sawPreWin || !trace.sawWin) return {false, "the level did not pass PreWin and Win"};
    if (ActiveBuildIndex() != MainValues::baseCampSceneID) return {false, "the run did not land in the base scene"};
    std::string whyNot;
    const std::unique_ptr<MainValues> saved = SavedProfile(dataFolder, whyNot);
    if (!saved) return {false, whyNot};
    // Winning level 1 has to move all four counters to 2; one that lags behind fails the run.
    if (saved->globalLevel != 2 || saved->level != 2 || saved->baseCampLevels != 2 || saved->levelInWorld != 2)
        return {false, "the saved counters are not those of level 2: globalLevel " + std::to_string(saved->globalLevel) + ", level " +
                           std::to_string(saved->level) + ", baseCampLevels " + std::to_string(saved->baseCampLevels)};
    return {true, "level 1 won and left for the base; level 2 saved"};
}

// Runs this program once more, as a separate process, on the same data folder.
bool RunOtherScenario(const std::string& scenario, const std::filesystem::path& dataFolder) {
    // The link leads to the running executable itself, whatever the working directory or the name
    // it was started by. A separate process keeps the first run's statics and world out of this
    // one, so only the data folder carries over.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // Without --data-dir the child would play in a fresh temporary folder and leave nothing here
    // to start from.
    std::vector<std::string> args{self, "--headless", "--scenario", scenario, "--data-dir", dataFolder.string(),
                                  "--content", engine::ContentFolder::Root().string()};
    // argv holds pointers into the strings of `args`, so `args` must stay alive and unchanged
    // until the spawn. posix_spawn finds the end of the list by the null pointer.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    // Blocks until the child ends. RunScenario exits with 0 only for a pass, and a child killed by
    // a signal has no exit status, so it counts as failed.
    if (waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// firstRunPassed is set by the preparation, before this process loads a scene; sawLevelScene is
// gathered while the frames run.
struct SecondRunTrace {
    bool firstRunPassed = false;
    bool sawLevelScene = false;
};

SecondRunTrace& SecondTrace() {
    static SecondRunTrace trace;
    return trace;
}

// The health bars of level 1, hit as an enemy's damage would hit them: every stand-in enemy from
// 100 to 60 health, the hero's HUD bar to 0.6.
constexpr int kBarHealth = 60;
constexpr int kBarStartHealth = 100;
// Has to equal kBarHealth / kBarStartHealth, 60 / 100, because CheckHealthBars compares the
// enemies' red bars with it exactly.
constexpr float kBarFraction = 0.6f;
// At 60 frames a second this is half a second. Held until the slide is over, the orange bars would
// fail CheckHealthBars.
constexpr int kFramesAfterHits = 30; // the orange bars are still on their way down

constexpr int kLobbyFramesBeforeHits = 10; // the level's components have started

struct HealthBarTrace {
    int lobbyFrames = 0;
    int framesSinceHits = -1; // -1 until the bars were hit
};

HealthBarTrace& BarTrace() {
    static HealthBarTrace trace;
    return trace;
}

// Looked up afresh on each call, so no pointer is kept from the hit to the check. Enemies without
// a "HealthBar" child are skipped, and a scene without "Enemies" gives an empty list; the count in
// CheckHealthBars catches both.
std::vector<engine::Transform*> EnemyHealthBars() {
    std::vector<engine::Transform*> bars;
    const engine::GameObject* enemies = engine::GameObject::Find("Enemies");
    if (enemies == nullptr) return bars;
    for (const auto& enemy : enemies->children()) {
        if (engine::Transform* bar = enemy->transform()->Find("HealthBar")) bars.push_back(bar);
    }
    return bars;
}

HealthBarBeh* HudHealthBar() {
    const engine::GameObject* bar = engine::GameObject::Find("Health Bar");
    return bar != nullptr ? bar->GetComponent<HealthBarBeh>() : nullptr;
}

// Works in three phases told apart by the trace: wait for ten calls in level 1's Lobby, hit the
// bars once on the tenth, then count 30 more calls and report done. The hold is tested first, so
// after the hits the scene and state no longer matter.
bool HitHealthBarsAndHold() {
    HealthBarTrace& trace = BarTrace();
    if (trace.framesSinceHits >= 0) return ++trace.framesSinceHits >= kFramesAfterHits;
    if (ActiveBuildIndex() != kFirstLevelScene || GameManager::gameState != State::Lobby) return false;
    if (++trace.lobbyFrames < kLobbyFramesBeforeHits) return false;
    for (engine::Transform* bar : EnemyHealthBars()) {
        (void)SomeHelper::ShowHealthBar(bar->Find("HP_O"), bar->Find("HP_R"), kBarHealth, kBarStartHealth, bar->gameObject(), {}, {});
    }
    // A missing HUD bar is passed over here and reported by CheckHealthBars.
    if (HealthBarBeh* hud = HudHealthBar()) hud->SetValue(kBarFraction, true);
    trace.framesSinceHits = 0;
    return false;
}

ScenarioResult CheckHealthBars(engine::World&, const std::filesystem::path&) {
    const std::vector<engine::Transform*> bars = EnemyHealthBars();
    if (bars.size() != 3) return {false, "level 1 shows " + std::to_string(bars.size()) + " enemy health bars, not 3"};
    for (const engine::Transform* bar : bars) {
        const engine::Transform* red = bar->Find("HP_R");
        const engine::Transform* orange = bar->Find("HP_O");
        if (!bar->gameObject()->activeInHierarchy() || red == nullptr || orange == nullptr) return {false, "a hit enemy's bar is not shown whole"};
        const float redX = red->localScale().x;
        const float orangeX = orange->localScale().x;
        // The red bar must already stand at 0.6 while the orange one is strictly between: 1.0
        // would mean its slide had not begun, 0.6 that it was over.
        if (redX != kBarFraction || orangeX <= kBarFraction || orangeX >= 1.0f)
            return {false, "a bar shows red " + std::to_string(redX) + " and orange " + std::to_string(orangeX)};
    }
    const HealthBarBeh* hud = HudHealthBar();
    const engine::RectTransform* fill = hud != nullptr && hud->fillImg ? hud->fillImg->rectTransform() : nullptr;
    // A zero initWidth is refused because the comparison below would then hold for an empty fill,
    // 0 == 0 * 0.6.
    if (fill == nullptr || hud->initWidth <= 0.0f) return {false, "the HUD has no health bar with a fill"};
    if (fill->rect().width != hud->initWidth * kBarFraction) return {false, "the HUD fill does not show 0.6 of its width"};
    return {true, "three enemy bars at 0.6 with their orange bars sliding, the HUD bar at 0.6"};
}

} // namespace

// Has to run before ScenarioRegistry is searched or listed. One run can call it more than once, as
// --level with a scenario does in WhyLevelRefused and again in RunScenario, so adding the same
// names again must stay harmless.
void RegisterGameScenarios() {
    ScenarioRegistry::Add(Scenario{
        "boot",
        "boots a fresh data folder into the start-up scene and runs for two seconds",
        {},
        {},
        {},
        2.0f,
        [](engine::World& world, const std::filesystem::path&) {
            // With no done callback the run lasts its full 2 seconds, 120 frames, unless a scene
            // fails to load or a stop signal comes.
            const bool ok = world.time().frameCount > 0 && engine::SceneManager::GetActiveScene().IsValid();
            return ScenarioResult{ok, ok ? "booted" : "no scene is active"};
        },
    });

    // The preparation sets the consent answer because RegisterScenes gives a scenario run none
    // unless --consent is passed. The 40 seconds are a limit of 2400 frames; ObserveLevelRun
    // normally ends the run sooner.
    ScenarioRegistry::Add(Scenario{
        "first_level_to_base",
        "boots a fresh data folder, accepts the consent window, plays level 1 against stand-in enemies that die, "
        "passes PreWin and Win, advances and lands in the base scene with level 2 saved",
        [](const std::filesystem::path&) { ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Accept); },
        [](engine::ScriptedInput& input) {
            // The taps wait for game states instead of fixed frames, so the script doesn't depend
            // on how long loading or the fight takes.
            input.TapWhen([] { return ActiveBuildIndex() == kFirstLevelScene && GameManager::gameState == State::Lobby; }, kScreenCentre)
                .TapWhen([] { return GameManager::gameState == State::Win; }, kScreenCentre);
        },
        &ObserveLevelRun,
        40.0f,
        &CheckLevelRun,
    });

    ScenarioRegistry::Add(Scenario{
        "second_start_in_base",
        "runs first_level_to_base in a process of its own, then boots again on the same data folder and lands in the "
        "base scene",
        [](const std::filesystem::path& dataFolder) {
            // The child runs to its end before this process sets up its world, so the save is
            // complete when the start-up scene loads. The child's consent setting ended with it,
            // hence the one below.
            SecondTrace().firstRunPassed = RunOtherScenario("first_level_to_base", dataFolder);
            ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Accept);
        },
        {},
        [] {
            // Index 0 is the start-up scene, so an active scene above 0 other than the base counts
            // as a level. It is noted before the return so that the last frame counts too.
            SecondTrace().sawLevelScene = SecondTrace().sawLevelScene || (ActiveBuildIndex() > 0 && ActiveBuildIndex() != MainValues::baseCampSceneID);
            return ActiveBuildIndex() == MainValues::baseCampSceneID;
        },
        20.0f,
        [](engine::World&, const std::filesystem::path&) {
            const SecondRunTrace& trace = SecondTrace();
            // Comes first, since without the first run's save the second start proves nothing.
            if (!trace.firstRunPassed) return ScenarioResult{false, "the first run (first_level_to_base) failed"};
            if (trace.sawLevelScene) return ScenarioResult{false, "the second run showed a level scene before the base"};
            const bool inBase = ActiveBuildIndex() == MainValues::baseCampSceneID;
            return ScenarioResult{inBase, inBase ? "the second start landed in the base scene" : "the second start did not reach the base scene"};
        },
    });

    // Has no input script, because HitHealthBarsAndHold needs level 1 to stay in Lobby until the
    // bars are hit.
    ScenarioRegistry::Add(Scenario{
        "health_bars",
        "boots into level 1, hits every stand-in enemy's health bar from 100 to 60 and the HUD bar to 0.6, and holds "
        "half a second while the orange bars slide (with --screenshot, the bars are in the picture)",
        [](const std::filesystem::path&) { ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Accept); },
        {},
        &HitHealthBarsAndHold,
        30.0f,
        &CheckHealthBars,
    });
}
