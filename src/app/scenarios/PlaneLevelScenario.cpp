#include "app/scenarios/GameScenarios.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "app/scenarios/ScenarioSupport.h"
#include "engine/core/Time.h"
#include "engine/data/ContentFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/airnaval/AirPlane.h"
#include "game/core/level/GameManager.h"
#include "game/core/profile/MainValues.h"
#include "game/core/profile/ProfileFile.h"
#include "game/core/services/ConsentAutoAnswer.h"
#include "game/core/services/GameSettings.h"
#include "game/hero/CrosshairDrag.h"
#include "game/hero/Hero.h"
#include "game/hero/LevelContainer.h"
#include "game/hero/PlaneController.h"
#include "game/hero/WaveGenerator.h"

namespace {

using State = GameManager::GameState;

constexpr int planeLevel = 12;
constexpr const char* shootButton = "Shoot Button"; // the level canvas's FIRE
constexpr int enemyPlanes = 8;             // the level's stream
constexpr int aimingFrames = 60 * 90;      // the finger follows the planes for at most this long
constexpr float fingerStepPixels = 60.0f;  // the most the finger moves in one frame

// The finger and what the run saw on its way.
struct PlaneRunTrace {
    engine::Vector2 finger = scenarios::screenCentre;
    std::int64_t lastMoveFrame = -1;
    bool levelShown = false;
    int killsAtPreWin = -1;
    int spawnedAtPreWin = -1;
    bool sawWin = false;
    int framesInWin = 0;
};

bool InPlaneLevel() { return scenarios::ActiveBuildIndex() == planeLevel && PlaneController::Instance() != nullptr; }

// The living enemy plane nearest the crosshair that the camera sees, in viewport units.
std::optional<engine::Vector2> TargetInView(const PlaneController& plane) {
    const engine::Camera* camera = plane.mainCamera.Get();
    const LevelContainer* level = LevelContainer::Instance();
    if (camera == nullptr || level == nullptr) return std::nullopt;
    std::optional<engine::Vector2> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const AirPlane* enemy : level->GetComponentsInChildren<AirPlane>()) {
        if (enemy->isDead) continue;
        const engine::Vector3 v = camera->WorldToViewportPoint(enemy->transform()->position());
        if (v.z <= 0.0f || v.x < CrosshairDrag::minViewport || v.x > CrosshairDrag::maxViewport || v.y < CrosshairDrag::minViewport ||
            v.y > CrosshairDrag::maxViewport) continue;
        const engine::Vector2 point(v.x, v.y);
        const float distance = (point - plane.drag.touchPositionLerp).sqrMagnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = point;
        }
    }
    return best;
}

// The finger's next place: a step of the drag that brings the crosshair onto the target.
engine::Vector2 FollowTarget(PlaneRunTrace& trace) {
    trace.lastMoveFrame = engine::Time::frameCount();
    const PlaneController* plane = PlaneController::Instance();
    if (plane == nullptr) return trace.finger;
    const std::optional<engine::Vector2> target = TargetInView(*plane);
    if (!target) return trace.finger;
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    engine::Vector2 step((target->x - plane->drag.touchPositionLerp.x) * width,
                         (target->y - plane->drag.touchPositionLerp.y) * height);
    if (step.magnitude() > fingerStepPixels) step = step.normalized() * fingerStepPixels;
    trace.finger.x = std::clamp(trace.finger.x + step.x, 0.0f, width);
    trace.finger.y = std::clamp(trace.finger.y + step.y, 0.0f, height);
    return trace.finger;
}

bool Observe(PlaneRunTrace& trace) {
    trace.levelShown = trace.levelShown || InPlaneLevel();
    const State state = GameManager::gameState();
    if (state == State::PreWin && trace.killsAtPreWin < 0) {
        const Hero* hero = Hero::Instance();
        const WaveGenerator* waves = WaveGenerator::Instance();
        trace.killsAtPreWin = hero != nullptr ? hero->KilledEnemys() : -1;
        trace.spawnedAtPreWin = waves != nullptr ? waves->spawnedCount : -1;
    }
    if (state == State::Win) {
        trace.sawWin = true;
        ++trace.framesInWin;
    }
    return trace.framesInWin >= 10;
}

ScenarioResult Check(const PlaneRunTrace& trace) {
    if (!trace.levelShown) return {false, "level 12's plane was never shown"};
    if (trace.killsAtPreWin < 0) return {false, "the plane level never reached PreWin"};
    if (trace.spawnedAtPreWin != enemyPlanes || trace.killsAtPreWin != enemyPlanes)
        return {false, "the level passed to PreWin after " + std::to_string(trace.spawnedAtPreWin) + " planes came and " +
                           std::to_string(trace.killsAtPreWin) + " were shot down, not all 8"};
    if (!trace.sawWin) return {false, "the plane level did not reach Win"};
    return {true, "level 12 flown: all 8 enemy planes came and were shot down by holding fire on them, then PreWin and Win"};
}

// A profile as a new game has it, standing at the plane level.
void PrepareProfileAtPlaneLevel() {
    const GameSettings::FileRead settings = GameSettings::Read(engine::ContentFolder::PathOf(GameSettings::contentFile));
    std::unique_ptr<MainValues> profile = ProfileFile::NewGame(0);
    profile->globalLevel = planeLevel;
    profile->level = planeLevel;
    (void)ProfileFile(settings.settings.SaveXorKey()).Write(*profile);
}

} // namespace

// A data folder with a profile at level 12 accepts the consent window and flies the plane level:
// a press on FIRE starts it, then the finger stays down and drags the crosshair onto the nearest enemy
// plane in view, so the guns fire at it. The level is won only once the whole stream of 8
// planes has come and been shot down.
Scenario PlaneLevelScenario() {
    const auto trace = std::make_shared<PlaneRunTrace>();
    Scenario scenario;
    scenario.name = "plane_level_win";
    scenario.description = "starts at level 12, presses FIRE to take off, holds the finger down dragging the crosshair onto the enemy planes, "
                           "and wins once all 8 planes of the stream came and were shot down";
    scenario.prepare = [](const std::filesystem::path&) {
        ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Accept);
        PrepareProfileAtPlaneLevel();
    };
    scenario.script = [trace](engine::ScriptedInput& input) {
        input.PressWhen([] { return InPlaneLevel() && GameManager::gameState() == State::Lobby; },
                        [] { return scenarios::ScreenPointOf(shootButton); });
        input.ReleaseWhen([] { return GameManager::gameState() == State::InGame; }, [] { return scenarios::ScreenPointOf(shootButton); });
        input.PressWhen([] { return InPlaneLevel() && GameManager::gameState() == State::InGame; },
                        [trace] { return trace->finger; });
        for (int frame = 0; frame < aimingFrames; ++frame)
            input.MoveWhen([trace] { return engine::Time::frameCount() != trace->lastMoveFrame; }, [trace] { return FollowTarget(*trace); });
    };
    scenario.done = [trace] { return Observe(*trace); };
    scenario.maxSeconds = 120.0f;
    scenario.check = [trace](engine::World&, const std::filesystem::path&) { return Check(*trace); };
    return scenario;
}
