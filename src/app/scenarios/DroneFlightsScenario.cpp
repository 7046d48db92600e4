#include "app/scenarios/GameScenarios.h"

#include <memory>
#include <string>

#include "app/scenarios/ScenarioSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "game/core/level/GameManager.h"
#include "game/core/services/ConsentAutoAnswer.h"
#include "game/hero/vehicles/FPVDrone.h"
#include "game/hero/vehicles/FPVDroneController.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/camera/PostprocessingBehSingleCamera.h"

namespace {

constexpr int droneLevel = 8;
constexpr const char* launchButton = "Shoot"; // the HUD's LAUNCH button
constexpr float noiseSeconds = 1.0f;          // the run ends this long into the second drone's noise
// The second drone's drag, bottom to top of the screen, in fractions of the screen.
const engine::Vector2 climbFrom{0.5f, 0.05f};
const engine::Vector2 climbTo{0.5f, 0.95f};
constexpr float climbSeconds = 0.8f;
constexpr int climbSteps = 24;

using DroneState = FPVDrone::State;

struct DroneTrace {
    bool prepared = false;
    int bricksStanding = -1; // before the first launch
    int bricksAfterFirst = -1;
    float strayedAt = -1.0f; // game time the second drone left the zone
    float treshold = 0.5f;   // of the straying drone's fish-eye pass
    float climbStartedAt = -1.0f;  // game time the second drone's drag began
    engine::Vector3 firstLastSeen; // where the first drone was in its last frame of flight
    engine::Vector3 secondLastSeen;
};

engine::Vector2 OnScreen(engine::Vector2 fraction) {
    return {fraction.x * static_cast<float>(engine::Screen::width()), fraction.y * static_cast<float>(engine::Screen::height())};
}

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

bool Done(DroneTrace& trace) {
    if (!InDroneLevel()) return false;
    const FPVDroneController* controller = FPVDroneController::Instance();
    if (trace.bricksStanding < 0) trace.bricksStanding = BricksStanding();
    if (controller != nullptr && controller->dronesCount == 2 && trace.bricksAfterFirst < 0) trace.bricksAfterFirst = BricksStanding();
    const FPVDrone* drone = CurrentDrone();
    if (drone != nullptr && controller->dronesCount == 1 && drone->droneState == DroneState::Moving)
        trace.firstLastSeen = drone->transform()->position();
    if (drone != nullptr && controller->dronesCount == 2 && drone->droneState != DroneState::Idle)
        trace.secondLastSeen = drone->transform()->position();
    if (drone == nullptr || drone->droneState != DroneState::MovingOutOfZone) return false;
    const float now = engine::Time::time();
    if (trace.strayedAt < 0.0f) trace.strayedAt = now;
    if (const PostprocessingBehSingleCamera* pass = drone->PostprocessingBeh()) trace.treshold = pass->treshold;
    return now - trace.strayedAt >= noiseSeconds;
}

std::string Point(engine::Vector3 p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

ScenarioResult Check(const DroneTrace& trace) {
    if (!trace.prepared) return {false, "the drone level profile could not be written"};
    if (!InDroneLevel()) return {false, "the drone level was never shown"};
    if (trace.bricksAfterFirst < 0 || trace.bricksAfterFirst >= trace.bricksStanding)
        return {false, "the first drone brought down no wall: " + std::to_string(trace.bricksStanding) + " bricks before, " +
                           std::to_string(trace.bricksAfterFirst) + " after; it was last seen at " + Point(trace.firstLastSeen)};
    if (trace.strayedAt < 0.0f)
        return {false, "the second drone never left the zone; it was last seen at " + Point(trace.secondLastSeen)};
    if (!(trace.treshold < 0.5f)) return {false, "the noise did not grow as the drone left the zone"};
    if (GameManager::gameState() != GameManager::GameState::InGame) return {false, "the fight is not on"};
    return {true, "the first drone broke up a wall, the second climbed out of the zone into growing noise"};
}

} // namespace

// Boots into the drone level, launches a drone straight into the wall ahead, then launches a
// second and pulls it up and away until it leaves the zone (with --screenshot, the noisy drone
// view is in the picture).
Scenario DroneFlightsScenario() {
    const auto trace = std::make_shared<DroneTrace>();
    Scenario scenario;
    scenario.name = "drone_flights";
    scenario.description = "starts the drone level from a prepared profile, flies a drone into the wall ahead, then climbs a second one out of the zone "
                           "until its picture fills with noise (with --screenshot, the drone view is in the picture)";
    scenario.prepare = [trace](const std::filesystem::path&) {
        ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Accept);
        trace->prepared = scenarios::WriteProfileAtLevel(droneLevel);
    };
    scenario.script = [trace](engine::ScriptedInput& input) {
        scenarios::TapOn(input, DroneReady, launchButton);
        scenarios::TapOn(input, [] { return DroneReady() && FPVDroneController::Instance()->dronesCount == 2; }, launchButton);
        // Once the second drone takes steering, a long drag up the screen pulls its nose up over
        // the walls and on up out of the zone.
        input.PressWhen(
            [trace] {
                const FPVDrone* drone = CurrentDrone();
                if (drone == nullptr || !drone->isInit || FPVDroneController::Instance()->dronesCount != 2) return false;
                trace->climbStartedAt = engine::Time::time();
                return true;
            },
            [] { return OnScreen(climbFrom); });
        for (int step = 1; step <= climbSteps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(climbSteps);
            const engine::Vector2 at = climbFrom + (climbTo - climbFrom) * t;
            input.MoveWhen([trace, t] { return engine::Time::time() - trace->climbStartedAt >= t * climbSeconds; }, [at] { return OnScreen(at); });
        }
        input.ReleaseWhen([trace] { return engine::Time::time() - trace->climbStartedAt >= climbSeconds; }, [] { return OnScreen(climbTo); });
    };
    scenario.done = [trace] { return Done(*trace); };
    scenario.maxSeconds = 40.0f;
    scenario.check = [trace](engine::World&, const std::filesystem::path&) { return Check(*trace); };
    return scenario;
}
