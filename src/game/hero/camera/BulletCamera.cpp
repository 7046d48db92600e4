/*
 * Flies a shot in slow motion, chases it with its own camera and deals the damage after the
 * strike. Start copies the main camera's pose, switches that camera off and slows time.
 * FixedUpdate then moves the shot and the camera until Impact switches followState, after which
 * the camera only circles. Impact also starts ExplosionPause, which hits the tank and, if the game
 * is still in slow motion, calls ResumeLevel to undo what Start changed. The target, its position
 * and the weapon record have to be set before the flight begins.
 */
#include "game/hero/camera/BulletCamera.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/level/GameLayers.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/LevelFlow.h"
#include "game/hero/camera/CameraController.h"
#include "game/hero/shots/Damage.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/contracts/IEnemyTank.h"
#include "game/hero/level/LevelContainer.h"

namespace {

engine::Camera* LevelMainCamera() {
    const CameraController* rig = CameraController::Instance();
    return rig != nullptr ? rig->mainCamera.Get() : nullptr;
}

// Searches upwards from the collider, since it may sit on a part below the object that carries the
// tank component.
bool CarriesEnemyTank(const engine::RaycastHit& hit) {
    const engine::Collider* collider = hit.collider.Get();
    return collider != nullptr && collider->gameObject()->GetComponentInParent<IEnemyTank>() != nullptr;
}

// Turns `node` towards looking from it at `target`, by `t` of the way.
void TurnTowards(engine::Transform* node, engine::Vector3 target, float t) {
    const engine::Vector3 look = target - node->position();
    // A zero vector gives no direction to look in; 1e-10 squared units means closer than 0.00001
    // units.
    if (look.sqrMagnitude() < 1e-10f) return;
    node->SetRotation(engine::Quaternion::Lerp(node->rotation(), engine::Quaternion::LookRotation(look), t));
}

void MoveTowards(engine::Transform* node, const engine::Transform* goal, float maxUnits) {
    if (goal != nullptr) node->SetPosition(engine::Vector3::MoveTowards(node->position(), goal->position(), maxUnits));
}

} // namespace

void BulletCamera::Start() {
    engine::Camera* main = LevelMainCamera();
    if (main != nullptr) transform()->SetPositionAndRotation(main->transform()->position(), main->transform()->rotation());
    const auto& children = gameObject()->children();
    cameraMain = children.empty() ? nullptr : children.front().get();
    if (engine::GameObject* own = cameraMain.Get(); own != nullptr && main != nullptr) {
        if (engine::Camera* camera = own->GetComponent<engine::Camera>()) camera->backgroundColor = main->backgroundColor;
        own->transform()->SetRotation(main->transform()->rotation());
    }
    layerMask = ~(1 << GameLayers::ForNotBULLET);
    // Fixed for the whole flight: Chase turns this object later, but the shot keeps flying
    // straight along this direction.
    direction = main != nullptr ? main->transform()->forward() : transform()->forward();
    startPosition = transform()->position();
    if (main != nullptr) main->SetEnabled(false);
    LevelFlow::SetTimeScale(slowTimeScale);
    if (engine::GameObject* muzzle = laserStart.Get()) {
        LevelContainer* container = LevelContainer::Instance();
        // Reparented with its world pose kept, so it stays at the firing place instead of
        // travelling with the shot.
        muzzle->transform()->SetParent(container != nullptr ? container->transform() : nullptr, true);
    }
}

void BulletCamera::FixedUpdate() {
    const float step = engine::Time::fixedDeltaTime();
    if (followState == FollowState::one) {
        // Impact may switch followState inside Fly; Chase still runs in that step, and Circle
        // takes over in the next one.
        if (!isHit) Fly(step);
        Chase(step);
    } else if (followState == FollowState::two) {
        Circle(step);
    }
}

void BulletCamera::Fly(float step) {
    transform()->SetPosition(transform()->position() + direction * (Speed * step));
    if (engine::GameObject* model = bullet.Get()) model->transform()->SetRotation(engine::Quaternion::LookRotation(direction, engine::Vector3::up));
    if (engine::GameObject* model = rocket.Get()) model->transform()->SetRotation(engine::Quaternion::LookRotation(direction));
    // The cast starts at the new position and reaches as far as the next step will move: at Speed
    // 100 and a step of 0.02 s, 2 units.
    const float moved = std::abs(Speed * step);
    std::vector<engine::RaycastHit> hits =
        engine::Physics::SphereCastAll(transform()->position(), castRadius, direction.normalized(), moved, layerMask);
    // Nearest first: with the isHit test in the loop, only the closest enemy tank takes the
    // strike.
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    for (const engine::RaycastHit& hit : hits) {
        if (!isHit && CarriesEnemyTank(hit)) Impact(hit);
    }
    if (isHit) return;
    const engine::GameObject* tank = enemyTank.Get();
    const bool nearTank = tank != nullptr && engine::Vector3::Distance(transform()->position(), tank->transform()->position()) < nearTankUnits;
    // Past the tank's place the shot can only go astray: it strikes there with an empty hit.
    const float pastTank = engine::Vector3::Distance(startPosition, hitTank) + nearTankUnits;
    // Example: with the tank 40 units from the start, the shot strikes at 43 units at the latest.
    // A speed of zero or less would never get there, so it strikes at once.
    const bool flownPast = engine::Vector3::Distance(startPosition, transform()->position()) >= pastTank || Speed <= 0.0f;
    // Other obstacles end the flight only near the tank; farther away the shot passes through
    // them.
    if ((!hits.empty() && nearTank) || flownPast) Impact(engine::RaycastHit{});
}

void BulletCamera::Chase(float step) {
    engine::GameObject* own = cameraMain.Get();
    if (own == nullptr) return;
    engine::Transform* camera = own->transform();
    engine::Transform* first = LookPoint(0);
    const bool framing = engine::Vector3::Distance(transform()->position(), hitTank) <= framingUnits;
    if (framing && first != nullptr) {
        // Moves the first look point itself, so the camera, which follows that point, is drawn
        // over to the second one. A step of 0.02 s closes 0.4 of the remaining gap.
        if (const engine::Transform* second = LookPoint(1))
            first->SetPosition(engine::Vector3::Lerp(first->position(), second->position(), engine::Mathf::Clamp01(step * lookPointRate)));
    }
    MoveTowards(camera, first, chaseSpeed * step);
    TurnTowards(camera, framing ? hitTank + engine::Vector3::up : transform()->position(), step * turnRate);
    if (framing) transform()->Rotate(engine::Vector3::up, approachTurnDegrees, engine::Space::Self);
}

void BulletCamera::Circle(float step) {
    if (engine::GameObject* own = cameraMain.Get()) {
        MoveTowards(own->transform(), LookPoint(1), chaseSpeed * step);
        TurnTowards(own->transform(), hitTank + engine::Vector3::up, step * turnRate);
    }
    // Per step, not scaled by time: 50 steps per game second make 25 degrees a second.
    transform()->Rotate(engine::Vector3::up, circleTurnDegrees, engine::Space::Self);
}

// Null without lookPoints or with too few children; MoveTowards then leaves the camera where it
// is.
engine::Transform* BulletCamera::LookPoint(int index) const {
    const engine::GameObject* points = lookPoints.Get();
    if (points == nullptr || static_cast<int>(points->children().size()) <= index) return nullptr;
    return points->children()[static_cast<std::size_t>(index)]->transform();
}

void BulletCamera::Impact(const engine::RaycastHit& hit) {
    // Stops Fly in later steps and the rest of its hit loop, so the shot strikes once.
    isHit = true;
    // Without a record or effect the strike shows nothing, but the damage still follows.
    const engine::Template* effect = weaponTemplate ? weaponTemplate->slowMoHitPrefab.Get() : nullptr;
    if (effect != nullptr) {
        const engine::Quaternion facing = engine::Quaternion::LookRotation(-direction);
        LevelContainer* container = LevelContainer::Instance();
        engine::GameObject* shown =
            engine::Instantiate(*effect, transform()->position(), facing, container != nullptr ? container->transform() : nullptr);
        Destroy(shown, hitEffectSeconds);
    }
    followState = FollowState::two;
    if (engine::GameObject* model = bullet.Get()) model->SetActive(false);
    StartCoroutine(ExplosionPause(hit));
}

// Takes the hit by value: the caller's hit is a local or a temporary and is gone by the time the
// routine resumes.
engine::Routine BulletCamera::ExplosionPause(engine::RaycastHit hit) {
    co_await engine::WaitForSeconds{firstPauseSeconds};
    // Together 0.08 s of game time, about 0.4 s of real time at a time scale of 0.2.
    co_await engine::WaitForSeconds{secondPauseSeconds};
    const Hero* hero = Hero::Instance();
    const int damage = hero != nullptr ? Damage::Truncate(hero->damage) : 0;
    // Looked up after the pauses, so a tank that has gone in the meantime is skipped.
    engine::GameObject* tank = enemyTank.Get();
    if (IEnemyTank* target = tank != nullptr ? tank->GetComponent<IEnemyTank>() : nullptr)
        target->Hit(Damage::Scale(static_cast<float>(damage), static_cast<float>(killDamageFactor)), hit);
    // A killed last tank has moved the level on to its win pause; anything else would leave it in slow motion.
    if (GameManager::gameState() == GameManager::GameState::SlowMo) ResumeLevel();
}

void BulletCamera::ResumeLevel() {
    if (engine::Camera* main = LevelMainCamera()) main->SetEnabled(true);
    LevelFlow::SetTimeScale(1.0f);
    GameManager::SetGameState(GameManager::GameState::InGame);
    if (CameraController* rig = CameraController::Instance()) {
        rig->SetCameraState(CameraController::CameraStates::idle);
        rig->ResumeAfterKillShot();
    } else {
        // With no rig to drop this kill camera, it removes itself.
        Destroy(gameObject());
    }
}
