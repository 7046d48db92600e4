/*
 * Carries a fought level to its win. An enemy check that finds the level empty sets PreWin, starts
 * a time-scale sequence on the tween engine and fades the music; the sequence's closing callback
 * then sets Win. The immediate win passes through the same two states in a single call, without
 * the sequence. Nothing is kept in the object: the state and the registries belong to GameManager,
 * and the two events come from world-local storage.
 */
#include "game/core/level/LevelFlow.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/core/WorldLocal.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/IAimingCamera.h"
#include "game/core/level/IContinueShoot.h"
#include "game/core/level/IEnemyWave.h"
#include "game/core/level/ILevelHero.h"
#include "game/core/level/ILevelHud.h"
#include "game/core/level/IRobotHealth.h"
#include "game/core/level/LevelEvents.h"

namespace {

using State = GameManager::GameState;

// Both accessors below fetch this same pair through WorldLocal, so subscriptions belong to the
// engine's world and not to a LevelFlow object.
struct FlowEvents {
    engine::Event<LevelFlow> enemyCountChanged;
    engine::Event<LevelFlow> winPauseStarted;
};

// A last robot whose health is gone is still listed while it plays its death.
bool RobotHoldsLevel() {
    // Two or more living entries hold the level whatever their health; health decides just for a
    // single one.
    const int living = GameManager::LivingCount(GameManager::robot());
    if (living == 0) return false;
    if (living > 1) return true;
    for (const auto& entry : GameManager::robot()) {
        engine::GameObject* object = entry.Get();
        // The registry can still list entries whose object is gone, so the walk passes over them
        // and decides on the first object it finds. A robot without IRobotHealth does not hold the
        // level.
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
        // One object may carry several IContinueShoot components, and all of them are told.
        for (IContinueShoot* enemy : object->GetComponents<IContinueShoot>()) enemy->ContinueShoot();
    }
}

} // namespace

engine::Event<LevelFlow>& LevelFlow::EnemyCountChanged() { return engine::WorldLocal<FlowEvents>().enemyCountChanged; }

engine::Event<LevelFlow>& LevelFlow::WinPauseStarted() { return engine::WorldLocal<FlowEvents>().winPauseStarted; }

// A wave can hold the level while the registries are empty, so the win does not start between two
// waves. Robots need their own test because a plain count would include the one that is dying.
bool LevelFlow::AnyEnemyLeft() {
    return GameManager::LivingCount(GameManager::tanks()) > 0 || GameManager::LivingCount(GameManager::soldiers()) > 0 ||
           GameManager::LivingCount(GameManager::airEnemies()) > 0 || GameManager::LivingCount(GameManager::jeeps()) > 0 || RobotHoldsLevel() ||
           IEnemyWave::AnyHoldsLevel();
}

void LevelFlow::CheckLeftEnemys(GameManager& manager) {
    const State state = GameManager::gameState();
    // This test makes the win pause start once: the step to PreWin below leaves both accepted
    // states, so a later check returns here and can't start a second sequence.
    if (state != State::InGame && state != State::SlowMo) return;
    EnemyCountChanged().Invoke();
    if (AnyEnemyLeft()) return;
    // Set before the event is raised, so its handlers already see PreWin and a check called from
    // one of them returns at once.
    GameManager::SetGameState(State::PreWin);
    WinPauseStarted().Invoke();
    if (ILevelHero::IsTankLevel()) ZoomOutForWin(true);
    StartWinPause();
    manager.music().FadeOut();
}

// The other hero modes keep their own view at the win; the immediate win sets the zoom at once.
void LevelFlow::ZoomOutForWin(bool tweened) {
    engine::Camera* camera = IAimingCamera::CurrentMainCamera();
    if (camera == nullptr) return;
    if (!tweened) {
        camera->fieldOfView = GameManager::winFieldOfView;
        return;
    }
    // The tween runs on after this call, so its functions hold a Ref and not the raw pointer. With
    // the camera gone, the getter answers the end value and the setter does nothing.
    const engine::Ref<engine::Camera> target(camera);
    engine::Tweens::To([target] { return target ? target->fieldOfView : GameManager::winFieldOfView; },
                       [target](float fov) {
                           if (engine::Camera* c = target.Get()) c->fieldOfView = fov;
                       },
                       GameManager::winFieldOfView, winZoomSeconds)
        .SetTarget(camera);
}

// One sequence on the game clock, so the slow motion it causes stretches its own durations.
void LevelFlow::StartWinPause() {
    // The scale is read from the engine when the tweens ask for it, and the setter goes through
    // SetTimeScale so the physics step follows throughout the slow motion.
    const auto timeScale = [] { return engine::Time::timeScale(); };
    const auto applyTimeScale = [](float scale) { SetTimeScale(scale); };
    engine::Tweens::Sequence()
        .Append(engine::Tweens::To(timeScale, applyTimeScale, slowestTimeScale, slowDownSeconds).SetEase(engine::Ease::OutQuad))
        .Append(engine::Tweens::To(timeScale, applyTimeScale, 1.0f, speedUpSeconds).SetEase(engine::Ease::OutQuad))
        .AppendInterval(winHoldSeconds)
        .AppendCallback(&FinishWinPause);
}

// Normal speed comes back before the state changes, so whatever reacts to Win runs at scale 1 and
// not at a remainder of the tween.
void LevelFlow::FinishWinPause() {
    SetTimeScale(1.0f);
    GameManager::SetGameState(State::Win);
}

// Does not look at the current state or at the enemies. WinPauseStarted is not raised on this
// path, so the HUD is hidden by a direct call, and the pending finish is cleared so the next
// launch does not send it.
void LevelFlow::NextLevel(GameManager& manager) {
    GameManager::SetGameState(State::PreWin);
    if (ILevelHud* hud = ILevelHud::Current()) hud->HideAll();
    ZoomOutForWin(false);
    manager.music().FadeOut();
    LevelEvents::ClearPendingFinish();
    SetTimeScale(1.0f);
    GameManager::SetGameState(State::Win);
}

// Changes the state alone: HUD, zoom, music, time scale and pending finish stay as they are.
void LevelFlow::DebugWin() { GameManager::SetGameState(State::Win); }

void LevelFlow::FirstPlayerShootContinue() {
    // Each kind answers once per registry it is listed in, in this order of registries.
    for (const GameManager::Registry* registry : {&GameManager::tanks(), &GameManager::soldiers(), &GameManager::jeeps(),
                                                  &GameManager::airEnemies(), &GameManager::robot()}) {
        ContinueEach(*registry);
    }
}

// Scaling the step keeps the number of physics steps per real second constant. At scale 0.2 game
// time runs at a fifth of its speed and a step covers a fifth of physicsStepSeconds, so motion
// stays smooth in slow motion.
void LevelFlow::SetTimeScale(float scale) {
    engine::Time::SetTimeScale(scale);
    engine::Time::SetFixedDeltaTime(GameManager::physicsStepSeconds * scale);
}
