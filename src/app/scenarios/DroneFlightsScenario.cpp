#include "app/scenarios/GameScenarios.h"

#include <memory>
#include <string>

#include "app/scenarios/ScenarioSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/DemolitionRigid.h"
#include "game/core/level/GameManager.h"
#include "game/core/profile/MainValues.h"
#include "game/core/services/ConsentAutoAnswer.h"
#include "game/hero/FPVDrone.h"
#include "game/hero/FPVDroneController.h"
#include "game/hero/Hero.h"
#include "game/hero/PostprocessingBehSingleCamera.h"

namespace {

constexpr int droneLevel = 8;
const engine::Vector2 launchButton{540.0f, 235.0f}; // the HUD's LAUNCH button
constexpr float noiseSeconds = 1.0f;                 // the run ends this long into the second drone's noise

using DroneState = FPVDrone::State;

struct DroneTrace {
    bool levelRequested = false;
    int launches = 0;
    int bricksStanding = -1; // before the first launch
    int bricksAfterFirst = -1;
    float strayedAt = -1.0f; // game time the second drone left the zone
    float treshold = 0.5f;   // of the straying drone's fish-eye pass
};

bool InDroneLevel() {
    const Hero* hero = Hero::Instance();
    return scenarios::ActiveBuildIndex() == droneLevel && hero != nullptr && hero->GameType() == Hero::GameTypes::FPVDrone;
}

FPVDrone* CurrentDrone() {
    const FPVDroneController* controller = FPVDroneController::Instance();
    return controller != nullptr ? controller->currentDrone.Get() : nullptr;
}

bool DroneReady() {
    const FPVDroneController* controller = FPVDroneController::Instance();
    return InDroneLevel() && controller != nullptr && controller->ControllerStates() == FPVDroneController::DroneControllerStates::Idle;
}

int BricksStanding() {
    const engine::GameObject* walls = engine::GameObject::Find("Walls");
    if (walls == nullptr) return 0;
    int standing = 0;
    for (const auto& wall : walls->children())
        for (const auto& brick : wall->children()) standing += brick->activeSelf() ? 1 : 0;
    return standing;
}

// The first start lands in level 1; the run moves the profile on to the drone level.
void GoToDroneLevel(DroneTrace& trace) {
    if (trace.levelRequested || scenarios::ActiveBuildIndex() != scenarios::firstLevelScene || Hero::Instance() == nullptr) return;
    if (MainValues* profile = MainValues::mv()) profile->level = droneLevel;
    trace.levelRequested = engine::SceneManager::LoadScene(droneLevel);
}

bool Done(DroneTrace& trace) {
    GoToDroneLevel(trace);
    if (!InDroneLevel()) return false;
    const FPVDroneController* controller = FPVDroneController::Instance();
    if (trace.bricksStanding < 0) trace.bricksStanding = BricksStanding();
    if (controller != nullptr && controller->dronesCount == 2 && trace.bricksAfterFirst < 0) trace.bricksAfterFirst = BricksStanding();
    const FPVDrone* drone = CurrentDrone();
    if (drone == nullptr || drone->droneState != DroneState::MovingOutOfZone) return false;
    const float now = engine::Time::time();
    if (trace.strayedAt < 0.0f) trace.strayedAt = now;
    if (const PostprocessingBehSingleCamera* pass = drone->PostprocessingBeh()) trace.treshold = pass->treshold;
    return now - trace.strayedAt >= noiseSeconds;
}

ScenarioResult Check(const DroneTrace& trace) {
    if (!InDroneLevel()) return {false, "the drone level was never shown"};
    if (trace.bricksAfterFirst < 0 || trace.bricksAfterFirst >= trace.bricksStanding)
        return {false, "the first drone brought down no wall: " + std::to_string(trace.bricksStanding) + " bricks before, " +
                           std::to_string(trace.bricksAfterFirst) + " after"};
    if (trace.strayedAt < 0.0f) return {false, "the second drone never left the zone"};
    if (!(trace.treshold < 0.5f)) return {false, "the noise did not grow as the drone left the zone"};
    if (GameManager::gameState() != GameManager::GameState::InGame) return {false, "the fight is not on"};
    return {true, "the first drone broke up a wall, the second climbed out of the zone into growing noise"};
}

} // namespace

// Boots, goes to the drone level, launches a drone straight into the wall ahead, then launches a
// second and pulls it up and away until it leaves the zone (with --screenshot, the noisy drone
// view is in the picture).
Scenario DroneFlightsScenario() {
    const auto trace = std::make_shared<DroneTrace>();
    Scenario scenario;
    scenario.name = "drone_flights";
    scenario.description = "goes to the drone level, flies a drone into the wall ahead, then climbs a second one out of the zone "
                           "until its picture fills with noise (with --screenshot, the drone view is in the picture)";
    scenario.prepare = [](const std::filesystem::path&) { ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Accept); };
    scenario.script = [](engine::ScriptedInput& input) {
        input.TapWhen(DroneReady, launchButton);
        input.TapWhen([] { return DroneReady() && FPVDroneController::Instance()->dronesCount == 2; }, launchButton);
        // Pull the nose up at once: the drag steers from the moment the launch hands over.
        input.Drag(0.0f, engine::Vector2(540.0f, 400.0f), engine::Vector2(540.0f, 1700.0f), 1.6f, 40);
    };
    scenario.done = [trace] { return Done(*trace); };
    scenario.maxSeconds = 40.0f;
    scenario.check = [trace](engine::World&, const std::filesystem::path&) { return Check(*trace); };
    return scenario;
}
