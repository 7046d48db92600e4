/*
 * Checks an enemy tank on two levels. The plain tests call its static rules for damage, perks,
 * shot verdicts, route order and part mass with literal inputs, while the fixture tests spawn a
 * whole tank and watch its health, layers, shells and position. A scene test passes a setup lambda
 * that sets the tank's fields as it is built, runs one frame so that its start values exist, and
 * alarms and aims it before expecting a shot. The tank registry and the game state are reached
 * through static calls on GameManager, so SetUp prepares both before any tank is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShotTestSupport.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/level/GameLayers.h"
#include "game/ground/projectiles/EnemyBullet.h"
#include "game/ground/enemies/EnemyTank.h"
#include "game/hero/level/TargetsContainer.h"

using namespace shottest;

namespace {

using engine::Vector3;
using Types = EnemyTank::EnemyBulletTypes;
using Line = EnemyTank::LineOfFire;
using Verdict = EnemyTank::ShotVerdict;
using Mode = Hero::GameTypes;
using State = GameManager::GameState;

// The ground shot scene with the level's hit and miss point containers and an enemy tank 20
// units down +z, facing the hero; another enemy keeps the level going.
class EnemyTankTest : public ShotScene {
protected:
    // The base scene goes first, since hitPoint and missPoint are used here but not created here.
    void SetUp() override {
        ShotScene::SetUp();
        engine::GameObject::Create("Core")->AddComponent<GameManager>();
        other = engine::GameObject::Create("Another enemy");
        // Keeps the registry from running empty: when the tank under test dies, the count drops
        // from 2 to 1 and not to 0.
        GameManager::tanks().emplace_back(other);
        herotest::Spawn<TargetsContainer>("Targets", [this](TargetsContainer& t) {
            t.targetPoints = engine::GameObject::Create("TargetPoints", t.transform());
            hitPoint->transform()->SetParent(t.targetPoints.Get()->transform(), true);
            t.missPoints = engine::GameObject::Create("MissPoints", t.transform());
            missPoint->transform()->SetParent(t.missPoints.Get()->transform(), true);
        });
        GameManager::SetGameState(State::InGame); // a waking game manager sets the lobby
    }

    // The position is local to the parent. Only a part made with `collider` set can be passed to
    // On(), which reads its BoxCollider.
    static engine::GameObject* Part(const std::string& name, engine::Transform* parent, Vector3 local, bool collider = false) {
        engine::GameObject* part = engine::GameObject::Create(name, parent);
        part->transform()->SetLocalPosition(local);
        part->AddComponent<engine::MeshRenderer>();
        if (collider) part->AddComponent<engine::BoxCollider>();
        return part;
    }

    // Hull, "Tank tower" > "Cannon" > barrel and "FirePoint", and "Health bar Gradual" with its
    // frame, orange and red fills and icon.
    template <class Setup> EnemyTank* MakeTank(Setup setup, Vector3 at = Vector3(0.0f, 0.0f, 20.0f)) {
        return herotest::Spawn<EnemyTank>("Enemy tank", [&](EnemyTank& t) {
            engine::Transform* self = t.transform();
            self->SetPosition(at);
            // Half a turn about y maps the tank's own +z to world -z, so the positive z offsets of
            // the gun parts below lie on the hero's side.
            self->SetRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
            Part("Hull", self, Vector3(0.0f, 0.5f, 0.0f), true);
            engine::GameObject* turret = Part("Tank tower", self, Vector3(0.0f, 1.0f, 0.0f), true);
            engine::GameObject* gun = engine::GameObject::Create("Cannon", turret->transform());
            gun->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 0.5f));
            Part("Barrel", gun->transform(), Vector3(0.0f, 0.0f, 0.8f));
            // Offsets add up along the chain: 0.5 for the cannon plus 1.8 here puts the muzzle 2.3
            // in front of the tower's axis. With the default position that is world z 20 - 2.3 =
            // 17.7 at height 1, before the tower turns.
            engine::GameObject::Create("FirePoint", gun->transform())->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 1.8f));
            engine::GameObject* bar = engine::GameObject::Create("Health bar Gradual", self);
            // The order matters, because children are also read by index: the boss test takes
            // child 3 to be the icon.
            for (const char* fill : {"Frame", "HP_O", "HP_R", "Icon"}) engine::GameObject::Create(fill, bar->transform());
            // Runs last so that a test's setup can already find the built children, as the rocket
            // test does when it hangs mounts below "Cannon".
            setup(t);
        });
    }

    EnemyTank* MakeTank() {
        return MakeTank([](EnemyTank&) {});
    }

    // Alarmed, and stepped until tower and cannon are on the point aimed at.
    void Ready(EnemyTank& tank) {
        tank.FirstShoot();
        // A fatal assertion leaves only this helper, not the test that called it, so after a
        // failed aim the caller still goes on to its own Shoot checks.
        ASSERT_GT(StepUntil([&tank] { return tank.isReadyToFire; }, 3.0f), 0.0f);
    }

    // Fills in nothing but the collider, which is what tells a tower hit from a hull hit. A plain
    // {} has no collider and counts as an ordinary hit.
    static engine::RaycastHit On(engine::GameObject* part) {
        engine::RaycastHit hit;
        hit.collider = part->GetComponent<engine::BoxCollider>();
        return hit;
    }

    // Counts the bullets that exist under the level container, not the shots asked for, so a Shoot
    // that returns true without making a shell still reads 0.
    [[nodiscard]] int Shells() const {
        return static_cast<int>(container->gameObject()->GetComponentsInChildren<EnemyBullet>(true).size());
    }

    engine::GameObject* other = nullptr;
};

// The first row doubles 100 to 200. Each later row changes exactly one of its three conditions and
// falls back to 100, which shows that all three are needed.
TEST(EnemyTankRules, TowerHitsCountTwiceOnlyOnOrdinaryTanksInTheTankMode) {
    struct Case {
        bool onTower;
        bool boss;
        Mode mode;
        float taken;
    } const cases[] = {
        {true, false, Mode::Tank, 200.0f},   {true, true, Mode::Tank, 100.0f},   {true, false, Mode::Helicopter, 100.0f},
        {true, false, Mode::Plane, 100.0f},  {true, false, Mode::FPVDrone, 100.0f}, {false, false, Mode::Tank, 100.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnemyTank::HitDamage(100, c.onTower, c.boss, c.mode), c.taken) << c.onTower << c.boss << static_cast<int>(c.mode);
    }
}

// A half that goes down and one that goes up are both needed to pin the rounding: plain half-up
// would agree on 1258 and 88 but give 1253 and 93 for the other two.
TEST(EnemyTankRules, PerksRaiseHealthAndDamageRoundingHalvesToEven) {
    EXPECT_EQ(EnemyTank::PerkHealth(1000.0f, 25, 0), 1000.0f);
    // Perks add up from the base and do not compound: 2 x 25% of 1000 is 500, whereas compounding
    // would reach 1562.5 before rounding.
    EXPECT_EQ(EnemyTank::PerkHealth(1000.0f, 25, 2), 1500.0f);
    EXPECT_EQ(EnemyTank::PerkHealth(1002.0f, 25, 1), 1252.0f); // 250.5 -> 250
    EXPECT_EQ(EnemyTank::PerkHealth(1006.0f, 25, 1), 1258.0f); // 251.5 -> 252
    EXPECT_EQ(EnemyTank::PerkDamage(70.0f, 20, 1), 84.0f);
    EXPECT_EQ(EnemyTank::PerkDamage(70.0f, 25, 1), 88.0f);     // 87.5 -> 88
    EXPECT_EQ(EnemyTank::PerkDamage(74.0f, 25, 1), 92.0f);     // 92.5 -> 92
}

// With the hero's tank in the line, the skip flag is looked at before cover, so it is spent even
// when cover would have prevented the shot. A shot at a miss point and a blocked line give the
// same verdict with or without the flag's help, so they do not spend it.
TEST(EnemyTankRules, ShootTableByLineOfFireCoverAndMode) {
    struct Case {
        Line line;
        bool inCover;
        Mode mode;
        bool skip;
        Verdict verdict;
    } const cases[] = {
        // Nothing in the way: only at a miss point in the tank mode, or from a helicopter's view.
        {Line::Nothing, true, Mode::Tank, false, Verdict::Fire},
        {Line::Nothing, false, Mode::Tank, false, Verdict::NoShot},
        {Line::Nothing, false, Mode::Helicopter, false, Verdict::Fire},
        {Line::Nothing, true, Mode::Helicopter, false, Verdict::Fire},
        {Line::Nothing, false, Mode::Plane, false, Verdict::NoShot},
        // The hero's tank: fired at while out of cover; skipShoot spends the first such shot.
        {Line::HeroTank, false, Mode::Tank, false, Verdict::Fire},
        {Line::HeroTank, true, Mode::Tank, false, Verdict::NoShot},
        {Line::HeroTank, false, Mode::Tank, true, Verdict::SkipSpent},
        {Line::HeroTank, true, Mode::Tank, true, Verdict::SkipSpent},
        // A miss point: only while the hero is in cover.
        {Line::MissPoint, true, Mode::Tank, false, Verdict::Fire},
        {Line::MissPoint, false, Mode::Tank, false, Verdict::NoShot},
        {Line::MissPoint, true, Mode::Tank, true, Verdict::Fire},
        // Anything else blocks.
        {Line::Other, true, Mode::Tank, false, Verdict::NoShot},
        {Line::Other, false, Mode::Helicopter, true, Verdict::NoShot},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnemyTank::Decide(c.line, c.inCover, c.mode, c.skip), c.verdict)
            << static_cast<int>(c.line) << " cover " << c.inCover << " mode " << static_cast<int>(c.mode) << " skip " << c.skip;
    }
}

TEST(EnemyTankRules, AnRPointSendsTheTankBackAndForth) {
    const std::vector<std::string> names = {"P1", "P2 W", "P3 R"};
    // The direction is kept by the caller and updated by NextPointId. It has to be: from id 1 with
    // the same name the answer is 2 on the way out and 0 on the way back, and only this flag
    // differs.
    bool back = false;
    int id = 0;
    std::vector<int> visited = {id};
    for (int i = 0; i < 6; ++i) {
        id = EnemyTank::NextPointId(id, names[id], 3, back);
        visited.push_back(id);
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 1, 0, 1, 2}));
    // Without an "R" point the list loops.
    const std::vector<std::string> loop = {"P1", "P2", "P3"};
    back = false;
    id = 0;
    visited = {id};
    // Four moves are enough to cross the end once (2 to 0) and show that the route then goes
    // forward again.
    for (int i = 0; i < 4; ++i) {
        id = EnemyTank::NextPointId(id, loop[id], 3, back);
        visited.push_back(id);
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0, 1}));
}

// Heavy parts need both slow motion and a count of at most 1; a count of 0 is treated like 1.
// Losing either condition gives 330.
TEST(EnemyTankRules, OnlyTheLastTankKilledInSlowMotionBreaksIntoHeavyParts) {
    EXPECT_EQ(EnemyTank::PartMass(1, true), 1030.0f);
    EXPECT_EQ(EnemyTank::PartMass(0, true), 1030.0f);
    EXPECT_EQ(EnemyTank::PartMass(1, false), 330.0f);
    EXPECT_EQ(EnemyTank::PartMass(2, true), 330.0f);
}

TEST_F(EnemyTankTest, PerkHealthIsOnTopOfTheFullBar) {
    // Set before the tank is made, because the perk bonus is already part of its health after the
    // first frame.
    profile->healthPerkBonus = 25;
    EnemyTank* tank = MakeTank([](EnemyTank& t) { t.healthPerks = 2; });
    Frame(kStep);
    const float base = GameManager::GetEnemyTankHealth();
    // startHealth keeps the base without perks. It is the measure of a full bar, while health
    // itself starts above it.
    EXPECT_EQ(tank->startHealth, base);
    EXPECT_EQ(tank->health, EnemyTank::PerkHealth(base, 25, 2));
    // Two perks of 25% give 1.5 x base, and this hit takes about 0.4 x base. Some 1.1 x base is
    // left, so the bar shows but its red fill is not yet shortened.
    tank->Hit(static_cast<int>(base * 0.4f), {});
    EXPECT_TRUE(tank->healthBar.Get()->activeSelf());
    EXPECT_EQ(tank->_red.Get()->localScale().x, 1.0f); // still above the base health
}

TEST_F(EnemyTankTest, EveryHitCountsAndEvenANothingHitFlashesTheTankForAMoment) {
    EnemyTank* tank = MakeTank();
    Frame(kStep);
    const float full = tank->health;
    engine::GameObject* towerPart = tank->tower.Get()->gameObject();
    // The tower hit costs 200 and the one without a collider 100. A total of 300 shows that
    // neither was dropped for sharing a frame and that only the first was doubled.
    tank->Hit(100, On(towerPart));
    tank->Hit(100, {}); // same frame, no collider: the area stage
    EXPECT_EQ(tank->health, full - 300.0f);

    // Lets the flash of the first two hits run out, so that the one measured next starts from the
    // zero hit.
    StepFor(0.3f);
    tank->Hit(0, {});
    EXPECT_EQ(tank->health, full - 300.0f);
    EXPECT_TRUE(tank->healthBar.Get()->activeSelf());
    EXPECT_EQ(tank->gameObject()->layer(), GameLayers::LightHitEffect);
    EXPECT_EQ(towerPart->layer(), GameLayers::LightHitEffect);
    StepFor(0.1f);
    EXPECT_TRUE(tank->isLightEffectOn);
    // Together with the 0.1 s before it this makes 0.18 s, so the flash has to end between those
    // two times, and the child part has to get its layer 0 back as well.
    StepFor(0.08f);
    EXPECT_FALSE(tank->isLightEffectOn);
    EXPECT_EQ(towerPart->layer(), 0);

    // No flash away from the tank mode.
    hero->SetGameType(Mode::Helicopter);
    tank->Hit(0, {});
    EXPECT_FALSE(tank->isLightEffectOn);
}

TEST_F(EnemyTankTest, ABossBarStaysOnAndItsTowerTakesPlainDamage) {
    EnemyTank* tank = MakeTank([](EnemyTank& t) {
        t.boss = true;
        // The fraction is there to show that it is cut off: 3000.7 becomes 3000, where rounding to
        // nearest would give 3001.
        t.healthBoss = 3000.7f;
        t.firePowerBoss = 150.0f;
    });
    Frame(kStep);
    EXPECT_EQ(tank->health, 3000.0f);
    EXPECT_TRUE(tank->healthBar.Get()->activeSelf());
    EXPECT_TRUE(tank->healthBar.Get()->transform()->GetChild(3)->gameObject()->activeSelf());
    tank->Hit(100, On(tank->tower.Get()->gameObject()));
    EXPECT_EQ(tank->health, 2900.0f);
    // No hit arrives during this time, so nothing but the boss rule can be keeping the bar
    // visible.
    StepFor(2.5f);
    EXPECT_TRUE(tank->healthBar.Get()->activeSelf());
}

TEST_F(EnemyTankTest, SkipShootSpendsTheFirstShotThatWouldHitTheHero) {
    EnemyTank* tank = MakeTank([](EnemyTank& t) { t.skipShoot = true; });
    Frame(kStep);
    Ready(*tank);
    // A skipped shot still returns true, so the caller sees the turn as used, although no shell
    // exists and lastFire stays 0.
    EXPECT_TRUE(tank->Shoot());
    EXPECT_FALSE(tank->skipShoot);
    EXPECT_EQ(Shells(), 0);
    EXPECT_EQ(tank->lastFire, 0.0f);
    ASSERT_GT(StepUntil([tank] { return tank->isReadyToFire; }, 1.0f), 0.0f);
    EXPECT_TRUE(tank->Shoot());
    EXPECT_EQ(Shells(), 1);
    EXPECT_GT(tank->lastFire, 0.0f);
    // Fired meant to hit: the shell takes the hero's health.
    EXPECT_GT(StepUntil([this] { return Lost() > 0.0f; }, 2.0f), 0.0f);
}

TEST_F(EnemyTankTest, NotAlarmedOrOffTargetItDoesNotShoot) {
    EnemyTank* tank = MakeTank();
    Frame(kStep);
    EXPECT_FALSE(tank->Shoot());
    // No step runs between the alarm and the next Shoot, so being alarmed is shown not to be
    // enough by itself.
    tank->FirstShoot();
    EXPECT_FALSE(tank->Shoot()); // the tower has not come round yet
    EXPECT_EQ(Shells(), 0);
}

TEST_F(EnemyTankTest, ARocketTankReloadsOneSecondAfterItsLastMissile) {
    EnemyTank* tank = MakeTank([](EnemyTank& t) {
        t.enemyBulletType = Types::Rocket;
        // One mount on either side of the gun. The first frame loads one rocket per mount, and
        // each Shoot then takes one away.
        for (const float x : {-0.3f, 0.3f}) {
            engine::GameObject* mount = engine::GameObject::Create("Mount", t.FindBelow(*t.transform(), "Cannon"));
            mount->transform()->SetLocalPosition(Vector3(x, 0.4f, 0.0f));
            t.rocketsPosList.emplace_back(mount->transform());
        }
    });
    Frame(kStep);
    ASSERT_EQ(tank->rockets.size(), 2u);
    Ready(*tank);
    EXPECT_TRUE(tank->Shoot());
    ASSERT_GT(StepUntil([tank] { return tank->isReadyToFire; }, 1.0f), 0.0f);
    EXPECT_TRUE(tank->Shoot());
    EXPECT_TRUE(tank->rockets.empty());
    // Waiting until the tank is aimed again makes the refusal below come from the empty mounts and
    // not from the aim.
    ASSERT_GT(StepUntil([tank] { return tank->isReadyToFire; }, 1.0f), 0.0f);
    EXPECT_FALSE(tank->Shoot()); // nothing loaded: the scheduler asks another tank
    // The wait for readiness has already used part of the second that runs from the last missile.
    // It must have taken less than 0.15 s for this check to fall before the reload; the next one
    // falls at least 1.05 s after the missile.
    StepFor(0.85f);
    EXPECT_TRUE(tank->rockets.empty());
    StepFor(0.2f);
    EXPECT_EQ(tank->rockets.size(), 2u);
}

TEST_F(EnemyTankTest, ARocketTankWithoutMountsNeverClaimsTheSchedulersTurn) {
    EnemyTank* tank = MakeTank([](EnemyTank& t) { t.enemyBulletType = Types::Rocket; });
    Frame(kStep);
    Ready(*tank);
    // The tank is aimed, so only the lack of rockets can refuse the shot. Unlike a shot spent by
    // skipShoot, this one returns false and leaves the turn to another tank.
    EXPECT_FALSE(tank->Shoot());
    EXPECT_EQ(tank->lastFire, 0.0f);
}

TEST_F(EnemyTankTest, AnSAttackPointIsTheLastStop) {
    engine::GameObject* points = engine::GameObject::Create("Attack points");
    // The tank starts at z 20, so the stop is 3 units ahead of it. It is the "S" in the name that
    // makes it final.
    engine::GameObject::Create("Hold S", points->transform())->transform()->SetPosition(Vector3(0.0f, 0.0f, 17.0f));
    EnemyTank* tank = MakeTank([points](EnemyTank& t) {
        t.atackLogic = EnemyTank::TankAtackLogic::AtackWayPoints;
        t.atackWaypointsContainer = points;
        t.noPhisicsFirstPoint = true;
    });
    Frame(kStep);
    tank->FirstShoot();
    // Arrival shows as a change of logic: the tank gives up AtackWayPoints for ShootAtPoint and so
    // has no route left to follow.
    ASSERT_GT(StepUntil([tank] { return tank->atackLogic == EnemyTank::TankAtackLogic::ShootAtPoint; }, 6.0f), 0.0f);
    EXPECT_EQ(tank->tankState, EnemyTank::TankStates::Action);
    const Vector3 stop = tank->transform()->position();
    EXPECT_NEAR(stop.z, 17.0f, 1.0f);
    StepFor(3.0f);
    // The stop may lie up to 1 unit from the point, but from then on the position must be exactly
    // equal, so even a slow drift would fail.
    EXPECT_EQ(tank->transform()->position(), stop);
}

TEST_F(EnemyTankTest, KilledItBreaksIntoPartsAndLeavesTheRegistry) {
    EnemyTank* tank = MakeTank();
    Frame(kStep);
    ASSERT_EQ(GameManager::tanks().size(), 2u);
    const int kills = hero->KilledEnemys();
    // No step follows the hit, so death, removal from the registry and the kill count all have to
    // happen inside the call.
    tank->Hit(100000, {});
    EXPECT_TRUE(tank->isDead);
    EXPECT_EQ(GameManager::tanks().size(), 1u);
    EXPECT_EQ(hero->KilledEnemys(), kills + 1);
    engine::GameObject* turret = tank->tower.Get()->gameObject();
    EXPECT_EQ(turret->transform()->parent(), container->PartsContainer() ? container->PartsContainer()->transform() : container->transform());
    EXPECT_TRUE(turret->CompareTag("BrknParts"));
    EXPECT_EQ(turret->layer(), GameLayers::BrknParts);
    // The tower was built with only a renderer and a box, so a body found here was added by the
    // break-up.
    ASSERT_NE(turret->GetComponent<engine::Rigidbody>(), nullptr);
    // The light mass: the other enemy is still registered and the kill is not in slow motion.
    EXPECT_EQ(turret->GetComponent<engine::Rigidbody>()->mass(), 330.0f);
    tank->Hit(100, {}); // a dead tank ignores hits
    EXPECT_EQ(hero->KilledEnemys(), kills + 1);
}

} // namespace
