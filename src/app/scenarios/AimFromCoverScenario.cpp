/*
 * Scripts a finger that aims at an enemy tank, then judges the view this leaves. One shared trace
 * ties the stages together: the script is given its aim state, and the done test reads that state
 * to count frames on target. The final check ignores the trace and inspects the live camera, HUD
 * and tanks instead, so it confirms the aim independently of the script.
 */
#include "app/scenarios/GameScenarios.h"

#include <cmath>
#include <memory>
#include <string>

#include "app/scenarios/ScenarioSupport.h"
#include "app/scenarios/ScriptedAim.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/level/GameManager.h"
#include "game/core/services/ConsentAutoAnswer.h"
#include "game/hero/camera/CameraController.h"
#include "game/screens/UIManager.h"

namespace {

constexpr int framesOnTarget = 20; // the camera holds still on the tower
constexpr float centreTolerance = 0.05f; // viewport units

struct AimTrace {
    std::shared_ptr<scenarios::AimState> aim = std::make_shared<scenarios::AimState>();
    int framesOnTarget = 0;
};

// Counts a frame only while the player is aiming and on target. The unqualified framesOnTarget is
// the limit of 20, the trace's member is the running count; a frame off target leaves that count
// unchanged.
bool HoldOnTarget(AimTrace& trace) {
    if (!scenarios::Aiming() || !scenarios::OnTarget(*trace.aim)) return false;
    return ++trace.framesOnTarget >= framesOnTarget;
}

// Tests run from the general to the particular, so the message names the first condition that
// fails, and later tests can rely on the pointers checked before them.
ScenarioResult Check() {
    const CameraController* rig = CameraController::Instance();
    const engine::Camera* camera = rig != nullptr ? rig->mainCamera.Get() : nullptr;
    const UIManager* hud = UIManager::Instance();
    if (camera == nullptr || hud == nullptr) return {false, "level 1 has no aiming camera or HUD"};
    if (rig->CameraState() != CameraController::CameraStates::aiming || rig->IsInCover()) return {false, "the tank is not out aiming"};
    if (std::abs(camera->fieldOfView - rig->fovIn) > 0.01f) return {false, "the camera is not zoomed in: " + std::to_string(camera->fieldOfView)};
    const engine::GameObject* scope = hud->scopeLayer.Get();
    const engine::CanvasGroup* group = scope != nullptr ? scope->GetComponent<engine::CanvasGroup>() : nullptr;
    // The layer's parents must be active too, and alpha may fall just short of 1 to allow for
    // rounding.
    if (group == nullptr || !scope->activeInHierarchy() || group->alpha < 0.999f) return {false, "the scope layer is not shown whole"};
    const engine::GameObject* hints = hud->helperLayer.Get();
    if (hints != nullptr && hints->activeSelf()) return {false, "the hint is still shown in the scope"};
    // An empty list and a tank without the named child both end in the same failure below.
    const engine::GameObject* enemy = GameManager::tanks().empty() ? nullptr : GameManager::tanks().front().Get();
    const engine::Transform* tower = enemy != nullptr ? enemy->transform()->Find("Tank tower") : nullptr;
    if (tower == nullptr) return {false, "no enemy tank with a tower is left"};
    const engine::Vector3 seen =
        camera->WorldToViewportPoint(tower->position() + engine::Vector3(0.0f, scenarios::aimAbovePoint, 0.0f));
    // Viewport coordinates run from 0 to 1 with the centre at 0.5, so x = 0.54 passes and x = 0.56
    // fails. A point behind the camera can also project to the centre, hence the test on z.
    if (std::abs(seen.x - 0.5f) > centreTolerance || std::abs(seen.y - 0.5f) > centreTolerance || seen.z <= 0.0f)
        return {false, "the aimed tower is not in the scope's centre: " + std::to_string(seen.x) + ", " + std::to_string(seen.y)};
    return {true, "the tank peeked out, the scope is up and its reticle holds on the first enemy's tower"};
}

} // namespace

// Boots into level 1 and aims as a player does: press to peek out of cover, drag onto the first
// enemy tank's tower, and hold the finger there (with --screenshot, the scope view is in the picture).
Scenario AimFromCoverScenario() {
    // Held by shared_ptr because the script and done callbacks run after this function has
    // returned and must see the same state.
    const auto trace = std::make_shared<AimTrace>();
    Scenario scenario;
    scenario.name = "aim_from_cover";
    scenario.description = "boots into level 1, peeks out of cover, drags the aim onto the first enemy tank's tower and holds it "
                           "there (with --screenshot, the scope view is in the picture)";
    scenario.prepare = [](const std::filesystem::path&) { ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Accept); };
    scenario.script = [trace](engine::ScriptedInput& input) { scenarios::ScriptAimedShot(input, trace->aim, false); };
    scenario.done = [trace] { return HoldOnTarget(*trace); };
    scenario.maxSeconds = 30.0f;
    scenario.check = [](engine::World&, const std::filesystem::path&) { return Check(); };
    return scenario;
}
