#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineComponents.h"
#include "game/airnaval/AirContainer.h"
#include "game/airnaval/AirNavalComponents.h"
#include "game/core/analytics/AnalyticsSend.h"
#include "game/hero/HeroTestSupport.h"
#include "game/hero/level/LevelContainer.h"
#include "game/hero/vehicles/PlaneController.h"

namespace planetest {

// A plane level as the level generator lays it out, small: the hero plane turned half round and
// flying world +z at 30, the hero riding in it, and under it the routes' container turned with it
// (its forward f pointing back from the flight), with the five zones and the routes' parent.
class PlaneLevel : public herotest::HeroTest {
protected:
    static constexpr float heroSpeed = 30.0f;

    struct Zone {
        const char* name;
        engine::Vector3 centre;
        engine::Vector3 size;
    };

    void SetUp() override {
        HeroTest::SetUp();
        engine::RegisterSplineComponents();
        RegisterAirNavalComponents();
        auto* core = engine::GameObject::Create("Core");
        core->AddComponent<AnalyticsSend>();
        core->AddComponent<GameManager>();
        engine::GameObject* level = engine::GameObject::Create("Level Container");
        engine::GameObject* parts = engine::GameObject::Create("Parts", level->transform());
        levelContainer = level->AddComponent<LevelContainer>();
        levelContainer->SetPartsContainer(parts);
        plane = herotest::Spawn<PlaneController>("Hero Plane", [](PlaneController& p) {
            p.partsHelicopter.speed = heroSpeed;
            p.partsHelicopter.hitBox = p.gameObject()->AddComponent<engine::BoxCollider>();
            p.transform()->SetPositionAndRotation(engine::Vector3(0.0f, 20.0f, 0.0f), engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
        });
        AddHero(Hero::GameTypes::Plane);
        hero->transform()->SetParent(plane->transform(), false);
        air = herotest::Spawn<AirContainer>("Air Container", [this](AirContainer& a) {
            const auto box = [&a](const Zone& zone) {
                engine::GameObject* object = engine::GameObject::Create(zone.name, a.transform());
                object->transform()->SetLocalPosition(zone.centre);
                auto* collider = object->AddComponent<engine::BoxCollider>();
                collider->SetSize(zone.size);
                collider->SetEnabled(false);
                return collider;
            };
            a.spawnZone = box({"Spawn Zone", {0, 10, 45}, {40, 8, 16}});
            a.spawnZoneLeft = box({"Spawn Zone Left", {-34, 8, -20}, {8, 8, 16}});
            a.spawnZoneRight = box({"Spawn Zone Right", {34, 8, -20}, {8, 8, 16}});
            a.spawnZoneTop = box({"Spawn Zone Top", {0, 28, -25}, {30, 4, 16}});
            a.followZone = box({"Follow Zone", {0, 5, -38}, {24, 8, 12}});
            a.splineContainer = engine::GameObject::Create("Routes", a.transform());
        }, plane->transform());
    }

    // A route drawn by hand under the routes' parent, listed for the left-top kind; its points
    // in the container's space.
    engine::Spline* AddHandDrawnRoute(const std::string& name, const std::vector<engine::Vector3>& local) {
        engine::GameObject* object = engine::GameObject::Create(name, air->splineContainer->transform());
        auto* route = object->AddComponent<engine::Spline>();
        route->sampleRate = AirContainer::sampleRate;
        for (const engine::Vector3 point : local) route->points.push_back(engine::SplinePoint{point});
        air->splines.emplace_back(route);
        return route;
    }

    // Reseeds the engine's generator so that its next whole draw from 0..3 is `kind`: the route
    // kind the next plane will ask for.
    static void SeedForKind(int kind) {
        for (int seed = 1;; ++seed) {
            engine::Random::InitState(seed);
            if (engine::Random::Range(0, 4) != kind) continue;
            engine::Random::InitState(seed);
            return;
        }
    }

    [[nodiscard]] engine::Vector3 F() const { return air->transform()->forward(); }
    [[nodiscard]] engine::Vector3 R() const { return air->transform()->right(); }

    PlaneController* plane = nullptr;
    AirContainer* air = nullptr;
    LevelContainer* levelContainer = nullptr;
};

} // namespace planetest
