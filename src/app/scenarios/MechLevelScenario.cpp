#include "app/scenarios/GameScenarios.h"

#include <memory>
#include <string>

#include "app/scenarios/ScenarioSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/level/GameManager.h"
#include "game/core/services/ConsentAutoAnswer.h"
#include "game/ground/kit/EnemyMachinery.h"
#include "game/ground/enemies/Mech.h"

namespace {

constexpr int mechLevelScene = 9; // campaign level 9: a walking mech among the enemy tanks
constexpr int framesBeforeAlarm = 10;
constexpr float secondsAfterAlarm = 4.0f; // the first salvo (2 s after waking, 1 s long) is over
constexpr float aimedDegrees = 10.0f;

ScenarioResult Check() {
    const Mech* mech = nullptr;
    for (const auto& entry : GameManager::tanks()) {
        if (engine::GameObject* enemy = entry.Get(); enemy != nullptr && mech == nullptr) mech = enemy->GetComponent<Mech>();
    }
    if (mech == nullptr) return {false, "level 9 lists no mech"};
    if (!mech->alarm.isAlarm || mech->IsDead()) return {false, "the mech is not fighting"};
    const engine::Transform* body = mech->parts.bodyTop.Get();
    const engine::Transform* aim = mech->targetForShot.Get();
    if (body == nullptr || aim == nullptr) return {false, "the mech has no upper body or nothing to aim at"};
    const float off = EnemyAim::Angle(body->forward(), aim->position() - body->position());
    if (off > aimedDegrees) return {false, "the mech's upper body is " + std::to_string(off) + " degrees off its target"};
    if (mech->launcherFireId != 1) return {false, "the mech's first salvo has not come from its left launcher"};
    const WaypointCircuit* attack = mech->circuitAtack.Get();
    if (attack == nullptr || mech->mover.circuit.Get() != attack || mech->mover.progressDistance <= 0.0f || mech->mechSpeed() <= 0.0f)
        return {false, "the mech does not walk its attack circuit"};
    return {true, "the mech woke, walks its attack circuit, holds its upper body on the hero and fired its first salvo from the left launcher"};
}

} // namespace

// Boots, goes to campaign level 9 and raises the alarm: the mech walks its attack circuit, turns its
// upper body onto the hero and fires its first missile salvo (with --screenshot, the mech is in the picture).
Scenario MechLevelScenario() {
    const auto alarm = std::make_shared<scenarios::AlarmInLevel>(mechLevelScene, framesBeforeAlarm, secondsAfterAlarm);
    Scenario scenario;
    scenario.name = "mech_level";
    scenario.description = "goes to level 9 and raises the alarm: the mech walks its attack circuit, turns its upper body onto the "
                           "hero and fires its first missile salvo (with --screenshot, the mech is in the picture)";
    scenario.prepare = [](const std::filesystem::path&) { ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Accept); };
    scenario.done = [alarm] { return alarm->RaiseAndWait(); };
    scenario.maxSeconds = 40.0f;
    scenario.check = [](engine::World&, const std::filesystem::path&) { return Check(); };
    return scenario;
}
