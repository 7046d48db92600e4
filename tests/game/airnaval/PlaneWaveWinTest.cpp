#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/hero/HeroTestSupport.h"
#include "engine/data/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "game/airnaval/AirContainer.h"
#include "game/airnaval/AirNavalComponents.h"
#include "game/airnaval/AirPlane.h"
#include "game/core/analytics/AnalyticsSend.h"
#include "game/hero/level/LevelContainer.h"
#include "game/hero/vehicles/PlaneController.h"
#include "game/hero/level/WaveGenerator.h"

using herotest::HeroTest;
using herotest::Spawn;
using State = GameManager::GameState;

namespace {

class PlaneWaveWin : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        RegisterAirNavalComponents();
        auto* core = engine::GameObject::Create("Core");
        core->AddComponent<AnalyticsSend>();
        core->AddComponent<GameManager>();
        engine::GameObject::Create("Level Container")->AddComponent<LevelContainer>();
        AddHero(Hero::GameTypes::Plane);
        plane = Spawn<PlaneController>("Plane", [](PlaneController& p) {
            p.partsHelicopter.hitBox = p.gameObject()->AddComponent<engine::BoxCollider>();
        });
        engine::GameObject::Create("Air", plane->transform())->AddComponent<AirContainer>();
        engine::GameObject* prototype = engine::GameObject::Create("Enemy plane");
        prototype->AddComponent<engine::BoxCollider>();
        prototype->AddComponent<AirPlane>()->health = 50;
        enemyTemplate = engine::Template::FromObject(*prototype);
        engine::Object::Destroy(prototype);
        waves = Spawn<WaveGenerator>("Waves", [this](WaveGenerator& g) {
            g.enemiesOnStage = 2;
            g.spawnTimeOut = 1.0f;
            g.enemiesPrefabs.enemyPrefab = enemyTemplate.get();
            g.enemiesPrefabs.count = 3;
        });
        Frame();
        plane->AimPressed();
        GameManager::SetGameState(State::InGame); // what the HUD's HideLobby does
        Frame();
    }

    [[nodiscard]] std::vector<AirPlane*> Living() const {
        std::vector<AirPlane*> living;
        for (AirPlane* enemy : LevelContainer::Instance()->GetComponentsInChildren<AirPlane>())
            if (!enemy->isDead) living.push_back(enemy);
        return living;
    }

    void ShootDown(AirPlane& enemy) {
        enemy.HitByBullet(engine::RaycastHit{}, 30);
        enemy.HitByBullet(engine::RaycastHit{}, 30); // the same game time: ignored
        EXPECT_FALSE(enemy.isDead) << "one hit a frame";
        Frame();
        enemy.HitByBullet(engine::RaycastHit{}, 30);
        EXPECT_TRUE(enemy.isDead);
        enemy.HitByBullet(engine::RaycastHit{}, 30); // a wreck takes no more
        Frame();
    }

    std::unique_ptr<engine::Template> enemyTemplate;
    PlaneController* plane = nullptr;
    WaveGenerator* waves = nullptr;
};

} // namespace

// The level is won only once the whole count has come and none is left, not at the first plane
// shot down; each plane counts one kill however often its wreck is hit.
TEST_F(PlaneWaveWin, TheLevelIsWonWhenTheWholeStreamIsDown) {
    ASSERT_EQ(Living().size(), 1u);
    ShootDown(*Living()[0]);
    EXPECT_EQ(GameManager::gameState(), State::InGame) << "two more are still to come";
    EXPECT_EQ(hero->KilledEnemys(), 1);
    EXPECT_EQ(waves->EnemysCount(), 0);

    for (int f = 0; f < 130 && waves->spawnedCount < 3; ++f) Frame();
    ASSERT_EQ(waves->spawnedCount, 3);
    ASSERT_EQ(Living().size(), 2u);
    ShootDown(*Living()[0]);
    EXPECT_EQ(GameManager::gameState(), State::InGame) << "one is still in the air";
    ShootDown(*Living()[0]);
    EXPECT_EQ(GameManager::gameState(), State::PreWin);
    EXPECT_EQ(hero->KilledEnemys(), 3);
    EXPECT_TRUE(GameManager::airEnemies().empty()) << "the planes join no registry";
}

// A plane takes a five-point path in the container's space, grows in from nothing at its start,
// and keeps the hero plane's pace once it is flown.
TEST_F(PlaneWaveWin, APlaneFliesItsPathAndThenKeepsPace) {
    AirPlane* enemy = Living()[0];
    ASSERT_EQ(enemy->path.size(), 5u);
    EXPECT_LT(enemy->transform()->localScale().x, 1.0f) << "still growing in";
    for (int f = 0; f < 60 * 20 && !enemy->IsFollowing(); ++f) Frame();
    ASSERT_TRUE(enemy->IsFollowing());
    EXPECT_EQ(enemy->transform()->localScale().x, 1.0f);
    const AirContainer* air = AirContainer::Instance();
    const engine::Vector3 local = air->transform()->InverseTransformPoint(enemy->transform()->position());
    EXPECT_LT(engine::Vector3::Distance(local, enemy->path.back()), enemy->weave * 2.0f);
}
