#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/JsonTypes.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Vector2.h"

struct MainValues;

// What the scenarios share: where the screen's centre is, which scene is shown, the profile a
// run left on disk and a second run of this program.
namespace scenarios {

inline constexpr int firstLevelScene = 1; // scene table entry 1: campaign level 1
inline const engine::Vector2 screenCentre{540.0f, 960.0f};
inline constexpr const char* winNextButtonName = "Next Button"; // the plain win layer's "next"

[[nodiscard]] int ActiveBuildIndex();

// Level 1's lobby is on the screen: its scene is shown, the state is Lobby and the level canvas
// has started (its "TapToStart" is up).
[[nodiscard]] bool FirstLevelLobbyShown();
// The middle of a shown UI object named `name`, in screen pixels; the screen's centre when no
// shown object has that name.
[[nodiscard]] engine::Vector2 ScreenPointOf(const std::string& name);
// The UI object named `name` is shown at its full size (a pop-in has ended).
[[nodiscard]] bool PoppedIn(const std::string& name);
// The button named `name` is shown and takes taps.
[[nodiscard]] bool Interactable(const std::string& name);
// Taps the UI object named `name` once `condition` holds, where it is on the screen at that
// moment: pressed in one frame, lifted in the next.
void TapOn(engine::ScriptedInput& input, std::function<bool()> condition, const std::string& name);

// From level 1's scene, loads the level scene `levelScene`; there, `framesBeforeAlarm` frames in,
// starts the fight and raises the alarm as the hero's first shot would; true once
// `secondsAfterAlarm` have passed since. Call it every frame (a scenario's `done`).
class AlarmInLevel {
public:
    AlarmInLevel(int levelScene, int framesBeforeAlarm, float secondsAfterAlarm)
        : levelScene(levelScene), framesBeforeAlarm(framesBeforeAlarm), secondsAfterAlarm(secondsAfterAlarm) {}
    [[nodiscard]] bool RaiseAndWait();

private:
    int levelScene;
    int framesBeforeAlarm;
    float secondsAfterAlarm;
    bool askedForLevel = false;
    int levelFrames = 0;
    float alarmAt = -1.0f;
};

// Writes a new game's profile that stands at campaign level `level` (its global level too), as
// one that won the levels before it: the first start goes straight into that level. False when
// it could not be written.
[[nodiscard]] bool WriteProfileAtLevel(int level);

// The profile the run left on disk, read the way the game reads it; null with `whyNot` set when
// there is none or it does not read.
[[nodiscard]] std::unique_ptr<MainValues> SavedProfile(const std::filesystem::path& dataFolder, std::string& whyNot);

// The analytics lines the run wrote for one service ("event_analytics", "json_analytics", …),
// parsed, in the order they were written.
[[nodiscard]] std::vector<engine::Json> AnalyticsLines(const std::filesystem::path& dataFolder, const std::string& service);

// Runs this program once more, as a separate process, on the same data folder; true when that
// scenario passed.
[[nodiscard]] bool RunOtherScenario(const std::string& scenario, const std::filesystem::path& dataFolder);
// The same, and how that process ended: its exit code, 128 + the signal that killed it, or
// nothing when it could not be started.
[[nodiscard]] std::optional<int> RunOtherScenarioForExitCode(const std::string& scenario, const std::filesystem::path& dataFolder);

} // namespace scenarios
