/*
 * Helpers that scenarios poll or call around a run. The first group looks up UI objects by name on
 * every call and keeps no pointers, so the answers follow scene changes; TapOn builds a press and
 * a release on top of ScreenPointOf. AlarmInLevel carries its progress from one frame's call to
 * the next. The rest works on the data folder: writing a starting profile, reading back the
 * profile and analytics, and running this same executable again as a child process.
 */
#include "app/scenarios/ScenarioSupport.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/WholeFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/data/ContentFolder.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/RunSeed.h"
#include "game/core/profile/MainValues.h"
#include "game/core/profile/ProfileFile.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/GameSettings.h"

// POSIX leaves it to the program to declare this; it hands the parent's environment to the child.
extern char** environ;

namespace scenarios {

bool FirstLevelLobbyShown() {
    return ActiveBuildIndex() == firstLevelScene && GameManager::gameState() == GameManager::GameState::Lobby &&
           engine::GameObject::Find("TapToStart") != nullptr;
}

engine::Vector2 ScreenPointOf(const std::string& name) {
    const engine::GameObject* object = engine::GameObject::Find(name);
    const engine::RectTransform* rect = object != nullptr ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr)
        return {static_cast<float>(engine::Screen::width()) * 0.5f, static_cast<float>(engine::Screen::height()) * 0.5f};
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 200) and (300,
    // 260) give (200, 230).
    const auto corners = rect->GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

bool PoppedIn(const std::string& name) {
    const engine::GameObject* object = engine::GameObject::Find(name);
    // Slightly under 1, so that a scale left a rounding error short of full size still counts.
    return object != nullptr && object->activeInHierarchy() && object->transform()->localScale().x > 0.99f;
}

bool Interactable(const std::string& name) {
    const engine::GameObject* object = engine::GameObject::Find(name);
    const auto* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
    return button != nullptr && object->activeInHierarchy() && button->interactable;
}

void TapOn(engine::ScriptedInput& input, std::function<bool()> condition, const std::string& name) {
    // Both callbacks outlive this call and need the same number, hence the shared pointer: the
    // press stores its frame, the release compares against it. Pressed in frame 120, the finger
    // can lift from frame 121 on.
    const auto pressedAt = std::make_shared<std::int64_t>(-1);
    input.PressWhen(
        [condition = std::move(condition), pressedAt] {
            if (!condition()) return false;
            *pressedAt = engine::Time::frameCount();
            return true;
        },
        [name] { return ScreenPointOf(name); });
    input.ReleaseWhen([pressedAt] { return engine::Time::frameCount() > *pressedAt; }, [name] { return ScreenPointOf(name); });
}

int ActiveBuildIndex() { return engine::SceneManager::GetActiveScene().buildIndex(); }

// Moves through three phases, at most one step per call: ask for the level, count frames in it,
// then time the wait after the alarm. An object serves one run, since nothing resets its fields.
bool AlarmInLevel::RaiseAndWait() {
    const int scene = ActiveBuildIndex();
    if (!askedForLevel) {
        if (scene != firstLevelScene) return false;
        // Keeps the result of the request, so a refused load is tried again on the next call.
        askedForLevel = engine::SceneManager::LoadScene(levelScene);
        return false;
    }
    if (scene != levelScene) return false;
    // A negative time means the alarm has not been raised yet; game time starts at zero, so the
    // two cannot be confused.
    if (alarmAt < 0.0f) {
        // Counts calls made while the level is shown: with framesBeforeAlarm at 3, two calls
        // return false here and the third raises the alarm.
        if (++levelFrames < framesBeforeAlarm) return false;
        GameManager::SetGameState(GameManager::GameState::InGame);
        if (GameManager* manager = GameManager::Instance()) manager->FirstPlayerShoot();
        alarmAt = engine::Time::time();
        return false;
    }
    return engine::Time::time() - alarmAt >= secondsAfterAlarm;
}

bool WriteProfileAtLevel(int level) {
    const GameSettings::FileRead settings = GameSettings::Read(engine::ContentFolder::PathOf(GameSettings::contentFile));
    const std::unique_ptr<MainValues> profile = ProfileFile::NewGame(MainValues{}.saveVer);
    // Repair runs before the levels are set, so the values below are written as given.
    ProfileFile::Repair(*profile);
    profile->globalLevel = level;
    profile->level = level;
    return ProfileFile(settings.settings.SaveXorKey()).Write(*profile);
}

std::unique_ptr<MainValues> SavedProfile(const std::filesystem::path& dataFolder, std::string& whyNot) {
    ProfileFile::ReadResult read = ProfileFile().Read();
    if (!read.profile) whyNot = "no readable profile in " + (dataFolder / ProfileFile::saveFileName).string() + ": " + read.error;
    // The move is needed because a member of a local is not moved implicitly on return, and a
    // unique_ptr cannot be copied.
    return std::move(read.profile);
}

// A file that cannot be read gives an empty list, and lines that are not JSON objects are passed
// over without an error.
std::vector<engine::Json> AnalyticsLines(const std::filesystem::path& dataFolder, const std::string& service) {
    std::vector<engine::Json> found;
    std::istringstream text(engine::ReadWholeFile(dataFolder / LocalServicesSettings{}.analyticsFile).value_or(""));
    for (std::string line; std::getline(text, line);) {
        const engine::JsonParseResult parsed = engine::ParseJsonText(line);
        if (parsed.ok && parsed.json.is_object() && parsed.json["service"] == service) found.push_back(parsed.json);
    }
    return found;
}

bool RunOtherScenario(const std::string& scenario, const std::filesystem::path& dataFolder) {
    // An empty optional never equals 0, so a child that could not be started counts as not passed.
    return RunOtherScenarioForExitCode(scenario, dataFolder) == 0;
}

std::optional<int> RunOtherScenarioForExitCode(const std::string& scenario, const std::filesystem::path& dataFolder) {
    // On Linux this link names the running executable, whatever the working directory or the name
    // it was started under.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> args{self, "--headless", "--scenario", scenario, "--data-dir", dataFolder.string(),
                                  "--content", engine::ContentFolder::Root().string()};
    // The other run plays the same fire order as this one.
    if (const std::optional<int> seed = RunSeed::Get()) {
        args.emplace_back("--seed");
        args.push_back(std::to_string(*seed));
    }
    // These pointers refer into the strings of args, so args must not change from here until the
    // spawn. The list has to end with a null pointer.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // Returns an error number directly, with 0 for success.
    if (posix_spawn(&child, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return std::nullopt;
    int status = 0;
    // Blocks until the child ends, so the caller can read the data folder straight afterwards.
    if (waitpid(child, &status, 0) != child) return std::nullopt;
    // The shell's convention: a child killed by signal 11 gives 139.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
}

} // namespace scenarios
