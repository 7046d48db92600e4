/*
 * Start fixes the flight direction and finds the tail and body; each FixedUpdate then moves the
 * bullet one step and sweeps that same stretch for a hit. The first accepted hit sets isHit, which
 * stops later steps, and ends with the template's root being destroyed.
 */
#include "fight/bullets/Bullet.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "fight/assault/Fight.h"
#include "fight/kit/TopViewShot.h"
#include "fight/pools/ObjectPoolManager.h"
#include "game/hero/shots/Custom_Laser.h"
#include "game/hero/shots/HeroBullet.h"

namespace BaseCamp {

void Bullet::Awake() {
    RegisterOperation("StarMoveTrail", [this] { StarMoveTrail(); });
}

void Bullet::Start() {
    // The life limit is put on the template's root, so the beam and tail go with the bullet.
    Destroy(HeroBullet::TemplateRoot(*gameObject()), lifeSeconds);
    if (const auto* beam = GetComponentInParent<Custom_Laser>(true)) startPointObj = beam->startPointPos;
    // Read once: turning the object later does not bend its flight.
    vec = transform()->forward();
    rb = GetComponent<engine::Rigidbody>();
    Invoke("StarMoveTrail", trailDelaySeconds);
}

void Bullet::FixedUpdate() {
    if (isHit) return;
    const float step = engine::Time::fixedDeltaTime();
    const engine::Vector3 at = transform()->position();
    const engine::Vector3 move = vec * (Speed * step);
    if (engine::GameObject* tail = startPointObj.Get(); tail != nullptr && moveTrail) {
        // The tail takes the same step as the bullet: at Speed 2 and a 0.02 second step, 0.04
        // units.
        if ((tail->transform()->position() - at).sqrMagnitude() > tailLagSqr) tail->transform()->SetPosition(tail->transform()->position() + move);
    }
    if (engine::Rigidbody* body = rb.Get()) {
        body->MovePosition(at + move);
    } else {
        transform()->SetPosition(at + move);
    }
    const float length = move.magnitude();
    // Zero Speed gives no direction to sweep along and would divide by zero below; the negated
    // test also stops on NaN.
    if (!(length > 0.0f)) return;
    // Sweeps from the position before the move, so a fast bullet can't skip a thin collider
    // between steps.
    const auto hit = engine::Physics::SphereCast(at, TopViewShot::sweepRadius, move / length, length);
    if (!hit || hit->collider.IsNull()) return;
    engine::Transform* struck = hit->transform();
    if (struck == nullptr || struck == parentBot.Get()) return;
    isHit = true;
    // Striking something without a Fight still ends the bullet, just without damage.
    if (auto* unit = struck->gameObject()->GetComponent<Fight>()) unit->SetDamage(damagePower);
    if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) {
        (void)pools->GetFromPoolWithAutoReturn(impactPool, at, TopViewShot::UpAlong(hit->normal), ObjectPoolManager::autoReturnSize,
                                               impactSeconds);
    }
    TopViewShot::PlaySound(AudioManager::SoundTypes::HeroBulletExplosionImpact, gameObject());
    Destroy(HeroBullet::TemplateRoot(*gameObject()));
}

} // namespace BaseCamp
