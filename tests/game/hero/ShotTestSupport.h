#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/hero/HeroTestSupport.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "game/core/level/GameManager.h"
#include "game/hero/camera/CamShake.h"
#include "game/hero/shots/Damage.h"
#include "game/hero/shots/HeroBullet.h"
#include "game/hero/contracts/IEnemyTank.h"
#include "game/hero/contracts/IHomingTarget.h"
#include "game/hero/contracts/ISoldier.h"
#include "game/hero/level/LevelContainer.h"

namespace shottest {

using engine::Vector3;
using Kind = WeaponTemplates::TemplateName;

constexpr float kStep = 0.02f; // one frame of this length runs exactly one physics step

// What an enemy on the hit contract was offered and what it took, keeping one hit per game
// time as every implementer must.
struct HitLog {
    void Offer(const engine::RaycastHit& hit, int damage) {
        offered.push_back(damage);
        if (!Damage::AcceptHitAt(lastHitTime, engine::Time::time())) return;
        taken.push_back(damage);
        lastHit = hit;
    }
    std::vector<int> offered;
    std::vector<int> taken;
    engine::RaycastHit lastHit;
    float lastHitTime = -1.0f;
};

// A mech-like enemy on the hit contract.
class ContractEnemy : public engine::Behaviour, public IExplosion, public IHomingTarget {
public:
    void HitByBullet(const engine::RaycastHit& hit, int damage) override { log.Offer(hit, damage); }
    [[nodiscard]] std::optional<Vector3> HomingOffset() const override { return Vector3(0.0f, 2.0f, 0.0f); }
    HitLog log;
};

// An enemy tank: no one-hit-per-frame rule of its own.
class TankDouble : public engine::Behaviour, public IEnemyTank, public IHomingTarget {
public:
    void Hit(int hittValue, const engine::RaycastHit& hit) override {
        hits.push_back(hittValue);
        hitColliders.push_back(hit.collider.Get() != nullptr);
    }
    [[nodiscard]] std::optional<Vector3> HomingOffset() const override { return Vector3(0.0f, 1.0f, 0.0f); }
    [[nodiscard]] bool CheckIfHit(const WeaponTemplates::Weapon&) const override { return false; }
    [[nodiscard]] bool IsBoss() const override { return false; }

    std::vector<int> hits;
    std::vector<bool> hitColliders; // whether each hit carried a collider
};

class SoldierDouble : public engine::Behaviour, public ISoldier, public IHomingTarget {
public:
    void HitByBullet(const engine::RaycastHit& hit, int damage) override { log.Offer(hit, damage); }
    [[nodiscard]] bool IsOnJeep() const override { return onJeep; }
    [[nodiscard]] float TimeOfDeath() const override { return timeOfDeath; }
    [[nodiscard]] std::optional<Vector3> HomingOffset() const override { return Vector3(0.0f, 0.5f, 0.0f); }

    HitLog log;
    bool onJeep = false;
    float timeOfDeath = 0.0f;
};

// A level for hero shots: the hero at the origin with 560 damage, the level container with its
// debris parent, the camera rig's two shakes, and a main camera behind the hero looking down +z.
class ShotTest : public herotest::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        engine::GameObject* levelRoot = engine::GameObject::Create("Level Container");
        level = levelRoot->AddComponent<LevelContainer>();
        level->partsContainer = engine::GameObject::Create("Parts", levelRoot->transform());
        engine::GameObject* shakeNode = engine::GameObject::Create("Camera Shake");
        mainShake = shakeNode->AddComponent<CamShake>();
        engine::GameObject* houseNode = engine::GameObject::Create("House Shake", shakeNode->transform());
        houseShake = houseNode->AddComponent<CamShake>();
        engine::GameObject* cameraNode = engine::GameObject::Create("Main Camera", houseNode->transform());
        cameraNode->transform()->SetPosition(Vector3(0.0f, 2.0f, -10.0f));
        camera = cameraNode->AddComponent<engine::Camera>();
        rig = cameraNode->AddComponent<CameraController>();
        rig->mainCamera = camera;
        AddHero();
        hero->damage = 560.0f;
    }

    // The catalogue's record of `kind`, for a test to change.
    [[nodiscard]] WeaponTemplates::Weapon Record(Kind kind) const { return *weapons->GetWeaponeTemplate(kind); }

    HeroBullet* Fire(const WeaponTemplates::Weapon& record, Vector3 from = Vector3(0.0f, 1.0f, 0.0f), Vector3 toward = Vector3::forward,
                     const engine::RaycastHit& aimed = {}) {
        HeroBullet::LaunchSettings aim;
        aim.position = from;
        aim.rotation = engine::Quaternion::LookRotation(toward);
        aim.direction = toward;
        aim.raycastHit = aimed;
        return HeroBullet::Launch(record, aim);
    }

    // Frames of one physics step each.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) Frame(kStep);
    }

    static engine::GameObject* Box(const std::string& name, Vector3 position, Vector3 size = Vector3::one) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(position);
        object->AddComponent<engine::BoxCollider>()->SetSize(size);
        return object;
    }

    // A wall across the shot's path whose near face is at z = `face`.
    static engine::GameObject* WallAt(float face, const std::string& name = "Wall") {
        return Box(name, Vector3(0.0f, 1.0f, face + 0.5f), Vector3(6.0f, 4.0f, 1.0f));
    }

    template <class T> static T* Enemy(const std::string& name, Vector3 position, GameManager::Registry& registry) {
        engine::GameObject* object = Box(name, position);
        registry.emplace_back(object);
        return object->AddComponent<T>();
    }

    // Impact effects standing under the level container, by name.
    [[nodiscard]] int EffectsNamed(const std::string& name) const {
        int n = 0;
        for (const auto& child : level->gameObject()->children()) n += child->name() == name + "(Clone)" ? 1 : 0;
        return n;
    }

    LevelContainer* level = nullptr;
    CamShake* mainShake = nullptr;
    CamShake* houseShake = nullptr;
    engine::Camera* camera = nullptr;
    CameraController* rig = nullptr;
};

} // namespace shottest
