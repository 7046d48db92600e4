#include "game/standin/StandInEnemy.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/ILevelHud.h"

namespace {

constexpr float kWreckTiltDegrees = 25.0f; // a dead stand-in lists to one side, readable from the camera
constexpr float kWreckSinkUnits = 0.3f;

bool IsRegistered(const engine::GameObject* object) {
    return std::any_of(GameManager::tanks().begin(), GameManager::tanks().end(), [object](const auto& entry) { return entry == object; });
}

} // namespace

void StandInEnemy::Awake() {
    RegisterOperation("Die", [this] { Die(); });
}

void StandInEnemy::Start() {
    if (!IsRegistered(gameObject())) GameManager::tanks().emplace_back(gameObject());
    if (GameManager* manager = GameManager::Instance()) manager->maxEnemysOnLevel += 1;
    if (ILevelHud* hud = ILevelHud::Current()) hud->UpdateLeftTanksText();
}

void StandInEnemy::OnEnable() {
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
    if (!isAlarmed || isDead || isCeaseFire) return false;
    lastFire = engine::Time::time();
    ++shotsFired;
    return true;
}

// Repeated alarms (every hero shot raises one) reach an enemy that is already awake.
void StandInEnemy::OnAlarm() {
    if (isAlarmed || isDead) return;
    isAlarmed = true;
    Invoke("Die", deathDelaySeconds);
}

void StandInEnemy::Die() {
    if (isDead) return;
    isDead = true;
    std::erase_if(GameManager::tanks(), [this](const auto& entry) { return entry == gameObject(); });
    engine::Transform* body = transform();
    body->SetLocalRotation(body->localRotation() * engine::Quaternion::Euler(0.0f, 0.0f, kWreckTiltDegrees));
    body->SetLocalPosition(body->localPosition() - engine::Vector3(0.0f, kWreckSinkUnits, 0.0f));
    if (GameManager* manager = GameManager::Instance()) manager->CheckLeftEnemys();
}
