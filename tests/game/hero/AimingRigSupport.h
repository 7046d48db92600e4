#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/hero/camera/CameraController.h"
#include "game/hero/shots/HeroBullet.h"
#include "game/hero/HeroTestSupport.h"
#include "game/hero/contracts/IEnemyTank.h"
#include "game/hero/level/LevelContainer.h"

namespace aimingtest {

// An enemy tank as the aiming camera and the kill camera hit it: a hull and a "Tank tower" box
// that shots can touch, health that the test sets, and every hit noted.
class TestTank final : public engine::Behaviour, public IEnemyTank {
public:
    void Hit(int hittValue, const engine::RaycastHit& hit) override {
        hits.push_back(hittValue);
        const engine::Collider* collider = hit.collider.Get();
        hitColliders.push_back(collider != nullptr ? collider->name() : "");
        health -= hittValue;
        if (onHit) onHit();
    }
    [[nodiscard]] bool CheckIfHit(const WeaponTemplates::Weapon& /*weapon*/) const override { return killedByNextShot; }
    [[nodiscard]] bool IsBoss() const override { return boss; }

    int health = 1000;
    bool killedByNextShot = false;
    bool boss = false;
    std::vector<int> hits;
    std::vector<std::string> hitColliders; // "" for an empty hit
    std::function<void()> onHit;            // what the tank does after a hit (dies, ends the level)
};

// A tank level's aiming camera on the shipped content: the rig (operator, the sliding node in
// cover, the main camera), the level container, the hero's tank with its catalogue weapons, and
// enemy tanks straight ahead. Time runs at 60 frames per second.
class AimingRig : public herotest::HeroTest {
protected:
    static constexpr float frame = 1.0f / 60.0f;

    void SetUp() override {
        HeroTest::SetUp();
        engine::Screen::SetResolution(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
        container = engine::GameObject::Create("Level Container")->AddComponent<LevelContainer>();
        AddHero();
        rig = herotest::Spawn<CameraController>("Camera Rig", [this](CameraController& r) {
            engine::GameObject* op = engine::GameObject::Create("Operator", r.transform());
            engine::GameObject* slide = engine::GameObject::Create("Camera Slide", op->transform());
            slide->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, CameraController::coverZ));
            camera = engine::GameObject::Create("Main Camera", slide->transform())->AddComponent<engine::Camera>();
            camera->fieldOfView = 60.0f;
            r.mainCamera = camera;
            r.cameraTransform = slide->transform();
            r.fovIn = 30.0f;
        });
        Frame();
    }

    // An enemy tank registered in the game core, `distance` units ahead of the rig: its tower
    // stands in the aim's way, its hull below it.
    TestTank* AddTank(float distance, const std::string& name = "Tank") {
        engine::GameObject* root = engine::GameObject::Create(name);
        root->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, distance));
        engine::GameObject* hull = engine::GameObject::Create("Hull", root->transform());
        hull->transform()->SetLocalPosition(engine::Vector3(0.0f, -0.9f, 0.0f));
        hull->transform()->SetLocalScale(engine::Vector3(2.0f, 0.7f, 3.0f));
        hull->AddComponent<engine::BoxCollider>();
        engine::GameObject* tower = engine::GameObject::Create("Tank tower", root->transform());
        tower->transform()->SetLocalScale(engine::Vector3(1.2f, 0.5f, 1.4f));
        tower->AddComponent<engine::BoxCollider>();
        GameManager::tanks().emplace_back(root);
        engine::Physics::SyncTransforms();
        return root->AddComponent<TestTank>();
    }

    // The hero's weapon for this test: a catalogue record with the test's changes.
    WeaponTemplates::Weapon& MainWeapon(WeaponTemplates::TemplateName kind = WeaponTemplates::TemplateName::Standart) {
        hero->heroMainWeapon = *weapons->GetWeaponeTemplate(kind);
        return *hero->heroMainWeapon;
    }

    // Finger actions, in pixels of the reference screen.
    void Finger(engine::PointerAction action, engine::Vector2 position, int fingerId = 0) {
        world->GetSubsystem<engine::InputSystem>().QueuePointer({fingerId, action, position});
    }
    static engine::Vector2 Middle() {
        return {engine::Screen::kReferenceWidth * 0.5f, engine::Screen::kReferenceHeight * 0.5f};
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame(frame);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / frame + 0.5f)); }

    // The fight is on and the tank is out with the camera zoomed in, a finger down in the middle.
    void PeekOut() {
        GameManager::SetGameState(GameManager::GameState::InGame);
        Finger(engine::PointerAction::Down, Middle());
        rig->MoveToShootPos();
        Seconds(CameraController::slideSeconds + 0.05f);
        ASSERT_EQ(rig->CameraState(), CameraController::CameraStates::aiming);
    }

    // Lifts the finger (the volley starts in this frame).
    void Release() {
        Finger(engine::PointerAction::Up, Middle());
        Frame(frame);
    }

    // The shots the volleys left under the level container, oldest first.
    [[nodiscard]] std::vector<HeroBullet*> Shots() const {
        return container->gameObject()->GetComponentsInChildren<HeroBullet>();
    }

    LevelContainer* container = nullptr;
    CameraController* rig = nullptr;
    engine::Camera* camera = nullptr;
};

} // namespace aimingtest
