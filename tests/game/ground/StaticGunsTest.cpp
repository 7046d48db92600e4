/*
 * Tests two stationary guns, a turret and an anti-aircraft gun, by building each from bare nodes
 * and stepping through a fight. Each test spawns its guns and lets a step pass; most then call
 * FirstPlayerShoot, which starts the alarm delay before a gun acts. Results are read from the
 * guns' public fields, from the effect objects their shots create, and from two shared places: the
 * hero's kill count and the GameManager::tanks() list. The count carries on through a test, so
 * kill checks compare with a value taken earlier.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "game/hero/ShotTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "EnemyFightSupport.h"
#include "game/ground/GroundComponents.h"
#include "game/ground/enemies/Turret.h"
#include "game/ground/enemies/Zenitka.h"
#include "game/hero/level/TargetsContainer.h"

using namespace shottest;

namespace {

class StaticGunsTest : public ShotTest {
protected:
    void SetUp() override {
        ShotTest::SetUp();
        RegisterGroundComponents();
        (void)groundtest::EnemyFight(Vector3(0.0f, 1.0f, 0.0f), Vector3(4.0f, 1.0f, 0.0f));
        // What the hit point sits on: a line of fire that meets it lets the shot leave.
        Box("Hero front", Vector3(0.0f, 1.0f, 0.0f), Vector3(2.0f, 2.0f, 2.0f))->SetTag("Hero tank");
        GameManager::SetGameState(GameManager::GameState::InGame);
    }

    static engine::GameObject* Node(const std::string& name, engine::Transform* parent, Vector3 local, bool mesh = false) {
        engine::GameObject* node = engine::GameObject::Create(name, parent);
        node->transform()->SetLocalPosition(local);
        if (mesh) node->AddComponent<engine::MeshRenderer>();
        return node;
    }

    static void HealthBar(engine::Transform* parent) {
        engine::GameObject* bar = engine::GameObject::Create("HealthBar", parent);
        for (const char* fill : {"Frame", "Orange", "Red"}) Node(fill, bar->transform(), Vector3::zero, true);
    }

    // A turret 20 units down +z facing the hero: "Base" (0), the riser (1) holding the column with
    // two guns, "Base Ring" (2), "Base Plate" (3), the bar (4). `animated`: an animator whose rise
    // never ends, so the turret stays rising until StartAction.
    Turret* MakeTurret(int shootPoints, bool animated, float rotationSpeed = 720.0f) {
        return herotest::Spawn<Turret>("Turret", [&](Turret& t) {
            engine::Transform* self = t.transform();
            self->SetPosition(Vector3(0.0f, 0.0f, 20.0f));
            // Creation order fixes the child indices noted above, so a node added or moved here
            // shifts the ones behind it.
            Node("Base", self, Vector3::zero, true);
            engine::GameObject* riser = Node("Riser", self, Vector3(0.0f, 1.0f, 0.0f));
            riser->transform()->SetLocalRotation(engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f)); // column's z up
            Node("Base Ring", self, Vector3::zero, true);
            Node("Base Plate", self, Vector3::zero, true);
            HealthBar(self);
            engine::GameObject* column = Node("Column", riser->transform(), Vector3::zero);
            Node("Head", column->transform(), Vector3::zero, true);
            t.parts.column = column->transform();
            for (float side : {-0.5f, 0.5f}) {
                engine::GameObject* gun = Node("Gun", column->transform(), Vector3(0.0f, side, 0.0f));
                Node("Barrel", gun->transform(), Vector3(-0.7f, 0.0f, 0.0f), true);
                t.parts.guns.emplace_back(gun->transform());
            }
            // Points alternate between the guns: with 3 points, 0 and 2 go to the first gun and 1
            // to the second. The extra 0.1 per index keeps points on one gun apart, here at x -1.6
            // and -1.8.
            for (int i = 0; i < shootPoints; ++i)
                t.parts.shootPoints.emplace_back(
                    Node("Muzzle " + std::to_string(i), t.parts.guns[i % 2].Get(), Vector3(-1.6f - 0.1f * i, 0.0f, 0.0f))->transform());
            t.rotationSpeed = rotationSpeed;
            t.timeOutAfterAlarm = 0.1f;
            if (animated) self->gameObject()->AddComponent<engine::Animator>();
        });
    }

    // An anti-aircraft gun 20 units down +z: base platform (0), bar (1), the upper part with the
    // barrels' mount and its two muzzles, and the gunner.
    Zenitka* MakeGun() {
        return herotest::Spawn<Zenitka>("Zenitka", [&](Zenitka& z) {
            engine::Transform* self = z.transform();
            self->SetPosition(Vector3(0.0f, 0.0f, 20.0f));
            Node("BasePlatform", self, Vector3::zero, true);
            HealthBar(self);
            // The mount hangs under TowerY, so turning the tower carries the mount, both muzzles
            // and the gunner, while turning TowerX moves the mount and its muzzles alone.
            engine::GameObject* tower = Node("TowerY", self, Vector3(0.0f, 1.0f, 0.0f), true);
            engine::GameObject* mount = Node("TowerX", tower->transform(), Vector3(0.0f, 0.5f, 0.0f), true);
            z.towerY = tower->transform();
            z.towerX = mount->transform();
            z.firePoint1 = Node("FirePoint1", mount->transform(), Vector3(-0.3f, 0.0f, 2.0f))->transform();
            z.firePoint2 = Node("FirePoint2", mount->transform(), Vector3(0.3f, 0.0f, 2.0f))->transform();
            engine::GameObject* gunner = Node("Gunner", tower->transform(), Vector3(1.0f, 0.0f, 0.0f));
            Node("Body", Node("Rig", gunner->transform(), Vector3::zero)->transform(), Vector3::zero, true);
            z.soldier = gunner;
            z.rotationSpeedAtack = 720.0f;
            z.fireRate = 0.2f;
        });
    }

    // Adding 0.5 before the cast rounds to the nearest whole step; a plain cast could lose a step
    // when the division lands just below a whole number.
    void Seconds(float seconds) { Steps(static_cast<int>(seconds / kStep + 0.5f)); }
};

// ---- Turret ----

TEST_F(StaticGunsTest, ALoweredTurretTakesAFifthAndNeverDiesThenARaisedOneFallsToAnyHit) {
    Turret* turret = MakeTurret(2, /*animated=*/true);
    Steps(1);
    ASSERT_TRUE(EnemyRegistration::IsListed(GameManager::tanks(), turret->gameObject()));
    const int kills = hero->KilledEnemys();

    struct Case {
        int damage;
        int lost;
    };
    // A lowered turret loses a fifth, rounded down: 100 costs 20, 4 costs nothing and 999 costs
    // 199, not 199.8. Health is read again before each hit, so every loss is checked alone.
    for (const Case& c : {Case{100, 20}, Case{4, 0}, Case{999, 199}}) {
        const int before = turret->health;
        turret->HitByBullet({}, c.damage);
        EXPECT_EQ(before - turret->health, c.lost) << "damage " << c.damage;
        Steps(1);
    }
    // The three hits took 219 in all. That has to use up the starting health, or the check after
    // it would prove nothing.
    ASSERT_LE(turret->health, 0);
    EXPECT_FALSE(turret->IsDead()) << "a lowered turret cannot die";

    GameManager::Instance()->FirstPlayerShoot();
    // 0.3 s is longer than the 0.1 s alarm delay set in MakeTurret, so the rise has begun; the
    // animator never ends it, which holds the state at Idle.
    Seconds(0.3f);
    ASSERT_TRUE(turret->alarm.isAlarm) << "it has started to rise";
    ASSERT_EQ(turret->turretState, Turret::TurretStates::Idle);
    turret->HitByBullet({}, 100);
    EXPECT_FALSE(turret->IsDead()) << "rising counts as lowered";
    Steps(1);

    turret->StartAction(); // the rise animation's event
    engine::Transform* riser = turret->parts.column.Get()->parent();
    // Taken before the fatal hit, because the drop of 1 unit is measured from this height.
    const float riserY = riser->position().y;
    turret->HitByBullet({}, 0);
    ASSERT_TRUE(turret->IsDead()) << "raised, a hit of 0 destroys it";
    EXPECT_EQ(hero->KilledEnemys(), kills + 1);
    EXPECT_FALSE(EnemyRegistration::IsListed(GameManager::tanks(), turret->gameObject()));
    for (const char* kept : {"Base", "Base Ring", "Base Plate"})
        EXPECT_EQ(turret->transform()->Find(kept)->parent(), turret->transform()) << kept << " stays in place";
    EXPECT_EQ(turret->parts.column.Get()->Find("Head"), nullptr) << "the head broke off";
    Seconds(0.3f);
    EXPECT_NEAR(riser->position().y, riserY - 1.0f, 0.01f) << "the column drops into its base";
    turret->HitByBullet({}, 100);
    EXPECT_EQ(hero->KilledEnemys(), kills + 1) << "a dead turret ignores hits";
}

TEST_F(StaticGunsTest, TheRiseWaitsItsDelayAndAZeroDelayDrawsARandomOne) {
    Turret* fixed = MakeTurret(2, false);
    fixed->timeOutAfterAlarm = 0.5f;
    std::vector<Turret*> drawn;
    for (int i = 0; i < 6; ++i) {
        Turret* t = MakeTurret(2, false);
        // With a delay of 0 the turret draws one between 0 and randomTimeOutAfterAlarm, so these
        // six must land within 0 to 2 s.
        t->timeOutAfterAlarm = 0.0f;
        t->randomTimeOutAfterAlarm = 2.0f;
        drawn.push_back(t);
    }
    Steps(1);
    GameManager::Instance()->FirstPlayerShoot();
    Steps(1);
    GameManager::Instance()->FirstPlayerShoot(); // a repeat schedules nothing new
    EXPECT_FLOAT_EQ(fixed->lastAlarmDelay, 0.5f);
    std::set<float> delays;
    for (const Turret* t : drawn) {
        EXPECT_GE(t->lastAlarmDelay, 0.0f);
        EXPECT_LE(t->lastAlarmDelay, 2.0f);
        delays.insert(t->lastAlarmDelay);
    }
    EXPECT_GT(delays.size(), 1u) << "each draws its own delay";
    // One step has passed since the first shot, so 0.4 s more is still short of the 0.5 s delay,
    // and the next 0.2 s goes past it.
    Seconds(0.4f);
    EXPECT_FALSE(fixed->alarm.isAlarm);
    Seconds(0.2f);
    EXPECT_TRUE(fixed->alarm.isAlarm);
    EXPECT_NE(fixed->turretState, Turret::TurretStates::Idle) << "without a rise animation it stands raised at once";
}

TEST_F(StaticGunsTest, ShootPointsTakeTurnsAcrossBursts) {
    Turret* turret = MakeTurret(3, false);
    turret->bulletsNumber = 2;
    turret->fireRate = 0.1f;
    turret->fireDelay = 0.5f;
    Steps(1);
    GameManager::Instance()->FirstPlayerShoot();
    std::vector<int> afterBursts;
    std::set<int> bullets; // every bullet seen leaving
    Turret::TurretStates last = turret->turretState;
    for (int i = 0; i < 60 * 6 && afterBursts.size() < 2; ++i) {
        Steps(1);
        // The same bullet can stay a child for many steps, so a set of ids counts it once and
        // still remembers it after it has gone.
        for (const auto& child : level->gameObject()->children())
            if (child->name() == "BulletVFX3Shoots(Clone)") bullets.insert(child->GetInstanceID());
        // A burst ends where the state goes from Firing to Action, so shootPointId is read in that
        // very step, before the next burst can move it on.
        if (last == Turret::TurretStates::Firing && turret->turretState == Turret::TurretStates::Action)
            afterBursts.push_back(turret->shootPointId);
        last = turret->turretState;
    }
    ASSERT_EQ(afterBursts.size(), 2u) << "two bursts";
    // Burst one uses points 0 and 1 and leaves 2 as the next; burst two uses 2, wraps to 0 and
    // leaves 1.
    EXPECT_EQ(afterBursts[0], 2) << "the second burst starts at the third point";
    EXPECT_EQ(afterBursts[1], 1);
    EXPECT_EQ(bullets.size(), 4u) << "every shot met the hero's tank";
}

// ---- Anti-aircraft gun ----

TEST_F(StaticGunsTest, TheBarrelsFireTwoOneTwoTwoAcrossBursts) {
    Zenitka* gun = MakeGun();
    gun->bulletsNumber = 3;
    gun->fireDelay = 0.3f;
    Steps(1);
    GameManager::Instance()->FirstPlayerShoot();
    std::vector<std::string> order;
    std::set<int> seen;
    // Seven flashes cover two full bursts of three and the first shot of a third, enough to see
    // that each burst starts again at the second muzzle instead of simply alternating.
    for (int i = 0; i < 60 * 8 && order.size() < 7; ++i) {
        Steps(1);
        for (const auto& child : gun->towerX.Get()->gameObject()->children()) {
            if (child->name() != "TankShoot(Clone)" || !seen.insert(child->GetInstanceID()).second) continue;
            const Vector3 at = child->transform()->position();
            // The flash is credited to the nearer muzzle; MakeGun sets the two 0.6 apart.
            order.push_back(Vector3::Distance(at, gun->firePoint1.Get()->position()) <
                                    Vector3::Distance(at, gun->firePoint2.Get()->position())
                                ? "fp1"
                                : "fp2");
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"fp2", "fp1", "fp2", "fp2", "fp1", "fp2", "fp2"}));
}

TEST_F(StaticGunsTest, AGunKnockedOffItsBaseFallsAndDiesASecondLater) {
    struct Case {
        float push;
        bool falls;
    };
    for (const Case& c : {Case{0.4f, true}, Case{0.3f, false}}) {
        Zenitka* gun = MakeGun();
        Steps(1);
        const int kills = hero->KilledEnemys();
        // MakeGun assigns neither basePlatform nor startPosition, so this line relies on the gun
        // having filled in both by now.
        gun->basePlatform.Get()->SetPosition(gun->startPosition + Vector3(c.push, 0.0f, 0.0f));
        Steps(1);
        EXPECT_EQ(gun->zenitkaState == Zenitka::ZenitkaStates::Fall, c.falls) << "push " << c.push;
        // One step and 0.9 s stay under the one-second fall, and the 0.2 s after that goes past
        // it.
        Seconds(0.9f);
        EXPECT_FALSE(gun->IsDead()) << "push " << c.push;
        Seconds(0.2f);
        EXPECT_EQ(gun->IsDead(), c.falls) << "push " << c.push;
        EXPECT_EQ(hero->KilledEnemys(), kills + (c.falls ? 1 : 0)) << "push " << c.push;
        EXPECT_EQ(EnemyRegistration::IsListed(GameManager::tanks(), gun->gameObject()), !c.falls) << "push " << c.push;
    }
}

TEST_F(StaticGunsTest, TwoFallBlowsOnOneGunStayInTheIntRangeAndKillOnce) {
    Zenitka* gun = MakeGun();
    Steps(1);
    const int kills = hero->KilledEnemys();
    GameManager::Instance()->FirstPlayerShoot();
    gun->basePlatform.Get()->SetPosition(gun->startPosition + Vector3(0.0f, 0.0f, 1.0f)); // knocked during the alarm delay
    Seconds(3.0f); // both blows: one a second after the first fall, one after the fall that follows the delay
    ASSERT_TRUE(gun->IsDead());
    // Health must sit exactly at the lowest int: a plain second subtraction would overflow, which
    // is undefined for a signed int and could leave a positive value.
    EXPECT_EQ(gun->health, INT_MIN) << "saturated, not wrapped";
    EXPECT_EQ(hero->KilledEnemys(), kills + 1);
}

} // namespace
