/*
 * Flies a missile along a computed arc and ends it on the first thing that stops it. Prepare
 * stores the launcher, damage and target, and Fire turns them into a start point and velocity, so
 * Prepare has to come first. From then on FixedUpdate works out each position from the time flown,
 * and Meet sweeps between the last position and the new one. Bursts go through Burst, which clears
 * isFire and so stops further steps.
 */
#include "game/airnaval/SubmarineMissile.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/level/GameLayers.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/level/LevelContainer.h"

namespace {

constexpr const char* kHeroTag = "Hero tank";
constexpr const char* kGroundTag = "Ground";
constexpr const char* kMissPointTag = "MissPoint";
constexpr const char* kBurstPath = "Vfx/Boom_effect_hit";
constexpr float kBurstSeconds = 3.0f;

engine::Transform* LevelRoot() {
    const LevelContainer* container = LevelContainer::Instance();
    return container != nullptr ? container->transform() : nullptr;
}

} // namespace

void SubmarineMissile::Prepare(engine::GameObject* launcher, float hitDamage, engine::Transform* aim) {
    enemy = launcher;
    damage = hitDamage;
    target = aim;
}

void SubmarineMissile::Fire() {
    if (isFire) return;
    isFire = true;
    engine::Transform* self = transform();
    if (engine::Transform* root = LevelRoot()) self->SetParent(root, true);
    if (engine::GameObject* smoke = trail.Get()) smoke->SetActive(true);
    Destroy(gameObject(), lifeSeconds);
    // Read after the change of parent, so the arc starts where the missile now stands.
    startPoint = lastPosition = self->position();
    flightTime = 0.0f;
    velocity = engine::Vector3::zero;
    const engine::Transform* aim = target.Get();
    if (aim == nullptr) return; // bursts at the first step
    const engine::Vector3 to = aim->position();
    const engine::Vector3 across(to.x - startPoint.x, 0.0f, to.z - startPoint.z);
    const float distance = across.magnitude();
    // Written as a negation so that a NaN distance is turned away too. It also keeps a time near 0
    // out of the divisions below.
    if (!(distance >= 1e-3f)) return; // straight above or below: no arc
    const float time = secondsPerUnit * distance;
    velocity = across * (1.0f / time);
    // Solves the height equation for the moment of arrival. 20 units across take 20 * 0.05 = 1 s;
    // with a gravity of 10 and a target 3 units higher the upward speed is 3 / 1 + 1 * 10 * 0.5 =
    // 8, and 8 - 5 gives the 3 units.
    velocity.y = (to.y - startPoint.y) / time + time * std::fabs(engine::Physics::gravity().y) * 0.5f;
}

void SubmarineMissile::FixedUpdate() {
    if (!isFire) return;
    engine::Transform* self = transform();
    // Zero velocity is Fire's mark for a missile without an arc. A real arc moves 20 units per
    // clock second across, so it is never taken for one.
    if (velocity.sqrMagnitude() == 0.0f) {
        Burst(target.Get() != nullptr ? target.Get()->position() : self->position());
        return;
    }
    // The clock runs faster than the game, which shortens the flight but keeps the arc's shape: 1
    // s of arc passes in about 0.59 game seconds.
    flightTime += engine::Time::fixedDeltaTime() * clockRate;
    const engine::Vector3 next = startPoint + velocity * flightTime + engine::Physics::gravity() * (0.5f * flightTime * flightTime);
    const engine::Vector3 from = lastPosition;
    self->SetPosition(next);
    lastPosition = next;
    if (Meet(from, next)) return;
    const engine::Vector3 heading = next - from;
    if (heading.sqrMagnitude() > 0.0f) {
        self->SetRotation(engine::Quaternion::LookRotation(heading));
        self->Rotate(engine::Vector3(-modelTiltDegrees, 0.0f, 0.0f));
    }
    if (next.y < 0.0f) Burst(next);
}

bool SubmarineMissile::Meet(const engine::Vector3& from, const engine::Vector3& to) {
    const engine::Vector3 flown = to - from;
    const float length = flown.magnitude();
    if (!(length > 0.0f)) return false;
    std::vector<engine::RaycastHit> hits = engine::Physics::SphereCastAll(from, radius, flown * (1.0f / length), length, GameLayers::ShotLayers());
    // Nearest first, so ground in front of the tank stops the missile before the tank can take
    // damage.
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    for (const engine::RaycastHit& hit : hits) {
        const engine::Collider* collider = hit.collider.Get();
        if (collider == nullptr) continue;
        const engine::GameObject* launcher = enemy.Get();
        if (launcher != nullptr && collider->transform()->IsChildOf(launcher->transform())) continue;
        if (collider->CompareTag(kHeroTag)) {
            if (Hero* hero = Hero::Instance()) {
                engine::Transform* from_ = launcher != nullptr ? launcher->transform() : nullptr;
                if (damage > 0.0f) {
                    hero->SetDamage(damage, from_);
                } else {
                    hero->SetStandardDamage(from_);
                }
            }
            Burst(hit.point);
            return true;
        }
        if (collider->CompareTag(kGroundTag) || collider->CompareTag(kMissPointTag)) {
            Burst(hit.point);
            return true;
        }
    }
    return false;
}

void SubmarineMissile::Burst(engine::Vector3 at) {
    isFire = false;
    if (const auto* burst = engine::Resources::Load<engine::Template>(kBurstPath)) {
        if (engine::GameObject* made = engine::Instantiate(*burst, at, engine::Quaternion::identity, LevelRoot()))
            Destroy(made, kBurstSeconds);
    }
    if (engine::GameObject* smoke = trail.Get()) {
        // Moved out from under the missile before that is destroyed, so the smoke can linger for
        // another second.
        smoke->transform()->SetParent(LevelRoot(), true);
        Destroy(smoke, 1.0f);
    }
    Destroy(gameObject());
}
