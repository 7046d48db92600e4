/*
 * Checks that the fixed defences of one campaign level react to an alarm by rising, turning and
 * engaging. A shared alarm helper reaches the level, raises the alarm and waits, and its answer
 * decides when the scenario is done. The check then reads the live enemies from the game manager's
 * list and compares where their turning parts face with where their targets stand. The first
 * mismatch ends the check with a message naming the state or angle found.
 */
#include "app/scenarios/GameScenarios.h"

#include <memory>
#include <string>
#include <vector>

#include "app/scenarios/ScenarioSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/level/GameManager.h"
#include "game/core/services/ConsentAutoAnswer.h"
#include "game/ground/kit/EnemyMachinery.h"
#include "game/ground/enemies/Turret.h"
#include "game/ground/enemies/Zenitka.h"

namespace {

constexpr int defencesLevelScene = 6; // campaign level 6: two turrets and an anti-aircraft gun
constexpr int framesBeforeAlarm = 10;
constexpr float secondsAfterAlarm = 4.0f; // risen (delay and rise under 2 s), turned and firing
constexpr float aimedDegrees = 3.0f;

// The horizontal angle between `facing` and the way from `from` to `to`.
float FlatAngle(engine::Vector3 facing, engine::Vector3 from, engine::Vector3 to) {
    // Both vectors lose their height, so a target above or below adds no error. Facing (0, 0, 1)
    // from (0, 2, 0) to (5, 0, 5) gives the way (5, -2, 5), flattened to (5, 0, 5), which is 45
    // degrees off.
    facing.y = 0.0f;
    engine::Vector3 way = to - from;
    way.y = 0.0f;
    return EnemyAim::Angle(facing, way);
}

ScenarioResult Check() {
    std::vector<Turret*> turrets;
    std::vector<Zenitka*> guns;
    for (const auto& entry : GameManager::tanks()) {
        // An entry may no longer lead to an object, so each one is resolved and tested before its
        // components are read.
        if (engine::GameObject* enemy = entry.Get()) {
            if (auto* turret = enemy->GetComponent<Turret>()) turrets.push_back(turret);
            if (auto* gun = enemy->GetComponent<Zenitka>()) guns.push_back(gun);
        }
    }
    // The exact counts also guard the code below: guns.front() needs a non-empty list, and without
    // turrets the loop would pass having checked nothing.
    if (turrets.size() != 2 || guns.size() != 1)
        return {false, "level 6 lists " + std::to_string(turrets.size()) + " turrets and " + std::to_string(guns.size()) + " guns, not 2 and 1"};
    for (const Turret* turret : turrets) {
        const std::string name = turret->gameObject()->name();
        // Firing is accepted beside Action because the check can fall in the middle of a shot.
        if (turret->turretState != Turret::TurretStates::Action && turret->turretState != Turret::TurretStates::Firing)
            return {false, name + " has not risen: state " + std::to_string(static_cast<int>(turret->turretState))};
        const engine::Transform* column = turret->parts.column.Get();
        const engine::Transform* aim = turret->targetForShot.Get();
        if (column == nullptr || aim == nullptr) return {false, name + " has no column or nothing to aim at"};
        // The column's aiming side is its negative right axis, unlike the gun's tower below, which
        // is measured along forward. Using the wrong axis would put an aimed turret 90 degrees
        // off.
        const float off = FlatAngle(-column->right(), column->position(), aim->position());
        if (off > aimedDegrees) return {false, name + "'s column is " + std::to_string(off) + " degrees off its target"};
    }
    const Zenitka* gun = guns.front();
    if (gun->zenitkaState != Zenitka::ZenitkaStates::Action && gun->zenitkaState != Zenitka::ZenitkaStates::Firing)
        return {false, "the gun is not fighting: state " + std::to_string(static_cast<int>(gun->zenitkaState))};
    const engine::Transform* tower = gun->towerY.Get();
    const engine::Transform* aim = gun->targetForShot.Get();
    if (tower == nullptr || aim == nullptr) return {false, "the gun has no upper part or nothing to aim at"};
    const float off = FlatAngle(tower->forward(), tower->position(), aim->position());
    if (off > aimedDegrees) return {false, "the gun's upper part is " + std::to_string(off) + " degrees off its target"};
    return {true, "both turrets rose and hold their columns on the hero, the anti-aircraft gun turned onto it"};
}

} // namespace

// Boots, goes to campaign level 6 and raises the alarm: its turrets rise and turn onto the hero
// and its anti-aircraft gun stops sweeping and turns onto it (with --screenshot, the raised
// turrets and the gun are in the picture).
Scenario StaticDefencesScenario() {
    // Held by shared pointer because the done callback outlives this function and must keep the
    // same alarm progress from call to call.
    const auto alarm = std::make_shared<scenarios::AlarmInLevel>(defencesLevelScene, framesBeforeAlarm, secondsAfterAlarm);
    Scenario scenario;
    scenario.name = "static_defences";
    scenario.description = "goes to level 6 and raises the alarm: its two turrets rise and turn their columns onto the hero and its "
                           "anti-aircraft gun turns onto it (with --screenshot, they are in the picture)";
    scenario.prepare = [](const std::filesystem::path&) { ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Accept); };
    scenario.done = [alarm] { return alarm->RaiseAndWait(); };
    scenario.maxSeconds = 40.0f;
    scenario.check = [](engine::World&, const std::filesystem::path&) { return Check(); };
    return scenario;
}
