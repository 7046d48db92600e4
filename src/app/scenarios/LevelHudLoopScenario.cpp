/*
 * Plays level 1 through its HUD, from the options switches to the base scene, and compares what
 * the player is shown with what is saved. The script gates its taps on what the game shows, while
 * the done callback runs Observe alongside and counts observations in the base. Observe has to run
 * throughout the fight, since the kill counter is compared with the hero's count when that count
 * is seen to grow. Check judges the trace first and then the profile on disk, which shows whether
 * the switches and the level advance were kept.
 */
#include "app/scenarios/GameScenarios.h"

#include <memory>
#include <string>

#include "app/scenarios/ScenarioSupport.h"
#include "app/scenarios/ScriptedAim.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/level/GameManager.h"
#include "game/core/profile/MainValues.h"
#include "game/core/services/ConsentAutoAnswer.h"
#include "game/core/ui/Fade.h"
#include "game/hero/vehicles/Hero.h"
#include "game/screens/UIManager.h"

namespace {

using State = GameManager::GameState;

constexpr int aimedShots = 3;

// What the run saw of the HUD on its way.
struct HudLoopTrace {
    bool optionsOpened = false;
    bool optionsClosed = false;
    int killsSeen = 0;          // kills whose counter was read
    std::string counterFault;   // the first counter that did not read kills "/" maximum
    int framesInBase = 0;
};

// A missing Fade or canvas group counts as faded in, so the first tap does not wait for a cover
// that does not exist. Otherwise alpha must be exactly 0.
bool ScreenFadedIn() {
    const Fade* fade = Fade::Instance();
    const engine::CanvasGroup* cover = fade != nullptr ? fade->canvasGroup.Get() : nullptr;
    return cover == nullptr || cover->alpha == 0.0f;
}

bool OptionsOpen() {
    const UIManager* hud = UIManager::Instance();
    return hud != nullptr && hud->isOptionsOn && hud->optionsLayer && hud->optionsLayer->activeSelf();
}

void Observe(HudLoopTrace& trace) {
    const UIManager* hud = UIManager::Instance();
    trace.optionsOpened = trace.optionsOpened || OptionsOpen();
    // A false isOptionsOn alone could also mean the options were never opened, so closing counts
    // only after an opening was seen.
    trace.optionsClosed = trace.optionsClosed || (trace.optionsOpened && hud != nullptr && !hud->isOptionsOn);
    const Hero* hero = Hero::Instance();
    const GameManager* manager = GameManager::Instance();
    // The counter is read only when killedEnemys exceeds killsSeen, once per new total. A jump
    // from 0 to 2 between two calls is read as one step, and a hero that starts again at 0 does
    // not lower killsSeen.
    if (hero == nullptr || hud == nullptr || manager == nullptr || hero->killedEnemys <= trace.killsSeen) return;
    trace.killsSeen = hero->killedEnemys;
    // With 2 kills and a maximum of 3 the text must be exactly 2/3; a missing label gives a
    // placeholder that cannot match and so becomes the fault.
    const std::string expected = std::to_string(hero->killedEnemys) + "/" + std::to_string(manager->maxEnemysOnLevel);
    const std::string shown = hud->tanksLeftText ? hud->tanksLeftText->text : "<no counter>";
    if (shown != expected && trace.counterFault.empty())
        trace.counterFault = "after kill " + std::to_string(trace.killsSeen) + " the counter read " + shown + ", not " + expected;
}

ScenarioResult Check(const HudLoopTrace& trace, const std::filesystem::path& dataFolder) {
    if (!trace.optionsOpened || !trace.optionsClosed) return {false, "the options did not open and close in the lobby"};
    if (!trace.counterFault.empty()) return {false, trace.counterFault};
    if (trace.killsSeen == 0)
        return {false, "no kill; state " + std::to_string(static_cast<int>(GameManager::gameState())) + ", scene " +
                           std::to_string(scenarios::ActiveBuildIndex()) + ", options " + (OptionsOpen() ? "open" : "closed")};
    if (trace.killsSeen != aimedShots) return {false, "the counter was read after " + std::to_string(trace.killsSeen) + " kills, not 3"};
    if (scenarios::ActiveBuildIndex() != MainValues::baseCampSceneID) return {false, "the run did not land in the base scene"};
    std::string whyNot;
    // SavedProfile hands over an owned profile or null, and in the null case whyNot becomes the
    // failure message.
    const std::unique_ptr<MainValues> saved = scenarios::SavedProfile(dataFolder, whyNot);
    if (!saved) return {false, whyNot};
    if (saved->isAudioIsOn || saved->IsVibroOn) return {false, "the saved profile still has sound or vibration on"};
    if (saved->loseFirstLevel) return {false, "the saved profile still says the first level was lost"};
    if (saved->globalLevel != 2 || saved->level != 2) return {false, "the level counters did not advance to 2"};
    return {true, "options switched sound and vibration off in the lobby, the counter followed each of 3 kills, \"next\" led to "
                  "the base with both switches off and level 2 saved"};
}

} // namespace

// A fresh data folder: level 1's lobby opens the options, switches sound and vibration off and
// closes them; the shoot button starts the fight, three aimed shots win it while the counter
// follows each kill, the win layer's "next" leads to the base, and the profile on disk keeps
// both switches off.
Scenario LevelHudLoopScenario() {
    const auto trace = std::make_shared<HudLoopTrace>();
    Scenario scenario;
    scenario.name = "level_hud_loop";
    scenario.description = "boots a fresh data folder, switches sound and vibration off in level 1's options, wins the level "
                           "with the shoot button while the enemies counter follows every kill, goes on through \"next\" and finds "
                           "both switches off in the saved profile";
    scenario.prepare = [](const std::filesystem::path&) { ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Accept); };
    scenario.script = [](engine::ScriptedInput& input) {
        // Once the level has faded in, as a player would see the button.
        scenarios::TapOn(input, [] { return scenarios::FirstLevelLobbyShown() && ScreenFadedIn(); }, "Options Button");
        // From here each options tap waits for a sign that the one before it worked: the open
        // layer, then the Sound Off object, then Vibration Off.
        scenarios::TapOn(input, &OptionsOpen, "Sound On");
        scenarios::TapOn(input, [] { return engine::GameObject::Find("Sound Off") != nullptr; }, "Vibration On");
        scenarios::TapOn(input, [] { return engine::GameObject::Find("Vibration Off") != nullptr; }, "Options Close");
        // One AimState is passed to all the shots, whose number must match the kills Check
        // expects.
        const auto aim = std::make_shared<scenarios::AimState>();
        for (int shot = 0; shot < aimedShots; ++shot) scenarios::ScriptAimedShot(input, aim);
        scenarios::TapOn(input, [] { return GameManager::gameState() == State::Win; }, scenarios::winNextButtonName);
    };
    scenario.done = [trace] {
        // Observe runs before the scene test, so the trace is also updated on the tenth base call,
        // which ends the run.
        Observe(*trace);
        if (scenarios::ActiveBuildIndex() == MainValues::baseCampSceneID) ++trace->framesInBase;
        return trace->framesInBase >= 10;
    };
    scenario.maxSeconds = 50.0f;
    scenario.check = [trace](engine::World&, const std::filesystem::path& dataFolder) { return Check(*trace, dataFolder); };
    return scenario;
}
