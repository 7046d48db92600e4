#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/hero/level/LevelContainer.h"

namespace propstest {

// One physics step per frame, so "one step later" is one frame later.
constexpr float kStep = 0.02f;

// A level with only its container (debris goes under "Parts"), and nothing else: the props and
// houses under test stand on their own.
class PropScene : public ::testing::Test {
protected:
    void SetUp() override {
        container = engine::GameObject::Create("Level Container")->AddComponent<LevelContainer>();
        parts = engine::GameObject::Create("Parts", container->transform());
        container->partsContainer = parts;
        Steps(1);
    }

    void Steps(int count) { world.RunFrames(count, kStep); }

    // A component made on an inactive object, so its scene data is set before it wakes.
    template <class T, class Setup> static T* Spawn(const std::string& name, Setup setup, engine::Transform* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        object->SetActive(false);
        T* component = object->AddComponent<T>();
        setup(*component);
        object->SetActive(true);
        return component;
    }

    // A box with a collider, and with a rigid body when `body` (kinematic: held in place).
    static engine::GameObject* Box(const std::string& name, engine::Vector3 position, engine::Transform* parent = nullptr,
                                   bool body = false) {
        engine::GameObject* box = engine::GameObject::Create(name, parent);
        box->transform()->SetPosition(position);
        box->AddComponent<engine::BoxCollider>();
        if (body) box->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        return box;
    }

    [[nodiscard]] bool IsDebris(const engine::GameObject* piece) const {
        return piece != nullptr && piece->transform()->parent() == parts->transform() && piece->CompareTag("BrknParts");
    }

    engine::World world;
    LevelContainer* container = nullptr;
    engine::GameObject* parts = nullptr;
};

} // namespace propstest
