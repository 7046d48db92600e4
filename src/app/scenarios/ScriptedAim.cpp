#include "app/scenarios/ScriptedAim.h"

#include <cmath>
#include <optional>
#include <utility>

#include "app/scenarios/ScenarioSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "game/core/level/GameManager.h"
#include "game/hero/camera/CameraController.h"
#include "game/hero/vehicles/Hero.h"

namespace scenarios {

namespace {

using State = GameManager::GameState;
using CameraStates = CameraController::CameraStates;

// Where the finger comes down: on the level's shoot button, wherever it is in this run.
engine::Vector2 ShootButton() { return ScreenPointOf(shootButtonName); }

} // namespace

bool ReadyToPeek() {
    const CameraController* rig = CameraController::Instance();
    const State state = GameManager::gameState();
    // In the lobby only once the level canvas is up, as a player sees it.
    // No finger is down yet: a player lifts the last tap's finger before pressing again.
    return ActiveBuildIndex() == firstLevelScene && (FirstLevelLobbyShown() || state == State::InGame) && rig != nullptr &&
           !CameraController::IsFingerDown() &&
           rig->CameraState() == CameraStates::idle && !rig->IsReloading() && Hero::Instance() != nullptr &&
           !GameManager::tanks().empty();
}

bool Aiming() {
    const CameraController* rig = CameraController::Instance();
    return rig != nullptr && rig->CameraState() == CameraStates::aiming;
}

engine::Vector2 AimAtFirstEnemy(AimState& aim) {
    const engine::GameObject* enemy = GameManager::tanks().empty() ? nullptr : GameManager::tanks().front().Get();
    const engine::Transform* tower = enemy != nullptr ? enemy->transform()->Find("Tank tower") : nullptr;
    if (tower == nullptr) return ShootButton();
    return AimAt(aim, tower->position() + engine::Vector3(0.0f, aimAbovePoint, 0.0f));
}

engine::Vector2 AimAt(AimState& aim, engine::Vector3 point) {
    return TankDragTo(ShootButton(), point, aim.aimed);
}

bool OnTarget(const AimState& aim) {
    const std::optional<float> off = DegreesOffAim(aim.aimed);
    return off && *off < aimSettledDegrees;
}

void ScriptAimedShot(engine::ScriptedInput& input, const std::shared_ptr<AimState>& aim, bool fire, std::function<bool()> holdUntil) {
    input.PressWhen(&ReadyToPeek, &ShootButton).MoveWhen(&Aiming, [aim] { return AimAtFirstEnemy(*aim); });
    if (!fire) return;
    // An enemy tank may drive on while the finger waits: once the wait is over the drag follows
    // it again before the release.
    if (holdUntil) input.MoveWhen(std::move(holdUntil), [aim] { return AimAtFirstEnemy(*aim); });
    input.ReleaseWhen([aim] { return OnTarget(*aim); }, [aim] { return AimAtFirstEnemy(*aim); });
}

} // namespace scenarios
