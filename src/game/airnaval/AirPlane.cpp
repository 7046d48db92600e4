#include "game/airnaval/AirPlane.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "game/airnaval/AirContainer.h"
#include "game/core/level/GameManager.h"
#include "game/hero/shots/Damage.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/level/LevelContainer.h"
#include "game/hero/vehicles/PlaneController.h"
#include "game/hero/level/TargetsContainer.h"
#include "game/hero/level/WaveGenerator.h"

namespace {

using State = GameManager::GameState;

engine::Vector3 CatmullRom(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 + (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) * 0.5f;
}

engine::Vector3 HeroVelocity() {
    const PlaneController* plane = PlaneController::Instance();
    return plane != nullptr ? plane->FlightVelocity() : engine::Vector3::zero;
}

} // namespace

void AirPlane::Start() {
    scale = transform()->localScale();
    transform()->SetLocalScale(engine::Vector3::zero);
    if (engine::GameObject* flash = muzzleFlash.Get()) flash->SetActive(false);
    TakePath();
}

void AirPlane::TakePath() {
    AirContainer* air = AirContainer::Instance();
    if (air == nullptr) return;
    container_ = air;
    path = air->GetSpline();
    segment = 0;
    segmentShare = 0.0f;
    localPosition = path.empty() ? engine::Vector3::zero : path.front();
    startTime = engine::Time::time();
    nextFire = startTime + fireTimeOut + engine::Random::Range(0.0f, fireRandomTimeOut);
    transform()->SetPosition(air->transform()->TransformPoint(localPosition));
}

engine::Vector3 AirPlane::PathPoint(int at, float share) const {
    const int last = static_cast<int>(path.size()) - 1;
    const auto point = [this, last](int i) { return path[static_cast<std::size_t>(std::clamp(i, 0, last))]; };
    return CatmullRom(point(at - 1), point(at), point(at + 1), point(at + 2), share);
}

void AirPlane::Update() {
    if (isDead || path.empty()) return;
    const float grown = appearSeconds > 0.0f ? std::min(1.0f, (engine::Time::time() - startTime) / appearSeconds) : 1.0f;
    transform()->SetLocalScale(scale * grown);
    Fly(engine::Time::deltaTime());
    if (IsFollowing() && GameManager::gameState() == State::InGame && engine::Time::time() >= nextFire) Fire();
    if (engine::GameObject* flash = muzzleFlash.Get(); flash != nullptr && flash->activeSelf() && engine::Time::time() >= nextFire - fireTimeOut - fireRandomTimeOut + flashSeconds)
        flash->SetActive(false);
}

// The path is flown in the container's space, which moves with the hero, so the plane keeps the
// hero's pace on top of its own; at the end it drifts about its follow point.
void AirPlane::Fly(float deltaTime) {
    const AirContainer* air = container_.Get();
    if (air == nullptr || deltaTime <= 0.0f) return;
    const engine::Vector3 before = localPosition;
    if (!IsFollowing()) {
        const float length = std::max(0.01f, engine::Vector3::Distance(path[static_cast<std::size_t>(segment)],
                                                                        path[static_cast<std::size_t>(segment + 1)]));
        segmentShare += flySpeed * deltaTime / length;
        while (segmentShare >= 1.0f && !IsFollowing()) {
            segmentShare -= 1.0f;
            ++segment;
        }
        localPosition = IsFollowing() ? path.back() : PathPoint(segment, segmentShare);
    } else {
        const float t = engine::Time::time() - startTime;
        const engine::Vector3 drift(std::sin(t * 0.7f) * weave, std::sin(t * 1.1f) * weave * 0.4f, 0.0f);
        localPosition = localPosition + (path.back() + drift - localPosition) * std::min(1.0f, deltaTime * 2.0f);
    }
    const engine::Vector3 localVelocity = (localPosition - before) / deltaTime;
    worldVelocity_ = air->transform()->TransformVector(localVelocity) + HeroVelocity();
    transform()->SetPosition(air->transform()->TransformPoint(localPosition));
    const engine::Vector3 heading = worldVelocity_.sqrMagnitude() > 0.01f ? worldVelocity_ : air->transform()->forward();
    // Banks into its sideways drift, as a plane turns.
    const float bank = std::clamp(-air->transform()->InverseTransformVector(localVelocity).x * 1.5f, -45.0f, 45.0f);
    transform()->SetRotation(engine::Quaternion::LookRotation(heading.normalized(), engine::Vector3::up) *
                             engine::Quaternion::Euler(engine::Vector3(0.0f, 0.0f, bank)));
}

// A shot lands when the hero plane's hit box is not resting from the last one.
void AirPlane::Fire() {
    nextFire = engine::Time::time() + fireTimeOut + engine::Random::Range(0.0f, fireRandomTimeOut);
    if (engine::GameObject* flash = muzzleFlash.Get()) flash->SetActive(true);
    const TargetsContainer* targets = TargetsContainer::Instance();
    const engine::GameObject* points = targets != nullptr ? targets->targetPoints.Get() : nullptr;
    if (points != nullptr && !points->children().empty())
        target = points->children()[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(points->children().size())))]->transform();
    const PlaneController* plane = PlaneController::Instance();
    const engine::BoxCollider* hitBox = plane != nullptr ? plane->partsHelicopter.hitBox.Get() : nullptr;
    Hero* hero = Hero::Instance();
    if (hero == nullptr || hitBox == nullptr || !hitBox->enabled()) return;
    if (damage > 0.0f) hero->SetDamage(damage, transform());
    else hero->SetStandardDamage(transform());
}

void AirPlane::HitByBullet(const engine::RaycastHit& /*hit*/, int amount) {
    if (isDead || !Damage::AcceptHitAt(lastHitTime, engine::Time::time())) return;
    health = Damage::Subtract(health, amount);
    if (health <= 0) Die();
}

void AirPlane::Die() {
    isDead = true;
    GameManager::Registry& air = GameManager::airEnemies();
    air.erase(std::remove_if(air.begin(), air.end(), [this](const engine::Ref<engine::GameObject>& entry) { return entry.Get() == gameObject(); }),
              air.end());
    if (Hero* hero = Hero::Instance()) hero->SetKilledEnemys(hero->KilledEnemys() + 1);
    if (WaveGenerator* generator = WaveGenerator::Instance()) generator->SetEnemysCount(generator->EnemysCount() - 1);
    if (engine::GameObject* flash = muzzleFlash.Get()) flash->SetActive(false);
    BreakApart(worldVelocity_);
    Destroy(gameObject(), fallSeconds);
    if (GameManager* manager = GameManager::Instance()) manager->CheckLeftEnemys();
}

// The torn-off parts and the hull fall on their own, each with a tumble of its own.
void AirPlane::BreakApart(engine::Vector3 velocity) {
    LevelContainer* level = LevelContainer::Instance();
    engine::Transform* levelRoot = level != nullptr ? level->transform() : transform()->parent();
    const auto fall = [velocity](engine::GameObject* piece, float spin) {
        auto* body = piece->GetComponent<engine::Rigidbody>();
        if (body == nullptr) body = piece->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(true);
        body->SetIsKinematic(false);
        body->SetVelocity(velocity + engine::Random::insideUnitSphere() * 4.0f);
        body->SetAngularVelocity(engine::Random::insideUnitSphere() * spin);
    };
    for (const engine::Ref<engine::Transform>& part : parts) {
        engine::Transform* piece = part.Get();
        if (piece == nullptr) continue;
        piece->SetParent(levelRoot, true);
        fall(piece->gameObject(), 6.0f);
        Destroy(piece->gameObject(), fallSeconds);
    }
    fall(gameObject(), 2.0f);
}
