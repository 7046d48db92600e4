/*
 * Runs level 2 from a prepared profile and judges whether its infantry and jeep come alive after
 * the first shot. The prepare step writes the profile, the script holds the shoot button from the
 * lobby until the fight starts, and the done callback feeds Observe, which gathers facts into one
 * shared InfantryTrace. Observe ends the run after 180 in-game observations, and Check turns the
 * trace into a verdict.
 */
#include <algorithm>
#include <memory>
#include <string>

#include "app/scenarios/GameScenarios.h"
#include "app/scenarios/ScenarioSupport.h"
#include "engine/core/GameObject.h"
#include "game/core/level/GameManager.h"
#include "game/core/services/ConsentAutoAnswer.h"
#include "game/ground/enemies/Jeep.h"
#include "game/ground/enemies/Soldier.h"

namespace {

using State = GameManager::GameState;
constexpr int infantryLevel = 2;
constexpr const char* shootButton = "Shoot Button";
constexpr int soldiersOnFoot = 4; // the level's riflemen, rocket soldier and patrol; the jeep's gunner does not count

// Some fields latch and others follow the latest reading: soldiersSeen keeps its peak and
// someoneFights stays true once set, while soldiersLeft, jeepsSeen, gunnerRides and jeepTravel are
// overwritten by each new reading.
struct InfantryTrace {
    int framesAlarmed = 0;
    int soldiersSeen = 0; // the most registered at once
    int soldiersLeft = 0;
    int jeepsSeen = 0;
    bool gunnerRides = false;
    bool someoneFights = false;
    float jeepTravel = 0.0f;
    engine::Vector3 jeepStart;
    bool jeepStartKnown = false;
};

bool InInfantryLevel() { return scenarios::ActiveBuildIndex() == infantryLevel; }

bool Observe(InfantryTrace& trace) {
    // Calls outside the fight leave the trace untouched, so framesAlarmed counts only in-game
    // observations of level 2.
    if (!InInfantryLevel() || GameManager::gameState() != State::InGame) return false;
    // Registry sizes of 4 and later 2 leave soldiersSeen at 4 and soldiersLeft at 2, which Check
    // reports as 4 - 2 = 2 fallen.
    trace.soldiersSeen = std::max(trace.soldiersSeen, static_cast<int>(GameManager::soldiers().size()));
    trace.soldiersLeft = static_cast<int>(GameManager::soldiers().size());
    trace.jeepsSeen = static_cast<int>(GameManager::jeeps().size());
    if (!GameManager::jeeps().empty()) {
        if (engine::GameObject* jeepObject = GameManager::jeeps().front().Get()) {
            if (!trace.jeepStartKnown) {
                trace.jeepStart = jeepObject->transform()->position();
                trace.jeepStartKnown = true;
            }
            // Straight-line distance from the first place the jeep was seen, not the length of its
            // path; it is 0 on the call that stores jeepStart.
            trace.jeepTravel = engine::Vector3::Distance(trace.jeepStart, jeepObject->transform()->position());
            if (const Jeep* jeep = jeepObject->GetComponent<Jeep>(); jeep != nullptr && jeep->soldier.Get() != nullptr) {
                if (const auto* gunner = jeep->soldier.Get()->GetComponent<Soldier>()) trace.gunnerRides = gunner->IsOnJeep();
            }
        }
    }
    for (const auto& entry : GameManager::soldiers()) {
        const engine::GameObject* object = entry.Get();
        const Soldier* soldier = object != nullptr ? object->GetComponent<Soldier>() : nullptr;
        if (soldier != nullptr && soldier->firstShoot) trace.someoneFights = true;
    }
    // The increment comes first, so the 180th counted call returns true.
    return ++trace.framesAlarmed >= 180;
}

ScenarioResult Check(const InfantryTrace& trace) {
    if (trace.framesAlarmed == 0) return {false, "level 2 never started"};
    if (trace.soldiersSeen != soldiersOnFoot)
        return {false, std::to_string(trace.soldiersSeen) + " soldiers registered in level 2, not " + std::to_string(soldiersOnFoot)};
    if (trace.jeepsSeen != 1) return {false, "level 2's jeep did not register"};
    if (!trace.gunnerRides) return {false, "the jeep's gunner does not ride it"};
    // With soldiersLeft at 0 nobody remains to show an alarm, so a missing one is accepted.
    if (!trace.someoneFights && trace.soldiersLeft > 0) return {false, "no soldier was alarmed by the first shot"};
    if (trace.jeepTravel < 2.0f) return {false, "the jeep did not drive its circuit"};
    return {true, "level 2: 4 soldiers on foot and the jeep registered, the gunner rides the jeep, the first shot alarmed them (" +
                      std::to_string(soldiersOnFoot - trace.soldiersLeft) + " fell to it) and the jeep drove " +
                      std::to_string(trace.jeepTravel) + " units"};
}

} // namespace

// A data folder with a profile at level 2: FIRE starts the level and its first shot raises the
// alarm (its blast may kill the nearest soldiers); for three seconds the soldiers on foot and the jeep are in the registries, the jeep's
// gunner rides it (and does not count), and the jeep drives its circuit.
Scenario InfantryLevelScenario() {
    // Held by shared_ptr because the done and check lambdas outlive this function and must work on
    // the same trace.
    const auto trace = std::make_shared<InfantryTrace>();
    Scenario scenario;
    scenario.name = "infantry_level";
    scenario.description = "starts at level 2, presses FIRE, and checks that its soldiers and jeep registered, the gunner rides the jeep, "
                           "the first shot alarmed the infantry and the jeep drives";
    scenario.prepare = [](const std::filesystem::path&) {
        ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Accept);
        (void)scenarios::WriteProfileAtLevel(infantryLevel);
    };
    scenario.script = [](engine::ScriptedInput& input) {
        // The press waits for the lobby and the release for the fight, so the finger stays on the
        // button until the state has changed.
        input.PressWhen([] { return InInfantryLevel() && GameManager::gameState() == State::Lobby; },
                        [] { return scenarios::ScreenPointOf(shootButton); });
        input.ReleaseWhen([] { return GameManager::gameState() == State::InGame; }, [] { return scenarios::ScreenPointOf(shootButton); });
    };
    scenario.done = [trace] { return Observe(*trace); };
    scenario.maxSeconds = 60.0f;
    scenario.check = [trace](engine::World&, const std::filesystem::path&) { return Check(*trace); };
    return scenario;
}
