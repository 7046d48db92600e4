#include "app/scenarios/ScriptedPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "app/scenarios/ScenarioSupport.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/core/level/GameLayers.h"
#include "game/airnaval/AirPlane.h"
#include "game/core/level/GameManager.h"
#include "game/hero/camera/CameraController.h"
#include "game/hero/vehicles/CrosshairDrag.h"
#include "game/hero/vehicles/FPVDrone.h"
#include "game/hero/vehicles/FPVDroneController.h"
#include "game/hero/vehicles/HelicopterController.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/shots/HeroBullet.h"
#include "game/hero/contracts/IEnemyTank.h"
#include "game/hero/level/LevelContainer.h"
#include "game/hero/vehicles/PlaneController.h"
#include "game/screens/UIManager.h"

namespace scenarios {

namespace {

using State = GameManager::GameState;
using CameraStates = CameraController::CameraStates;
using engine::Vector2;
using engine::Vector3;

constexpr float closeEnoughDegrees = 0.5f; // ... or near enough after a while on a target that moves
constexpr float settleSeconds = 1.0f;
constexpr float recoilDegrees = 0.3f;
constexpr float againAfterSeconds = 0.2f; // after a shot, the finger comes down again
constexpr float landedMarginSeconds = 0.1f; // a shell's flight, and this, before the next shot
constexpr float crosshairGain = 0.5f;      // the share of the crosshair's way to the target one frame's drag covers
constexpr float fingerStepPixels = 60.0f;  // the most the finger moves in one frame
constexpr float droneGain = 0.4f;
constexpr float edgeShare = 0.05f;         // the finger is lifted this near the screen's edge and comes down again

float Width() { return static_cast<float>(engine::Screen::width()); }
float Height() { return static_cast<float>(engine::Screen::height()); }
Vector2 Centre() { return {Width() * 0.5f, Height() * 0.5f}; }

bool NearTheEdge(Vector2 at) {
    return at.x < Width() * edgeShare || at.x > Width() * (1.0f - edgeShare) || at.y < Height() * edgeShare ||
           at.y > Height() * (1.0f - edgeShare);
}

Vector2 Clamped(Vector2 step, float most) { return step.magnitude() > most ? step.normalized() * most : step; }

// The hero's shots sweep every layer but those two.
constexpr int shotMask = ~((1 << GameLayers::ForNotBULLET) | (1 << GameLayers::BrknParts));

// Nothing stands between `from` and the enemy's `point`: the first thing a shot (or a ball of
// `radius`) meets on the way is the enemy itself.
bool InSight(Vector3 from, Vector3 point, const engine::GameObject& enemy, float radius = 0.0f) {
    const Vector3 way = point - from;
    const float distance = way.magnitude();
    if (distance < 0.001f) return true;
    const std::optional<engine::RaycastHit> hit =
        radius > 0.0f ? engine::Physics::SphereCast(from, radius, way / distance, distance + 2.0f, shotMask)
                      : engine::Physics::Raycast(from, way / distance, distance + 2.0f, shotMask);
    const engine::Collider* collider = hit ? hit->collider.Get() : nullptr;
    return collider != nullptr && collider->transform()->IsChildOf(enemy.transform());
}

bool RateUsOpen() {
    const UIManager* hud = UIManager::Instance();
    return hud != nullptr && hud->rateUs && hud->rateUs->activeInHierarchy();
}

} // namespace

std::vector<engine::GameObject*> LivingEnemies() {
    std::vector<engine::GameObject*> living;
    for (const GameManager::Registry* registry :
         {&GameManager::tanks(), &GameManager::soldiers(), &GameManager::robot(), &GameManager::jeeps(), &GameManager::airEnemies()}) {
        for (const auto& entry : *registry) {
            if (engine::GameObject* enemy = entry.Get(); enemy != nullptr && enemy->activeInHierarchy()) living.push_back(enemy);
        }
    }
    // The plane level's enemy planes are never listed (they only leave the list when they die).
    if (const LevelContainer* level = LevelContainer::Instance()) {
        for (AirPlane* plane : level->GetComponentsInChildren<AirPlane>()) {
            if (plane->IsAlive() && std::find(living.begin(), living.end(), plane->gameObject()) == living.end())
                living.push_back(plane->gameObject());
        }
    }
    return living;
}

Vector3 TargetPointOf(const engine::GameObject& enemy) {
    if (const engine::Transform* tower = enemy.transform()->Find("Tank tower")) return tower->position();
    std::optional<engine::Bounds> body;
    for (const engine::Collider* collider : enemy.GetComponentsInChildren<engine::Collider>()) {
        if (collider->isTrigger() || !collider->enabled()) continue;
        if (body) body->Encapsulate(collider->bounds());
        else body = collider->bounds();
    }
    return body ? body->center : enemy.transform()->position() + Vector3(0.0f, 0.5f, 0.0f);
}

void ScriptedPlayer::Play(engine::ScriptedInput& input, const std::shared_ptr<ScriptedPlayer>& player) {
    input.PlayWhile([player](std::vector<engine::PointerEvent>& events) { return player->Frame(events); });
}

void ScriptedPlayer::Press(std::vector<engine::PointerEvent>& events, Vector2 at) {
    events.push_back({0, engine::PointerAction::Down, at});
    fingerDown_ = true;
    pressFrame_ = engine::Time::frameCount();
    finger_ = at;
    pressedAt_ = at;
}

void ScriptedPlayer::Tap(std::vector<engine::PointerEvent>& events, Vector2 at) {
    Press(events, at);
    tapping_ = true;
}

void ScriptedPlayer::MoveTo(std::vector<engine::PointerEvent>& events, Vector2 at) {
    events.push_back({0, engine::PointerAction::Move, at});
    finger_ = at;
}

void ScriptedPlayer::Lift(std::vector<engine::PointerEvent>& events) {
    events.push_back({0, engine::PointerAction::Up, finger_});
    fingerDown_ = false;
}

void ScriptedPlayer::NoteAim() {
    if (firstAimAt_ < 0.0f) firstAimAt_ = engine::Time::time();
    aimFrame_ = engine::Time::frameCount();
}

bool ScriptedPlayer::Aiming() const {
    if (engine::Time::frameCount() - aimFrame_ > 1) return false; // this frame or, seen after it, the last
    const CameraController* rig = CameraController::Instance();
    const Hero* hero = Hero::Instance();
    if (hero == nullptr || hero->GameType() != Hero::GameTypes::Tank) return true;
    return rig != nullptr && rig->CameraState() == CameraStates::aiming && target_.Get() != nullptr;
}

bool ScriptedPlayer::Frame(std::vector<engine::PointerEvent>& events) {
    const State state = GameManager::gameState();
    if (state == State::Win || state == State::Lose) {
        if (fingerDown_) Lift(events);
        return false;
    }
    const Hero* hero = Hero::Instance();
    if (hero == nullptr) return true;
    // A finger is down for a frame at least before it moves or lifts, as on a real screen.
    if (fingerDown_ && pressFrame_ == engine::Time::frameCount()) return true;
    if (tapping_) {
        Lift(events);
        tapping_ = false;
        return true;
    }
    // The rate-us window asks at some level starts: later.
    if (RateUsOpen()) {
        if (fingerDown_) Lift(events);
        else Tap(events, ScreenPointOf("Rate Later"));
        return true;
    }
    switch (hero->GameType()) {
    case Hero::GameTypes::Tank: PlayTank(events); break;
    case Hero::GameTypes::Helicopter:
        if (HelicopterController* helicopter = HelicopterController::Instance(); helicopter != nullptr && helicopter->lookPointInit)
            PlayCrosshair(events, helicopter->drag, helicopter->mainCamera.Get());
        break;
    case Hero::GameTypes::Plane:
        if (PlaneController* plane = PlaneController::Instance()) PlayCrosshair(events, plane->drag, plane->mainCamera.Get());
        break;
    case Hero::GameTypes::FPVDrone: PlayDrone(events); break;
    }
    return true;
}

// Tank levels

Vector2 TankDragTo(Vector2 pressedAt, Vector3 point, engine::Quaternion& aimed) {
    const CameraController* rig = CameraController::Instance();
    const engine::GameObject* op = rig != nullptr ? rig->operatorObj.Get() : nullptr;
    if (op == nullptr || rig->cameraSpeed == 0.0f) return pressedAt;
    // The operator turns in its parent's frame: a rig that stands turned in the level aims alike.
    Vector3 to = point - op->transform()->position();
    if (const engine::Transform* parent = op->transform()->parent()) to = parent->InverseTransformDirection(to);
    const float yaw = std::atan2(to.x, to.z) * engine::Mathf::Rad2Deg;
    const float pitch = std::atan2(-to.y, std::sqrt(to.x * to.x + to.z * to.z)) * engine::Mathf::Rad2Deg;
    aimed = engine::Quaternion::Euler(pitch, yaw, 0.0f);
    const float yawDrag = (yaw - CameraController::WrapAngle(rig->cameraStartRot.y)) / rig->cameraSpeed;
    const float pitchDrag = (pitch - CameraController::WrapAngle(rig->cameraStartRot.x)) / rig->cameraSpeed;
    return pressedAt + Vector2(yawDrag * Width(), -pitchDrag * Height());
}

std::optional<float> DegreesOffAim(const engine::Quaternion& aimed) {
    const CameraController* rig = CameraController::Instance();
    const engine::GameObject* op = rig != nullptr ? rig->operatorObj.Get() : nullptr;
    if (op == nullptr) return std::nullopt;
    return engine::Quaternion::Angle(op->transform()->localRotation(), aimed);
}

bool ScriptedPlayer::OnTarget() const {
    const CameraController* rig = CameraController::Instance();
    const std::optional<float> off = DegreesOffAim(aimed_);
    if (!off || rig->CameraState() != CameraStates::aiming || target_.Get() == nullptr) return false;
    const engine::GameObject* op = rig->operatorObj.Get();
    const bool waitedLong = engine::Time::time() - outSince_ >= settleSeconds;
    if (!(*off < aimSettledDegrees || (waitedLong && *off < closeEnoughDegrees))) return false;
    // The last shot's recoil is over: the camera looks where the operator does.
    const engine::Camera* camera = rig->mainCamera.Get();
    return waitedLong || camera == nullptr || Vector3::Angle(camera->transform()->forward(), op->transform()->forward()) < recoilDegrees;
}

// The enemy to aim at next: one in sight before one behind cover, a boss after the others (so
// fewer guns fire back while it takes its many hits), and the nearest to where the operator looks.
namespace {

engine::GameObject* ChooseTankTarget(const CameraController& rig) {
    const engine::GameObject* op = rig.operatorObj.Get();
    if (op == nullptr) return nullptr;
    const Vector3 from = op->transform()->position();
    const Vector3 looking = op->transform()->forward();
    engine::GameObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (engine::GameObject* enemy : LivingEnemies()) {
        const Vector3 point = TargetPointOf(*enemy);
        const float angle = Vector3::Angle(looking, point - from);
        const IEnemyTank* tank = enemy->GetComponent<IEnemyTank>();
        const float score = angle + (InSight(from, point, *enemy) ? 0.0f : 1000.0f) + (tank != nullptr && tank->IsBoss() ? 500.0f : 0.0f);
        if (score < bestScore) {
            bestScore = score;
            best = enemy;
        }
    }
    return best;
}

// How long the hero's next shell takes to `point`; 0 for a beam or without a weapon.
float ShellFlightSeconds(Vector3 point) {
    const Hero* hero = Hero::Instance();
    const CameraController* rig = CameraController::Instance();
    const WeaponTemplates::Weapon* weapon = hero != nullptr ? (hero->CheckSpecialShoot() ? hero->HeroSecondWeapon() : hero->HeroWeapon()) : nullptr;
    const engine::GameObject* op = rig != nullptr ? rig->operatorObj.Get() : nullptr;
    if (weapon == nullptr || op == nullptr || weapon->speed <= 0.0f || HeroBullet::GroupOf(weapon->templateName) == HeroBullet::Group::Laser) return 0.0f;
    return Vector3::Distance(op->transform()->position(), point) / weapon->speed + landedMarginSeconds;
}

bool LevelStarting() { return GameManager::gameState() == State::Lobby && engine::GameObject::Find("TapToStart") != nullptr; }

} // namespace

void ScriptedPlayer::PressFire(std::vector<engine::PointerEvent>& events) {
    Press(events, ScreenPointOf(shootButtonName));
    target_ = nullptr;
    outSince_ = -1.0f;
    phase_ = Phase::Out;
}

void ScriptedPlayer::PlayTank(std::vector<engine::PointerEvent>& events) {
    const CameraController* rig = CameraController::Instance();
    if (rig == nullptr) return;
    const State state = GameManager::gameState();
    if (phase_ == Phase::Ready) {
        if (fingerDown_) {
            Lift(events);
            return;
        }
        const bool fighting = state == State::InGame || LevelStarting();
        if (!fighting || rig->CameraState() != CameraStates::idle || rig->IsReloading() || CameraController::IsFingerDown() ||
            LivingEnemies().empty())
            return;
        PressFire(events);
        return;
    }
    if (phase_ == Phase::Again) {
        // The finger comes down again while the volley is under way: the tank stays out for the
        // next shot (it goes back into cover by itself to reload).
        if (rig->CameraState() != CameraStates::shoot || engine::Time::time() - shotAt_ < againAfterSeconds) {
            if (rig->CameraState() != CameraStates::shoot) phase_ = Phase::Ready;
            return;
        }
        PressFire(events);
        return;
    }
    // Out: the tank peeks out (or its last volley ends), then the drag aims.
    if (rig->CameraState() == CameraStates::runningToAim || rig->CameraState() == CameraStates::shoot) return;
    if (rig->CameraState() != CameraStates::aiming) {
        // The tank went back without a shot (the hero was hit, the level moved on).
        phase_ = Phase::Ready;
        if (fingerDown_) Lift(events);
        return;
    }
    if (outSince_ < 0.0f) outSince_ = engine::Time::time();
    engine::GameObject* enemy = target_.Get();
    const std::vector<engine::GameObject*> living = LivingEnemies();
    if (enemy == nullptr || std::find(living.begin(), living.end(), enemy) == living.end()) {
        enemy = ChooseTankTarget(*rig);
        target_ = enemy;
        outSince_ = engine::Time::time();
    }
    if (enemy == nullptr) return;
    NoteAim();
    MoveTo(events, TankDragTo(pressedAt_, TargetPointOf(*enemy) + Vector3(0.0f, aimAbovePoint, 0.0f), aimed_));
    // A shot once the last one has landed, so the player sees what it did (and the shot at the
    // last enemy tank goes through the kill camera).
    if (!OnTarget() || engine::Time::time() < shotLandsAt_) return;
    if (options_.mayFire && !options_.mayFire(shots_)) return;
    Lift(events);
    ++shots_;
    shotAt_ = engine::Time::time();
    shotLandsAt_ = shotAt_ + ShellFlightSeconds(TargetPointOf(*enemy));
    phase_ = Phase::Again;
}

// Flying levels: the crosshair follows the drag.

void ScriptedPlayer::PlayCrosshair(std::vector<engine::PointerEvent>& events, CrosshairDrag& drag, const engine::Camera* camera) {
    const State state = GameManager::gameState();
    if (!startTapped_) {
        // FIRE in the lobby starts the level; the finger comes up once it has.
        if (!fingerDown_ && state == State::Lobby) Press(events, ScreenPointOf(shootButtonName));
        else if (fingerDown_ && state != State::Lobby) {
            Lift(events);
            startTapped_ = true;
        }
        return;
    }
    if (camera == nullptr) return;
    if (!fingerDown_) {
        Press(events, Centre());
        return;
    }
    // The enemy nearest the crosshair that the camera sees.
    std::optional<Vector2> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const engine::GameObject* enemy : LivingEnemies()) {
        const Vector3 seen = camera->WorldToViewportPoint(TargetPointOf(*enemy));
        if (seen.z <= 0.0f || seen.x < CrosshairDrag::minViewport || seen.x > CrosshairDrag::maxViewport ||
            seen.y < CrosshairDrag::minViewport || seen.y > CrosshairDrag::maxViewport)
            continue;
        const Vector2 point(seen.x, seen.y);
        const float distance = (point - drag.touchPositionLerp).sqrMagnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = point;
        }
    }
    if (!best) return;
    NoteAim();
    const Vector2 way = *best - drag.touchPositionLerp;
    const Vector2 next = finger_ + Clamped(Vector2(way.x * Width(), way.y * Height()) * crosshairGain, fingerStepPixels);
    // At the screen's edge the finger comes up and down again in the middle to drag on.
    if (NearTheEdge(next)) Lift(events);
    else MoveTo(events, next);
}

// The drone level: launch, then steer the drone's nose onto an enemy.

void ScriptedPlayer::PlayDrone(std::vector<engine::PointerEvent>& events) {
    const FPVDroneController* controller = FPVDroneController::Instance();
    if (controller == nullptr) return;
    const State state = GameManager::gameState();
    const FPVDrone* drone = controller->currentDrone.Get();
    const bool flying = drone != nullptr && drone->isInit && drone->droneState == FPVDrone::State::Moving;
    if (!flying) {
        if (fingerDown_) {
            Lift(events);
            return;
        }
        const bool fighting = state == State::InGame || state == State::Lobby;
        if (fighting && controller->ControllerStates() == FPVDroneController::DroneControllerStates::Idle && !LivingEnemies().empty()) {
            Tap(events, ScreenPointOf(launchButtonName));
            target_ = nullptr;
        }
        return;
    }
    if (!fingerDown_) {
        Press(events, Centre());
        return;
    }
    engine::GameObject* enemy = target_.Get();
    const std::vector<engine::GameObject*> living = LivingEnemies();
    if (enemy == nullptr || std::find(living.begin(), living.end(), enemy) == living.end()) {
        enemy = nullptr;
        float nearest = std::numeric_limits<float>::max();
        for (engine::GameObject* candidate : living) {
            const float distance = Vector3::Distance(candidate->transform()->position(), drone->transform()->position());
            if (distance < nearest) {
                nearest = distance;
                enemy = candidate;
            }
        }
        target_ = enemy;
    }
    if (enemy == nullptr) return;
    NoteAim();
    // Over what stands in the way: the lowest point above the enemy the drone can fly straight
    // to; once it is over the cover, the enemy itself.
    const Vector3 from = drone->transform()->position();
    Vector3 goal = TargetPointOf(*enemy);
    for (const float above : {0.0f, 1.5f, 3.0f, 4.5f, 6.0f, 8.0f, 11.0f}) {
        const Vector3 point = goal + Vector3(0.0f, above, 0.0f);
        if (above > 0.0f) {
            const Vector3 way = point - from;
            const std::optional<engine::RaycastHit> hit =
                engine::Physics::SphereCast(from, FPVDrone::sweepRadius, way.normalized(), way.magnitude(), shotMask);
            if (!hit) {
                goal = point;
                break;
            }
        } else if (InSight(from, point, *enemy, FPVDrone::sweepRadius)) {
            break;
        }
        goal = point;
    }
    const Vector3 to = drone->transform()->InverseTransformDirection(goal - from);
    const float yaw = std::atan2(to.x, to.z) * engine::Mathf::Rad2Deg;
    const float pitch = std::atan2(to.y, std::sqrt(to.x * to.x + to.z * to.z)) * engine::Mathf::Rad2Deg;
    const float divider = static_cast<float>(std::max(drone->resolutionDivider, 1));
    const Vector2 want(yaw / drone->rotationSensX * Width() * divider, pitch / drone->rotationSensY * Height() * divider);
    const Vector2 next = finger_ + Clamped(want * droneGain, fingerStepPixels);
    if (NearTheEdge(next)) Lift(events);
    else MoveTo(events, next);
}

} // namespace scenarios
