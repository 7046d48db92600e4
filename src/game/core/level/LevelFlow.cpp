#include "game/core/level/LevelFlow.h"

#include <algorithm>
#include <vector>

#include "engine/base/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/IContinueShoot.h"
#include "game/core/level/IRobotHealth.h"
#include "game/core/level/LevelEvents.h"
#include "game/hero/CameraController.h"
#include "game/screens/UIManager.h"

namespace {

using State = GameManager::GameState;

int CountLiving(const GameManager::Registry& registry) {
    return static_cast<int>(std::count_if(registry.begin(), registry.end(), [](const auto& entry) { return entry.Get() != nullptr; }));
}

// A last robot whose health is gone is still listed while it plays its death.
bool RobotHoldsLevel() {
    const int living = CountLiving(GameManager::robot);
    if (living == 0) return false;
    if (living > 1) return true;
    for (const auto& entry : GameManager::robot) {
        engine::GameObject* object = entry.Get();
        if (object == nullptr) continue;
        const IRobotHealth* health = object->GetComponent<IRobotHealth>();
        return health != nullptr && health->Health() > 0.0f;
    }
    return false;
}

void ContinueEach(const GameManager::Registry& registry) {
    // A continue may make an enemy change its registry: walk a copy.
    const GameManager::Registry entries = registry;
    for (const auto& entry : entries) {
        engine::GameObject* object = entry.Get();
        if (object == nullptr) continue;
        for (IContinueShoot* enemy : object->GetComponents<IContinueShoot>()) enemy->ContinueShoot();
    }
}

} // namespace

bool LevelFlow::AnyEnemyLeft() {
    return CountLiving(GameManager::tanks) > 0 || CountLiving(GameManager::soldiers) > 0 || CountLiving(GameManager::airEnemies) > 0 ||
           CountLiving(GameManager::jeeps) > 0 || RobotHoldsLevel();
}

void LevelFlow::CheckLeftEnemys(GameManager& manager) {
    if (GameManager::gameState != State::InGame && GameManager::gameState != State::SlowMo) return;
    if (UIManager* hud = UIManager::Instance()) hud->UpdateLeftTanksText();
    if (AnyEnemyLeft()) return;
    GameManager::gameState = State::PreWin;
    if (UIManager* hud = UIManager::Instance()) hud->HideForSlowMo();
    ZoomOutForWin(true);
    StartWinPause();
    manager.isMusicFade = true;
}

// Only the tank mode has the aiming camera; the other hero modes keep their own view.
void LevelFlow::ZoomOutForWin(bool tweened) {
    CameraController* aiming = CameraController::Instance();
    engine::Camera* camera = aiming != nullptr ? aiming->mainCamera.Get() : nullptr;
    if (camera == nullptr) return;
    if (!tweened) {
        camera->fieldOfView = GameManager::winFieldOfView;
        return;
    }
    const engine::Ref<engine::Camera> target(camera);
    engine::Tweens::To([target] { return target ? target->fieldOfView : GameManager::winFieldOfView; },
                       [target](float fov) {
                           if (engine::Camera* c = target.Get()) c->fieldOfView = fov;
                       },
                       GameManager::winFieldOfView, winZoomSeconds)
        .SetTarget(camera);
    aiming->MoveToCoverSlowMo();
}

// One sequence on the game clock, so the slow motion it causes stretches its own durations.
void LevelFlow::StartWinPause() {
    const auto timeScale = [] { return engine::Time::timeScale(); };
    const auto applyTimeScale = [](float scale) { SetTimeScale(scale); };
    engine::Tweens::Sequence()
        .Append(engine::Tweens::To(timeScale, applyTimeScale, slowestTimeScale, slowDownSeconds).SetEase(engine::Ease::OutQuad))
        .Append(engine::Tweens::To(timeScale, applyTimeScale, 1.0f, speedUpSeconds).SetEase(engine::Ease::OutQuad))
        .AppendInterval(winHoldSeconds)
        .AppendCallback(&FinishWinPause);
}

void LevelFlow::FinishWinPause() {
    SetTimeScale(1.0f);
    GameManager::gameState = State::Win;
    ShowGameState();
}

void LevelFlow::NextLevel(GameManager& manager) {
    GameManager::gameState = State::PreWin;
    if (UIManager* hud = UIManager::Instance()) hud->HideAll();
    ZoomOutForWin(false);
    manager.isMusicFade = true;
    engine::PlayerPrefs::SetInt(LevelEvents::pendingFinishKey, 0);
    SetTimeScale(1.0f);
    GameManager::gameState = State::Win;
    ShowGameState();
}

void LevelFlow::DebugWin() {
    GameManager::gameState = State::Win;
    ShowGameState();
}

void LevelFlow::FirstPlayerShootContinue() {
    // Each kind answers once per registry it is listed in, in this order of registries.
    for (const GameManager::Registry* registry :
         {&GameManager::tanks, &GameManager::soldiers, &GameManager::jeeps, &GameManager::airEnemies, &GameManager::robot}) {
        ContinueEach(*registry);
    }
}

void LevelFlow::SetTimeScale(float scale) {
    engine::Time::SetTimeScale(scale);
    engine::Time::SetFixedDeltaTime(GameManager::physicsStepSeconds * scale);
}

void LevelFlow::ShowGameState() {
    if (UIManager* hud = UIManager::Instance()) hud->UpdateUIForGameState();
}
