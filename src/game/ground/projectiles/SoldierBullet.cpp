/*
 * Moves a bullet or rocket one stretch per physics step, sweeps that stretch for something to
 * meet, and turns the contact into damage, effects, sounds or broken glass. FixedUpdate drives it
 * all and hands the contact to Meet, which picks HitGlass, HitHero or Miss. The last two go
 * through StopAt, whose isHit flag ends the flight, while a shattered pane leaves the bullet
 * flying. After its hit a rifle bullet lingers until its streak has caught up; a rocket stays,
 * body hidden, until the timed removal set in Start.
 */
#include "game/ground/projectiles/SoldierBullet.h"

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/level/GameLayers.h"
#include "game/core/level/GameManager.h"
#include "game/core/profile/MainValues.h"
#include "game/ground/projectiles/ShotEffects.h"
#include "game/hero/shots/Damage.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/level/LevelContainer.h"

namespace {

using Sound = AudioManager::SoundTypes;
using Types = Soldier::SoldierTypes;

constexpr int rifleTemplateDepth = 2;  // root, the streak's node, the bullet
constexpr int rocketTemplateDepth = 1; // root, the rocket

// The shares of the enemy tank damage; a new profile's when none is loaded.
const MainValues& Profile() {
    // Static, so the returned reference outlives the call. The loaded profile is looked up on each
    // call, so one that loads later takes over from these defaults.
    static const MainValues none;
    const MainValues* profile = MainValues::mv();
    return profile != nullptr ? *profile : none;
}

// Matches by part of the name and by case: "Window_02" and "FrontDoor" are panes, "window" is not.
bool IsPane(const engine::GameObject& object) {
    const std::string& name = object.name();
    return name.find("Window") != std::string::npos || name.find("Door") != std::string::npos;
}

// Depth first, without `node` itself. Callers get a flat list they can reparent from without
// disturbing a walk over the children.
void CollectBelow(const engine::Transform& node, std::vector<engine::Ref<engine::GameObject>>& out) {
    for (int i = 0; i < node.childCount(); ++i) {
        engine::Transform* child = node.GetChild(i);
        out.emplace_back(child->gameObject());
        CollectBelow(*child, out);
    }
}

engine::Transform* AttackerOf(const engine::Ref<engine::GameObject>& shooter) {
    return shooter ? shooter->transform() : nullptr;
}

} // namespace

void SoldierBullet::Start() {
    _rb = GetComponent<engine::Rigidbody>();
    // Removes the template's root, not just this object, so the streak goes with the bullet. The
    // depth depends on soldierType, which therefore has to be set before Start runs.
    Destroy(ShotEffects::Ancestor(*transform(), IsRocket() ? rocketTemplateDepth : rifleTemplateDepth), lifeSeconds);
    if (helicopterRPG) transform()->SetLocalScale(transform()->localScale() * 2.0f);
}

void SoldierBullet::FixedUpdate() {
    const float step = engine::Time::fixedDeltaTime();
    // Runs from the step after the hit: during the hit's own step isHit is still false here and
    // only Meet sets it further down.
    if (isHit && !IsRocket()) CatchUpStreak(step);
    if (isHit || !enemySoldier || !Flies()) return;
    const engine::Vector3 from = transform()->position();
    // At the default speed of 80 and a step of 0.02 s this is 1.6 units.
    const engine::Vector3 travel = shootDirection * (speed * step);
    if (engine::Rigidbody* body = _rb.Get()) {
        body->MovePosition(from + travel);
    } else {
        transform()->SetPosition(from + travel);
    }
    const float reach = travel.magnitude();
    if (reach > 0.0f) {
        // Sweeps from the position before the move over exactly the length of the move, so a thin
        // wall between two positions is not jumped over. A zero reach is skipped, as it gives no
        // direction to sweep.
        if (const auto hit = engine::Physics::SphereCast(from, ShotEffects::radius, shootDirection.normalized(), reach,
                                                         GameLayers::ShotLayers())) {
            Meet(*hit);
        }
    }
    if (!IsRocket()) KeepStreakShort(step);
}

bool SoldierBullet::Flies() const {
    return soldierType == Types::Rifle || soldierType == Types::RPG || soldierType == Types::RPGHelicopter;
}

void SoldierBullet::CatchUpStreak(float step) {
    if (ShotEffects::CatchUpStreak(startPoint.Get(), transform()->position(), shootDirection * (speed * step)))
        Destroy(ShotEffects::Ancestor(*transform(), rifleTemplateDepth));
}

void SoldierBullet::KeepStreakShort(float step) const {
    ShotEffects::KeepStreakShort(startPoint.Get(), transform()->position(), shootDirection * (speed * step), maxStreakSqr);
}

void SoldierBullet::Meet(const engine::RaycastHit& hit) {
    const engine::Collider* collider = hit.collider.Get();
    if (collider == nullptr) return;
    engine::GameObject* object = collider->gameObject();
    // Tested before isShootInTank, so both kinds of shot break glass and neither is stopped by it.
    if (IsPane(*object)) {
        StartCoroutine(HitGlass(object, hit));
        return;
    }
    if (!isShootInTank) {
        Miss(hit);
    } else if (collider->CompareTag(ShotEffects::heroTankTag)) {
        HitHero(hit);
    }
}

void SoldierBullet::StopAt(engine::Vector3 point) {
    isHit = true;
    // Replaces the move of this step, so the bullet ends where it hit.
    if (engine::Rigidbody* body = _rb.Get()) {
        body->MovePosition(point);
    } else {
        transform()->SetPosition(point);
    }
    ShotEffects::HideBody(*transform());
}

void SoldierBullet::HitHero(const engine::RaycastHit& hit) {
    StopAt(hit.point);
    ShotEffects::Spawn(ShotEffects::tankShoot, hit.point, engine::Quaternion::Euler(shootDirection), ShotEffects::effectSeconds);
    Hero* hero = Hero::Instance();
    const float tankDamage = GameManager::GetEnemyTankDamagePower();
    if (IsRocket()) {
        // The share multiplies directly, so it is a fraction: 0.25 of a tank damage of 50 gives
        // 12.5, which is then cut to a whole number. The `damage` field plays no part for a
        // rocket.
        const int rocketDamage = Damage::Truncate(tankDamage * Profile().soldierRpgPowerPercent);
        if (hero != nullptr) hero->SetDamage(static_cast<float>(rocketDamage), AttackerOf(enemySoldier));
        GameManager::Vibrate(false);
        if (ShotEffects::HasMainCamera()) ShotEffects::ShakeHitHero(ShotEffects::rocketHitShake);
        ShotEffects::PlayOnHero(Sound::HeroWallRocketImpact);
        ShotEffects::PlayOnHero(Sound::HeroHitImpact2);
        return;
    }
    // Zero stands for "not set by the shooter"; another value is used as it is.
    if (damage == 0.0f) damage = tankDamage * Profile().soldierRiflePowerPercent;
    if (hero != nullptr) hero->SetDamage(static_cast<float>(Damage::Truncate(damage)), AttackerOf(enemySoldier));
    if (ShotEffects::HasMainCamera()) ShotEffects::ShakeHitHero(ShotEffects::lightShake);
    ShotEffects::PlayOnHero(Sound::HeroHitImpact1);
}

void SoldierBullet::Miss(const engine::RaycastHit& hit) {
    StopAt(hit.point);
    // Faces back along the flight, towards where the shot came from.
    ShotEffects::Spawn(ShotEffects::tankShoot, hit.point, engine::Quaternion::LookRotation(-shootDirection), ShotEffects::effectSeconds);
    ShotEffects::PlayOnHero(IsRocket() ? Sound::HeroWallRocketImpact : Sound::HeroWallBulletImpact);
    if (IsRocket() && ShotEffects::HasMainCamera()) ShotEffects::ShakeHitHero(ShotEffects::lightShake);
}

engine::Routine SoldierBullet::HitGlass(engine::Ref<engine::GameObject> glass, engine::RaycastHit /*raycastHit*/) {
    engine::GameObject* pane = glass.Get();
    if (pane == nullptr || pane->transform()->childCount() == 0) co_return;
    std::vector<engine::Ref<engine::GameObject>> pieces;
    // Listed before anything moves, since SetParent below changes the very child lists being
    // walked.
    CollectBelow(*pane->transform()->GetChild(0), pieces);
    const LevelContainer* container = LevelContainer::Instance();
    engine::Transform* level = container != nullptr ? container->transform() : nullptr;
    for (const auto& piece : pieces) {
        piece->SetActive(true);
        // The pieces have to leave the pane before it is switched off, or they would go out of
        // play with it.
        piece->transform()->SetParent(level, true);
        LevelContainer::AddBrokenPart(piece.Get());
    }
    pane->SetActive(false);
    co_await engine::WaitForFixedUpdate{};
    const engine::Vector3 push = shootDirection * glassImpulse;
    for (const auto& piece : pieces) {
        // Asked for again because a piece may have been destroyed during the wait. The list also
        // holds plain grouping nodes, which have no body and are passed over.
        engine::GameObject* loose = piece.Get();
        engine::Rigidbody* body = loose != nullptr ? loose->GetComponent<engine::Rigidbody>() : nullptr;
        if (body != nullptr) body->AddForce(push, engine::ForceMode::Impulse);
    }
}
