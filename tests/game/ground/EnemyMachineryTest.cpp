/*
 * Checks the shared pieces enemies are built from, each apart from a whole enemy. The gun order,
 * arrow fade, alarm latch and shake factor are plain rules, so their tests feed them values with
 * no scene at all. Registration, hit acceptance, explosions and wrecks need a running level, which
 * the EnemyPieces fixture sets up on top of the shot tests' scene. Those tests act through static
 * calls, move time on with Steps, and then read the results from doubles, rigid bodies and
 * materials.
 */
#include <gtest/gtest.h>

#include "game/hero/ShotTestSupport.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/level/GameLayers.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/ground/kit/EnemyMachinery.h"
#include "game/ground/kit/ExplosionHelper.h"

using namespace shottest;

namespace {

// Choose picks the arm for this shot from the stored id and the arms still present, and After
// turns that choice into the id to store for the next one. With the left arm lost, id 0 falls over
// to 1 and After(1) gives 0 again, so the right arm goes on firing every time. With both arms lost
// the choice is 99.
TEST(BurstGunOrder, ArmsAlternateAndLostArmsAreSkipped) {
    struct Case {
        int id;
        bool left, right;
        int chosen, after;
    };
    const Case cases[] = {
        {0, true, true, 0, 1},    {1, true, true, 1, 0},     {99, true, true, 99, 0}, // 99 -> 0 after the shot
        {0, false, true, 1, 0},   {1, true, false, 0, 1},    {0, true, false, 0, 1},
        {0, false, false, 99, 0}, {1, false, false, 99, 0},
    };
    for (const Case& c : cases) {
        const int chosen = BurstGuns::Choose(c.id, c.left, c.right);
        EXPECT_EQ(chosen, c.chosen) << "from " << c.id << " left " << c.left << " right " << c.right;
        // After is given the arm that was chosen, not the id the case began with; a fall-over from
        // 0 to 1 therefore stores 0, not 1.
        EXPECT_EQ(BurstGuns::After(chosen), c.after) << "after " << chosen;
    }
}

TEST(OffScreenArrowFade, InvisibleNearTheCentreVisibleFarOut) {
    // Both edges belong to the ramp 0.0083 * d - 3.16: at 380 it gives -0.006, not the flat 0 of
    // 379.9, and at 500 it gives 0.99, not the 1 of 500.1. The 1e-3 tolerance is tight enough to
    // tell these apart. In the middle, 440 gives 3.652 - 3.16 = 0.492.
    const std::pair<float, float> table[] = {{0.0f, 0.0f},       {379.9f, 0.0f}, {380.0f, 0.0083f * 380.0f - 3.16f},
                                             {440.0f, 0.492f},   {500.0f, 0.99f}, {500.1f, 1.0f}, {2000.0f, 1.0f}};
    for (const auto& [d, alpha] : table) EXPECT_NEAR(OffScreenArrow::Alpha(d), alpha, 1e-3f) << d;
}

TEST(EnemyAlarmLatch, OneWakeUpPerAlarmAndNoneForTheDead) {
    EnemyAlarm alarm;
    EXPECT_TRUE(alarm.Raise());
    EXPECT_FALSE(alarm.Raise()) << "a repeat during the delay schedules nothing";
    EXPECT_TRUE(alarm.Wake(false));
    EXPECT_TRUE(alarm.isAlarm);
    EXPECT_FALSE(alarm.Raise()) << "awake";

    // A second latch is needed because the first is already awake and would refuse to be raised.
    // Death during the delay is passed to Wake, which then leaves isAlarm unset.
    EnemyAlarm dead;
    EXPECT_TRUE(dead.Raise());
    EXPECT_FALSE(dead.Wake(true));
    EXPECT_FALSE(dead.isAlarm);
}

TEST(ExplosionShake, FallsFromThreeAtTheHeroToHalfFromAHundredUnits) {
    // The points lie on 3 - d / 40, held at 0.5 from 100 on: 40 units give 3 - 1 = 2, and 150
    // would give -0.75 without that floor.
    const std::pair<float, float> table[] = {{0.0f, 3.0f}, {40.0f, 2.0f}, {100.0f, 0.5f}, {150.0f, 0.5f}};
    for (const auto& [d, k] : table) EXPECT_FLOAT_EQ(ExplosionHelper::ShakeFactor(d), k) << d;
}

class EnemyPieces : public ShotTest {
protected:
    void SetUp() override {
        ShotTest::SetUp();
        engine::GameObject::Create("Core")->AddComponent<GameManager>();
        GameManager::tanks().emplace_back(engine::GameObject::Create("Another enemy")); // the level goes on
        GameManager::SetGameState(GameManager::GameState::InGame);
    }
};

TEST_F(EnemyPieces, RegistrationCountsEveryStartButListsOnce) {
    engine::GameObject* enemy = Box("Mech", Vector3(0.0f, 0.0f, 20.0f));
    GameManager* manager = GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    // The counts are compared with their values before the calls, so what the fixture has already
    // registered does not matter.
    const int before = manager->maxEnemysOnLevel;
    EnemyRegistration::Join(GameManager::tanks(), enemy);
    EnemyRegistration::Join(GameManager::tanks(), enemy);
    EXPECT_EQ(manager->maxEnemysOnLevel, before + 2);
    EXPECT_EQ(std::count(GameManager::tanks().begin(), GameManager::tanks().end(), enemy), 1);

    const int kills = hero->KilledEnemys();
    // One Leave is enough after two Joins, since the list holds the enemy once; it also credits
    // the hero with a kill.
    EnemyRegistration::Leave(GameManager::tanks(), enemy);
    EXPECT_EQ(hero->KilledEnemys(), kills + 1);
    EXPECT_FALSE(EnemyRegistration::IsListed(GameManager::tanks(), enemy));
}

TEST_F(EnemyPieces, OneHitPerTimeStampAndNoneWhenDead) {
    // AcceptHit keeps the time of the last accepted hit in this variable. It starts at -1, which
    // no game time equals, so the first hit gets through.
    float hitTime = -1.0f;
    EXPECT_TRUE(EnemyDeath::AcceptHit(hitTime, false));
    EXPECT_FALSE(EnemyDeath::AcceptHit(hitTime, false)) << "second hit in the same frame";
    Steps(1);
    EXPECT_TRUE(EnemyDeath::AcceptHit(hitTime, false));
    // Without this step the refusal below could come from the repeated time stamp instead of from
    // death.
    Steps(1);
    EXPECT_FALSE(EnemyDeath::AcceptHit(hitTime, true)) << "dead";
}

TEST_F(EnemyPieces, ExplosionHalvesTankDamageOncePerExplosionAndGivesOthersTheFullValue) {
    engine::GameObject* tankObject = Box("Tank", Vector3(0.0f, 0.0f, 20.0f));
    // The turret is a second box under the same tank, so the blast can find the tank twice and
    // must still hit it once. Parenting without keeping the world position puts it at (0, 1, 20),
    // on top of the tank.
    Box("Tank turret", Vector3(0.0f, 1.0f, 0.0f))->transform()->SetParent(tankObject->transform(), false);
    auto* tank = tankObject->AddComponent<TankDouble>();
    auto* mech = Box("Mech", Vector3(1.5f, 0.0f, 20.0f))->AddComponent<ContractEnemy>();
    Steps(1);

    // The odd damage shows the rounding: 301 halved for the tank is truncated to 150, while the
    // mech takes all 301.
    ExplosionHelper::ExplosionHit(4.0f, Vector3(0.5f, 0.5f, 20.0f), 301);
    EXPECT_EQ(tank->hits, std::vector<int>{150});
    EXPECT_EQ(tank->hitColliders, std::vector<bool>{false});
    EXPECT_EQ(mech->log.taken, std::vector<int>{301});
    EXPECT_EQ(mech->log.lastHit.collider.Get(), nullptr) << "an explosion's record has only its point";

    // No step passes between the two explosions, so the once-per-tank rule has to be kept within a
    // single call and not by time stamp.
    ExplosionHelper::ExplosionHit(4.0f, Vector3(0.5f, 0.5f, 20.0f), 301);
    EXPECT_EQ(tank->hits, (std::vector<int>{150, 150})) << "a second explosion hits again";
}

TEST_F(EnemyPieces, AFreshRagdollIsNotPushedAnOlderOneIs) {
    const auto ragdoll = [this](const std::string& name, float x, float diedAgo) {
        engine::GameObject* object = Box(name, Vector3(x, 0.5f, 20.0f), Vector3(0.5f, 0.5f, 0.5f));
        object->SetLayer(GameLayers::ExplosionInteraction);
        auto* body = object->AddComponent<engine::Rigidbody>();
        // Gravity would give both bodies a speed of their own and hide whether the explosion
        // pushed them.
        body->SetUseGravity(false);
        object->AddComponent<SoldierDouble>()->timeOfDeath = engine::Time::time() - diedAgo;
        return body;
    };
    Steps(5);
    // The two bodies stand one unit either side of the blast, so the time since death is what sets
    // them apart.
    engine::Rigidbody* fresh = ragdoll("Fresh", -1.0f, 0.05f);
    engine::Rigidbody* settled = ragdoll("Settled", 1.0f, 0.5f);
    Steps(1);
    ExplosionHelper::ExplosionHit(3.0f, Vector3(0.0f, 0.0f, 20.0f), 10);
    Steps(1);
    EXPECT_FLOAT_EQ(fresh->velocity().magnitude(), 0.0f);
    EXPECT_GT(settled->velocity().magnitude(), 0.1f);
}

TEST_F(EnemyPieces, TankExplosionShakeScalesWithDistance) {
    engine::GameObject* near = Box("Near", Vector3(0.0f, 0.0f, 40.0f));
    ExplosionHelper::ShakeTankExplosion(*near->transform());
    EXPECT_GT(mainShake->rotation[2].power, 0.0f);
    // Comparing the axes with each other checks the 1 to 2 split of power, whatever the distance
    // factor is.
    EXPECT_NEAR(mainShake->rotation[0].power * 2.0f, mainShake->rotation[2].power, 1e-4f);
    EXPECT_NEAR(mainShake->rotation[2].speed, mainShake->rotation[0].speed, 1e-4f);
}

TEST_F(EnemyPieces, WreckPartsKeepTheirOwnTexturesAndArePushedOnTheNextStep) {
    engine::GameObject* enemy = engine::GameObject::Create("Mech");
    enemy->transform()->SetPosition(Vector3(0.0f, 0.0f, 20.0f));
    auto crash = std::make_unique<engine::Material>("Unlit/Texture");
    auto crashTex = std::make_unique<engine::Texture2D>("Crash", 2, 2);
    crash->SetTexture("_CrashTex", crashTex.get());
    engine::Texture2D red("Red", 2, 2), blue("Blue", 2, 2);
    engine::Material redLook("Standard"), blueLook("Standard");
    redLook.SetMainTexture(&red);
    blueLook.SetMainTexture(&blue);
    const auto part = [enemy](const std::string& name, engine::Material& look, float x) {
        engine::GameObject* object = engine::GameObject::Create(name, enemy->transform());
        object->transform()->SetLocalPosition(Vector3(x, 1.0f, 0.0f));
        object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&look);
        return object;
    };
    engine::GameObject* left = part("Left", redLook, -1.0f);
    engine::GameObject* right = part("Right", blueLook, 1.0f);
    // Shares its look with "Left", to show that parts with the same texture get one wreck material
    // between them.
    part("Left again", redLook, -2.0f);
    engine::Material plainLook("Standard"); // colour only, as the models built from boxes are
    engine::GameObject* plain = part("Plain", plainLook, 2.0f);
    // Has to be set before the parts are broken, as the wreck materials take their colour from
    // this one.
    crash->SetColor(engine::Color(0.12f, 0.1f, 0.09f, 1.0f));

    EnemyDeath::CrashMaterials materials(crash.get());
    // The parts come back in child order, so index 2 below is "Left again". They had no rigid
    // bodies; breaking the enemy apart adds them.
    const auto parts = EnemyDeath::BreakApart(*enemy, materials);
    ASSERT_EQ(parts.size(), 4u);
    const engine::Material* leftWreck = left->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    const engine::Material* rightWreck = right->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    ASSERT_NE(leftWreck, nullptr);
    EXPECT_EQ(leftWreck->mainTexture(), &red);
    EXPECT_EQ(rightWreck->mainTexture(), &blue);
    // The wreck look is the crash material with the part's own main texture put in; its other
    // textures carry over.
    EXPECT_EQ(leftWreck->GetTexture("_CrashTex"), crashTex.get());
    EXPECT_EQ(parts[2].Get()->GetComponent<engine::MeshRenderer>()->sharedMaterial(), leftWreck) << "one material per texture";
    const engine::Material* plainWreck = plain->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    EXPECT_EQ(plainWreck->mainTexture(), nullptr);
    EXPECT_FLOAT_EQ(plainWreck->color().r, 0.12f) << "a part without a texture burns dark, not white";
    for (const auto& p : parts) EXPECT_FLOAT_EQ(p.Get()->GetComponent<engine::Rigidbody>()->mass(), 30.0f);

    // Added here just to have a behaviour that can run the coroutine.
    engine::Behaviour* runner = enemy->AddComponent<ContractEnemy>();
    runner->StartCoroutine(EnemyDeath::AddForceToBrokenParts(parts, enemy->transform()->position(), EnemyDeath::partsPower));
    EXPECT_FLOAT_EQ(right->GetComponent<engine::Rigidbody>()->velocity().magnitude(), 0.0f) << "not before the next step";
    // Leaves room for the coroutine to resume and for physics to turn its force into velocity.
    // "Right" sits at x = 1 from the enemy's position, so a push outwards gives it a positive x.
    Steps(2);
    EXPECT_GT(right->GetComponent<engine::Rigidbody>()->velocity().x, 0.0f);
}

} // namespace
