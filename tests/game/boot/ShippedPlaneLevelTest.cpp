#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/airnaval/AirContainer.h"
#include "game/airnaval/AirPlane.h"
#include "game/boot/CampaignTable.h"
#include "game/boot/GameBoot.h"
#include "game/core/analytics/AnalyticsSend.h"
#include "game/core/level/GameLayers.h"
#include "game/hero/HeroTestSupport.h"
#include "game/hero/level/LevelContainer.h"
#include "game/hero/level/WaveGenerator.h"
#include "game/hero/vehicles/PlaneController.h"

using engine::Vector3;

namespace {

enum class Kind { Main, Right, Left, LeftTop };

// The plane levels as shipped, with every kind their scenes name.
class ShippedPlaneLevel : public herotest::HeroTest {
protected:
    void SetUp() override {
        GameBoot::RegisterComponents();
        HeroTest::SetUp();
        ASSERT_TRUE(GameBoot::RegisterScenes("tables/BuildScenes.json"));
        std::string error;
        const engine::Json table = engine::ParseJsonText(*engine::ContentFolder::ReadText(kCampaignTable, &error)).json;
        for (const engine::Json& entry : table["levels"]) {
            if (entry["mode"] == "Plane") planeLevels.push_back(entry["level"].get<int>());
        }
        ASSERT_FALSE(planeLevels.empty());
    }

    void Load(int level) {
        ASSERT_TRUE(engine::SceneManager::LoadScene("Level_" + std::to_string(level)));
        // The game core of the start-up scene, which the level-end check runs in.
        if (GameManager::Instance() == nullptr) {
            engine::GameObject* core = engine::GameObject::Create("Core");
            core->AddComponent<AnalyticsSend>();
            core->AddComponent<GameManager>();
        }
        for (int frame = 0; frame < 3; ++frame) Frame();
        ASSERT_NE(PlaneController::Instance(), nullptr);
        ASSERT_NE(AirContainer::Instance(), nullptr);
    }

    // What kind of route a plane took: a hand-drawn one by its name; a main route has five points;
    // a side route starts 10 out to the side it comes from (r for the right kind).
    static Kind KindOf(const engine::Spline& route, const AirContainer& air) {
        if (route.gameObject()->name().find("Spline") != std::string::npos) return Kind::LeftTop;
        if (route.PointCount() == 5) return Kind::Main;
        const Vector3 out = route.GetPoint(0).position - route.GetPoint(1).position;
        return Vector3::Dot(out, air.transform()->right()) > 0.0f ? Kind::Right : Kind::Left;
    }

    std::vector<int> planeLevels;
};

} // namespace

// Every plane level carries the routes' container under the hero plane, turned so its backward
// axis is the flight's way; its zones are switched off, so no shot or sweep meets them; it lists
// hand-drawn routes that survive their planes; the hero rides in the plane; and the ground under
// the flight lies below the height where diving planes burst.
TEST_F(ShippedPlaneLevel, EveryPlaneLevelCarriesItsRoutesWithTheHero) {
    for (const int level : planeLevels) {
        SCOPED_TRACE("level " + std::to_string(level));
        Load(level);
        const PlaneController* plane = PlaneController::Instance();
        const AirContainer* air = AirContainer::Instance();
        EXPECT_TRUE(air->transform()->IsChildOf(plane->transform()));
        EXPECT_GT(Vector3::Dot(-air->transform()->forward(), plane->FlightVelocity().normalized()), 0.999f);
        for (const engine::BoxCollider* zone : {air->spawnZone.Get(), air->spawnZoneLeft.Get(), air->spawnZoneRight.Get(),
                                                air->spawnZoneTop.Get(), air->followZone.Get()}) {
            ASSERT_NE(zone, nullptr);
            EXPECT_FALSE(zone->enabled()) << zone->name();
        }
        ASSERT_FALSE(air->splines.empty());
        for (const auto& route : air->splines) {
            ASSERT_NE(route.Get(), nullptr);
            EXPECT_NE(route->name().find("Spline"), std::string::npos);
            EXPECT_EQ(route->transform()->parent(), air->splineContainer->transform()) << "new routes keep clear of its end";
        }
        EXPECT_LT(Vector3::Distance(Hero::Instance()->transform()->position(), plane->transform()->position()), 1.0f);
        const std::optional<engine::RaycastHit> ground =
            engine::Physics::Raycast(plane->transform()->position(), Vector3::down, 1000.0f, GameLayers::ShotLayers());
        ASSERT_TRUE(ground.has_value());
        EXPECT_LT(ground->point.y, AirPlane::burstHeight);
    }
    EXPECT_EQ(log.Count("rror"), 0);
}

// A plane level flown for a seed: its planes come on all four kinds of route, grow in, bank with
// their trails on the way, and hold in the plane camera's view at the hero's speed; shot down one
// by one they win the level once the whole stream has come and gone.
TEST_F(ShippedPlaneLevel, APlaneLevelFliesEveryKindOfRouteAndHoldsItsPlanesInView) {
    const int level = planeLevels.front();
    Load(level);
    PlaneController* plane = PlaneController::Instance();
    const AirContainer* air = AirContainer::Instance();
    const WaveGenerator* waves = WaveGenerator::Instance();
    const engine::Camera* camera = plane->mainCamera.Get();
    ASSERT_NE(camera, nullptr);
    engine::Random::InitState(2); // a seed whose stream brings every kind
    plane->AimPressed();
    ASSERT_EQ(GameManager::gameState(), GameManager::GameState::InGame);

    std::set<Kind> kinds;
    std::map<int, bool> seen; // planes met (by instance), and whether each held in view
    float widestTrail = 0.0f;
    int shot = 0;
    for (int frame = 0; frame < 60 * 200 && GameManager::gameState() == GameManager::GameState::InGame; ++frame) {
        Frame();
        for (AirPlane* enemy : LevelContainer::Instance()->GetComponentsInChildren<AirPlane>()) {
            if (!enemy->IsAlive() || !enemy->IsInit()) continue;
            const int id = enemy->GetInstanceID();
            if (!seen.contains(id)) {
                seen[id] = false;
                kinds.insert(KindOf(*enemy->Route(), *air));
            }
            for (const engine::TrailRenderer* trail : enemy->GetComponentsInChildren<engine::TrailRenderer>())
                widestTrail = std::max(widestTrail, trail->startWidth());
            if (enemy->RoutePercent() < 0.99 || enemy->transform()->localScale().x < 1.0f) continue;
            const Vector3 view = camera->WorldToViewportPoint(enemy->transform()->position());
            seen[id] = view.z > 0.0f && view.x > 0.05f && view.x < 0.95f && view.y > 0.05f && view.y < 0.95f;
            EXPECT_TRUE(seen[id]) << "held at " << view.x << ", " << view.y;
            EXPECT_NEAR(enemy->AircraftSpeed(), plane->PartsHelicopter1().speed, 1.0f);
            enemy->HitByBullet(engine::RaycastHit{}, enemy->Health());
            ++shot;
        }
    }
    EXPECT_EQ(GameManager::gameState(), GameManager::GameState::PreWin);
    EXPECT_EQ(shot, waves->enemiesPrefabs.count);
    EXPECT_EQ(static_cast<int>(seen.size()), waves->enemiesPrefabs.count);
    EXPECT_EQ(kinds, (std::set<Kind>{Kind::Main, Kind::Right, Kind::Left, Kind::LeftTop}));
    EXPECT_GT(widestTrail, 0.01f) << "they banked on the way in";
    EXPECT_EQ(log.Count("rror"), 0);
}
