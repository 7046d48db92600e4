/*
 * Runs one enemy from registration to wreck. Start takes its health from GameManager and enters
 * the object in the shared tank list; the subscriptions held between OnEnable and OnDisable set
 * the flags that gate Shoot. Hit lowers the health until Die takes the object off the list,
 * credits the hero and has GameManager check the enemies left.
 */
#include "game/standin/StandInEnemy.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/ILevelHud.h"
#include "game/hero/Damage.h"
#include "game/hero/Hero.h"
#include "game/hero/SomeHelper.h"

namespace {

constexpr float kWreckTiltDegrees = 25.0f; // a dead stand-in lists to one side, readable from the camera
constexpr float kWreckSinkUnits = 0.3f;
constexpr const char* kTowerName = "Tank tower";
constexpr const char* kHealthBarName = "HealthBar";

// Compares object identity, so that Start does not list the same object twice.
bool IsRegistered(const engine::GameObject* object) {
    return std::any_of(GameManager::tanks().begin(), GameManager::tanks().end(), [object](const auto& entry) { return entry == object; });
}

bool IsTankMode() {
    const Hero* hero = Hero::Instance();
    return hero != nullptr && hero->GameType() == Hero::GameTypes::Tank;
}

} // namespace

void StandInEnemy::Start() {
    health = Damage::Truncate(GameManager::GetEnemyTankHealth());
    startHealth = health;
    if (!IsRegistered(gameObject())) GameManager::tanks().emplace_back(gameObject());
    if (GameManager* manager = GameManager::Instance()) manager->maxEnemysOnLevel += 1;
    // Comes after the list and the maximum are updated, so a HUD that reads them finds this enemy
    // counted.
    if (ILevelHud* hud = ILevelHud::Current()) hud->UpdateLeftTanksText();
}

void StandInEnemy::OnEnable() {
    // The handlers hold a Ref instead of a bare this, and do nothing once it no longer resolves.
    const engine::Ref<StandInEnemy> self(this);
    alarm = engine::ScopedSubscription(GameManager::FirstShoot(), [self] {
        if (StandInEnemy* enemy = self.Get()) enemy->OnAlarm();
    });
    ceaseFire = engine::ScopedSubscription(GameManager::StopShoot(), [self] {
        if (StandInEnemy* enemy = self.Get()) enemy->isCeaseFire = true;
    });
}

void StandInEnemy::OnDisable() {
    alarm.Reset();
    ceaseFire.Reset();
}

bool StandInEnemy::Shoot() {
    // A refused shot leaves lastFire and shotsFired as they were.
    if (!isAlarmed || isDead || isCeaseFire) return false;
    lastFire = engine::Time::time();
    ++shotsFired;
    return true;
}

// Repeated alarms (every hero shot raises one) reach an enemy that is already awake.
void StandInEnemy::OnAlarm() {
    if (isAlarmed || isDead) return;
    isAlarmed = true;
}

void StandInEnemy::Hit(int hittValue, const engine::RaycastHit& hit) {
    if (isDead) return;
    const engine::Collider* collider = hit.collider.Get();
    // The doubling needs the tower collider and the tank mode together. From 100 health, a hit of
    // 30 leaves 40 on the tower and 70 elsewhere.
    const bool onTower = collider != nullptr && collider->gameObject()->name() == kTowerName && !IsBoss() && IsTankMode();
    health = Damage::Subtract(health, onTower ? Damage::Scale(static_cast<float>(hittValue), 2.0f) : hittValue);
    ShowHealth();
    if (health <= 0) Die();
}

// A forecast that changes nothing. It uses the hero's present damage, 0 without a hero, and leaves
// out the tower's doubling.
bool StandInEnemy::CheckIfHit(const WeaponTemplates::Weapon& weapon) const {
    const Hero* hero = Hero::Instance();
    const float damage = hero != nullptr ? hero->damage : 0.0f;
    return Damage::Subtract(health, Damage::Scale(damage, weapon.damageCoefficient)) <= 0;
}

void StandInEnemy::ShowHealth() {
    engine::Transform* bar = transform()->Find(kHealthBarName);
    if (bar == nullptr) return;
    isHealthBarOn = SomeHelper::UpdateHealthBar(bar->Find("HP_O"), bar->Find("HP_R"), health, startHealth, bar->gameObject(), this,
                                                &StandInEnemy::healthSequence, &StandInEnemy::isHealthBarOn);
}

void StandInEnemy::Die() {
    // A second pass would count the kill twice and tilt the wreck further.
    if (isDead) return;
    isDead = true;
    std::erase_if(GameManager::tanks(), [this](const auto& entry) { return entry == gameObject(); });
    if (Hero* hero = Hero::Instance()) hero->SetKilledEnemys(hero->KilledEnemys() + 1);
    // The wreck shows the kill; its bar would only lean with it.
    healthSequence.Kill();
    if (engine::Transform* bar = transform()->Find(kHealthBarName)) bar->gameObject()->SetActive(false);
    engine::Transform* body = transform();
    // Multiplied on the right, the tilt turns about the tank's own z axis whichever way it faces.
    body->SetLocalRotation(body->localRotation() * engine::Quaternion::Euler(0.0f, 0.0f, kWreckTiltDegrees));
    // Local position is measured in the parent's space, so the sink does not follow the tilt.
    body->SetLocalPosition(body->localPosition() - engine::Vector3(0.0f, kWreckSinkUnits, 0.0f));
    // Last, so that the check meets a list without this enemy and a kill count that includes it.
    if (GameManager* manager = GameManager::Instance()) manager->CheckLeftEnemys();
}
