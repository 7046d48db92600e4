#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/hero/HeroTestSupport.h"
#include "engine/core/Time.h"
#include "engine/data/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/analytics/AnalyticsSend.h"
#include "game/hero/vehicles/PlaneController.h"
#include "game/hero/level/WaveGenerator.h"

using herotest::HeroTest;
using herotest::Spawn;
using State = GameManager::GameState;

namespace {

constexpr float frame = 1.0f / 60.0f;

class PlaneMode : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        auto* core = engine::GameObject::Create("Core");
        core->AddComponent<AnalyticsSend>();
        core->AddComponent<GameManager>();
        engine::GameObject* prototype = engine::GameObject::Create("Enemy plane");
        enemyTemplate = engine::Template::FromObject(*prototype);
        engine::Object::Destroy(prototype);
    }

    WaveGenerator* AddGenerator(int onStage, float timeOut, int count) {
        return Spawn<WaveGenerator>("Waves", [&](WaveGenerator& g) {
            g.enemiesOnStage = onStage;
            g.spawnTimeOut = timeOut;
            g.enemiesPrefabs.count = count;
            g.enemiesPrefabs.enemyPrefab = enemyTemplate.get();
        });
    }

    // A plane with `guns` guns, each muzzle with its flash, flying along world +z (its backward axis).
    PlaneController* AddPlane(int guns = 2) {
        plane = Spawn<PlaneController>("Plane", [&](PlaneController& p) {
            p.partsHelicopter.speed = 30.0f;
            p.partsHelicopter.hitBox = p.gameObject()->AddComponent<engine::BoxCollider>();
            for (int i = 0; i < guns; ++i) {
                engine::GameObject* gun = engine::GameObject::Create("Gun", p.transform());
                engine::GameObject* muzzle = engine::GameObject::Create("Muzzle", gun->transform());
                muzzle->transform()->SetLocalPosition(engine::Vector3(static_cast<float>(i) - 1.0f, 0.0f, -2.0f));
                engine::GameObject::Create("Flash", muzzle->transform())->AddComponent<engine::ParticleSystem>();
                p.partsHelicopter.gun.emplace_back(gun->transform());
                p.partsHelicopter.shootPoint.emplace_back(muzzle->transform());
            }
        });
        plane->transform()->SetRotation(engine::Quaternion::Euler(engine::Vector3(0.0f, 180.0f, 0.0f)));
        Frame();
        return plane;
    }

    // Frames until `seconds` of game time have passed, noting the time of every spawn.
    void RunFor(float seconds, const WaveGenerator& waves) {
        const float until = engine::Time::time() + seconds;
        while (engine::Time::time() < until - frame / 2) {
            const int before = waves.spawnedCount;
            Frame();
            for (int i = before; i < waves.spawnedCount; ++i) spawnTimes.push_back(engine::Time::time());
        }
    }

    std::unique_ptr<engine::Template> enemyTemplate;
    PlaneController* plane = nullptr;
    std::vector<float> spawnTimes;
};

} // namespace

// Three on stage, 2 s apart, ten in all: at 0, 2 and 4 s, then only once one of the three is
// gone, and never sooner than the 2 s after the last spawn; none after the tenth.
TEST_F(PlaneMode, WavesSpawnWhileThereIsRoomOnStageUntilTheCountHasCome) {
    WaveGenerator* waves = AddGenerator(3, 2.0f, 10);
    const float start = engine::Time::time();
    const int first = waves->spawnedCount;
    waves->InitWave();
    EXPECT_EQ(waves->spawnedCount, first + 1) << "the first plane comes in the frame of the tap";
    spawnTimes.push_back(start);
    EXPECT_EQ(waves->state, WaveGenerator::States::InProcess);

    RunFor(5.0f, *waves);
    ASSERT_EQ(spawnTimes.size(), 3u);
    EXPECT_NEAR(spawnTimes[1] - start, 2.0f, 2 * frame);
    EXPECT_NEAR(spawnTimes[2] - start, 4.0f, 2 * frame);
    EXPECT_EQ(waves->EnemysCount(), 3);

    waves->SetEnemysCount(waves->EnemysCount() - 1); // one shot down at 5 s
    RunFor(2.0f, *waves);
    ASSERT_EQ(spawnTimes.size(), 4u);
    EXPECT_NEAR(spawnTimes[3] - start, 6.0f, 2 * frame) << "not before 2 s after the last spawn";

    RunFor(3.0f, *waves); // 10 s: three alive, the routine waits for room
    ASSERT_EQ(spawnTimes.size(), 4u);
    waves->SetEnemysCount(waves->EnemysCount() - 1);
    const float death = engine::Time::time();
    RunFor(2 * frame, *waves);
    ASSERT_EQ(spawnTimes.size(), 5u);
    EXPECT_NEAR(spawnTimes[4], death + frame, frame / 2) << "the first frame after the death";

    for (int shotDown = 0; shotDown < 20; ++shotDown) {
        waves->SetEnemysCount(0);
        RunFor(2.5f, *waves);
    }
    EXPECT_EQ(spawnTimes.size(), 10u);
    EXPECT_EQ(waves->spawnedCount, 10);
}

// The level holds while planes are still to come or alive; a count of 0 spawns nothing and
// holds nothing.
TEST_F(PlaneMode, TheStreamHoldsTheLevelUntilItsWholeCountIsDown) {
    struct Case {
        int count;
        int expectedSpawns;
    };
    for (const Case c : {Case{0, 0}, Case{2, 2}}) {
        WaveGenerator* waves = AddGenerator(3, 1.0f, c.count);
        EXPECT_EQ(waves->HoldsLevel(), c.count > 0) << "count " << c.count;
        waves->InitWave();
        RunFor(3.0f, *waves);
        EXPECT_EQ(waves->spawnedCount, c.expectedSpawns);
        EXPECT_EQ(waves->EnemysCount(), c.expectedSpawns);
        EXPECT_EQ(waves->HoldsLevel(), c.count > 0) << "planes alive";
        waves->SetEnemysCount(0);
        EXPECT_FALSE(waves->HoldsLevel()) << "count " << c.count;
    }
}

// The plane flies along its backward axis in every state but Lose.
TEST_F(PlaneMode, ThePlaneStopsOnlyWhenThePlayerLoses) {
    AddHero(Hero::GameTypes::Plane);
    AddPlane();
    for (const State state : {State::Lobby, State::InGame, State::SlowMo, State::PreWin, State::Win, State::Lose}) {
        GameManager::SetGameState(state);
        const engine::Vector3 before = plane->transform()->position();
        Frame();
        const float moved = plane->transform()->position().z - before.z;
        if (state == State::Lose) EXPECT_EQ(moved, 0.0f);
        else EXPECT_NEAR(moved, 30.0f * frame, 1e-3f) << "state " << static_cast<int>(state);
    }
}

// With three guns the volleys still come from the first two in turn, and only in the fight.
TEST_F(PlaneMode, VolleysAlternateBetweenTheFirstTwoGuns) {
    AddHero(Hero::GameTypes::Plane);
    AddPlane(3);
    ASSERT_TRUE(plane->weaponTemplate.has_value());
    GameManager::SetGameState(State::InGame);
    std::vector<int> firing;
    for (int volley = 0; volley < 5; ++volley) {
        for (auto& flash : plane->shootVfx) flash->Stop();
        plane->HeroShootTypes(engine::Vector3::forward, *plane->weaponTemplate, engine::RaycastHit{});
        for (std::size_t g = 0; g < plane->shootVfx.size(); ++g)
            if (plane->shootVfx[g]->isPlaying()) firing.push_back(static_cast<int>(g));
    }
    EXPECT_EQ(firing, (std::vector<int>{0, 1, 0, 1, 0}));

    GameManager::SetGameState(State::Lobby);
    for (auto& flash : plane->shootVfx) flash->Stop();
    plane->HeroShootTypes(engine::Vector3::forward, *plane->weaponTemplate, engine::RaycastHit{});
    EXPECT_FALSE(plane->shootVfx[1]->isPlaying()) << "no volley outside the fight";
}

// After a hit the hit box rests for its moment and then takes hits again.
TEST_F(PlaneMode, TheHitBoxTakesHitsAgainAfterItsRest) {
    AddHero(Hero::GameTypes::Plane);
    AddPlane();
    GameManager::SetGameState(State::InGame);
    hero->SetDamage(1.0f, nullptr);
    engine::BoxCollider* box = plane->partsHelicopter.hitBox.Get();
    EXPECT_FALSE(box->enabled());
    while (engine::Time::time() < plane->mainTimeOut - frame) {
        Frame();
        EXPECT_FALSE(box->enabled());
    }
    Frame();
    Frame();
    EXPECT_TRUE(box->enabled());
}

// The first aim starts the level and the stream once; later presses change nothing.
TEST_F(PlaneMode, OnlyTheFirstAimStartsTheLevel) {
    AddHero(Hero::GameTypes::Plane);
    WaveGenerator* waves = AddGenerator(3, 2.0f, 10);
    AddPlane();
    plane->AimPressed();
    GameManager::SetGameState(State::InGame); // what the HUD's HideLobby does
    plane->AimPressed();
    plane->AimPressed();
    Frame();
    EXPECT_EQ(hud->Count("HideLobby"), 1);
    EXPECT_EQ(hud->Count("UpdateHealthBar"), 1);
    EXPECT_EQ(waves->spawnedCount, 1) << "one wave routine";
    EXPECT_EQ(profile->level_count, 1) << "one level start";
}
