#pragma once
#include <gtest/gtest.h>

#include <string>

#include "game/hero/HeroTestSupport.h"
#include "engine/core/Resources.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/ground/GroundComponents.h"
#include "game/hero/camera/CamShake.h"
#include "game/hero/level/LevelContainer.h"

namespace shottest {

// Frames of one physics step each, so a shot's flight can be timed to the step.
constexpr float kStep = 0.02f;

// A level with the shipped shot templates: the hero at the origin behind a box tagged "Hero tank"
// (2 wide, 1.4 high, 3 long, its face toward the enemies at z = 1.5), a hit point on that face, a
// miss point beside the tank, the level container, the aiming camera with its main camera and the
// main shake. The fight is on. Enemies stand down the +z axis; walls and panes go between.
class ShotScene : public herotest::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        RegisterGroundComponents();
        container = engine::GameObject::Create("Level Container")->AddComponent<LevelContainer>();
        engine::GameObject* rig = engine::GameObject::Create("Rig");
        camera = rig->AddComponent<CameraController>();
        camera->mainCamera = rig->AddComponent<engine::Camera>();
        rig->AddComponent<CamShake>();
        AddHero();
        heroBox = Box("Hero box", {0.0f, 0.7f, 0.0f}, {2.0f, 1.4f, 3.0f});
        heroBox->SetTag("Hero tank");
        hitPoint = engine::GameObject::Create("Hit 1");
        hitPoint->transform()->SetPosition({0.0f, 0.7f, 1.5f});
        missPoint = Box("Miss 1", {4.0f, 0.7f, 0.0f}, {0.6f, 0.6f, 0.6f});
        missPoint->SetTag("MissPoint");
        shooter = engine::GameObject::Create("Enemy");
        GameManager::SetGameState(GameManager::GameState::InGame);
        Frame(kStep);
    }

    static engine::GameObject* Box(const std::string& name, engine::Vector3 position, engine::Vector3 size,
                                   engine::Transform* parent = nullptr) {
        engine::GameObject* box = engine::GameObject::Create(name, parent);
        box->transform()->SetPosition(position);
        box->AddComponent<engine::BoxCollider>()->SetSize(size);
        return box;
    }

    // A wall across the line of fire at z.
    static engine::GameObject* Wall(float z) { return Box("Wall", {0.0f, 1.5f, z}, {8.0f, 3.0f, 0.4f}); }

    // The shipped template at `path`, at `position` under the level container.
    engine::GameObject* Make(const std::string& path, engine::Vector3 position,
                             engine::Quaternion rotation = engine::Quaternion::identity) const {
        const auto* original = engine::Resources::Load<engine::Template>(path);
        EXPECT_NE(original, nullptr) << path;
        return original != nullptr ? engine::Instantiate(*original, position, rotation, container->transform()) : nullptr;
    }

    // Steps until `done` holds or `seconds` have passed; the seconds it took, or -1.
    template <class Done> float StepUntil(Done done, float seconds) {
        for (float t = kStep; t <= seconds + kStep / 2; t += kStep) {
            Frame(kStep);
            if (done()) return t;
        }
        return -1.0f;
    }

    void StepFor(float seconds) { (void)StepUntil([] { return false; }, seconds); }

    [[nodiscard]] float Lost() const { return hero->HeroTankMaxHealth() - hero->Health(); }

    // Live copies of an effect template under the level container.
    [[nodiscard]] int Count(const std::string& effect) const {
        int n = 0;
        for (const auto& child : container->transform()->gameObject()->children()) {
            n += child->name() == effect + "(Clone)" ? 1 : 0;
        }
        return n;
    }

    LevelContainer* container = nullptr;
    CameraController* camera = nullptr;
    engine::GameObject* heroBox = nullptr;
    engine::GameObject* hitPoint = nullptr;
    engine::GameObject* missPoint = nullptr;
    engine::GameObject* shooter = nullptr;
};

} // namespace shottest
