/*
 * Plays a plane level with a stream of three enemy planes and checks the game state after each one
 * is shot down. The fixture adds a wave generator to the small plane level and starts play. The
 * test then lists the living planes, downs one and runs frames in turn, relying on SetUp to leave
 * the first plane already flying.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/data/Template.h"
#include "engine/physics/RaycastHit.h"
#include "game/airnaval/AirPlane.h"
#include "game/airnaval/PlaneTestSupport.h"
#include "game/hero/level/WaveGenerator.h"

using State = GameManager::GameState;

namespace {

class PlaneWaveWin : public planetest::PlaneLevel {
protected:
    void SetUp() override {
        PlaneLevel::SetUp();
        waves = herotest::Spawn<WaveGenerator>("Waves", [](WaveGenerator& g) {
            g.enemiesOnStage = 2;
            g.spawnTimeOut = 1.0f;
            g.enemiesPrefabs.enemyPrefab = engine::AssetRef<engine::Template>("AirNaval/AirPlane");
            g.enemiesPrefabs.count = 3;
        });
        Frame();
        plane->AimPressed();
        GameManager::SetGameState(State::InGame); // what the HUD's HideLobby does
        Frame();
    }

    [[nodiscard]] std::vector<AirPlane*> Living() const {
        std::vector<AirPlane*> living;
        for (AirPlane* enemy : LevelContainer::Instance()->GetComponentsInChildren<AirPlane>()) {
            if (enemy->IsAlive()) living.push_back(enemy);
        }
        return living;
    }

    // Deals exactly the health the plane has left, so one hit is enough. The frame runs before the
    // caller reads the game state and kill count.
    void ShootDown(AirPlane& enemy) {
        enemy.HitByBullet(engine::RaycastHit{}, enemy.Health());
        EXPECT_FALSE(enemy.IsAlive());
        Frame();
    }

    WaveGenerator* waves = nullptr;
};

} // namespace

// The level is won only once the whole stream has come and none is left, not at the first plane
// shot down.
TEST_F(PlaneWaveWin, TheLevelIsWonWhenTheWholeStreamIsDown) {
    ASSERT_EQ(Living().size(), 1u);
    ShootDown(*Living()[0]);
    EXPECT_EQ(GameManager::gameState(), State::InGame) << "two more are still to come";
    EXPECT_EQ(hero->KilledEnemys(), 1);
    EXPECT_EQ(waves->EnemysCount(), 0);

    // Ends at the third spawn or after 130 frames; the assert below fails if the frames ran out
    // first.
    for (int f = 0; f < 130 && waves->spawnedCount < 3; ++f) Frame();
    ASSERT_EQ(waves->spawnedCount, 3);
    ASSERT_EQ(Living().size(), 2u);
    ShootDown(*Living()[0]);
    EXPECT_EQ(GameManager::gameState(), State::InGame) << "one is still in the air";
    // Living() builds its list anew on each call, so index 0 is now the survivor.
    ShootDown(*Living()[0]);
    EXPECT_EQ(GameManager::gameState(), State::PreWin);
    EXPECT_EQ(hero->KilledEnemys(), 3);
    EXPECT_TRUE(GameManager::airEnemies().empty()) << "the planes join no registry";
}
