#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FightTestSupport.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "fight/bullets/StandartBulletTVtemp.h"
#include "game/ground/projectiles/BallisticArc.h"
#include "game/hero/shots/Custom_Laser.h"

using namespace fighttest;
using engine::Vector3;
using Kind = EnemyTank::EnemyBulletTypes;

namespace {

class EnemyStyleBullet : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        Checks();
    }

    // The layout the bullet expects, as a shooter's template would hold it: root, the beam with
    // its line (glowing at "_Emission" 2) and trail start, the bullet with its body at child 0.
    StandartBulletTVtemp* Make(Kind kind, Vector3 at) {
        engine::GameObject* root = engine::GameObject::Create("Shell", level);
        root->SetActive(false);
        root->transform()->SetPosition(at);
        engine::GameObject* beam = engine::GameObject::Create("Laser", root->transform());
        auto* line = beam->AddComponent<engine::LineRenderer>();
        line->SetSharedMaterial(engine::AssetRef<engine::Material>("Fight/Materials/LaserBlueLine").Get());
        engine::GameObject* start = engine::GameObject::Create("StartPoint", beam->transform());
        engine::GameObject* shot = engine::GameObject::Create("Bullet", beam->transform());
        engine::GameObject::Create("Body", shot->transform());
        auto* laser = beam->AddComponent<Custom_Laser>();
        laser->_oldLaserSystem = false;
        laser->startPointPos = start;
        laser->HitEffect = shot;
        auto* body = shot->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        auto* bullet = shot->AddComponent<StandartBulletTVtemp>();
        bullet->bulletTypes = kind;
        root->SetActive(true);
        roots.emplace_back(root);
        return bullet;
    }

    void TearDown() override {
        roots.clear();
        FightTest::TearDown();
    }

    engine::GameObject* Point(const std::string& name, Vector3 at) {
        engine::GameObject* point = engine::GameObject::Create(name);
        point->transform()->SetPosition(at);
        return point;
    }

    std::vector<engine::Ref<engine::GameObject>> roots;
};

} // namespace

// The rocket kind flies the enemy rockets' arc: it reaches its target's position when its clock
// reaches T = 0.05 × the ground distance, after T / 1.7 s of game time.
TEST_F(EnemyStyleBullet, RocketReachesItsTargetWhenItsClockReachesT) {
    const Vector3 start{0.0f, 1.0f, 0.0f};
    const Vector3 aim{0.0f, 0.0f, 20.0f};
    StandartBulletTVtemp* rocket = Make(Kind::Rocket, start);
    rocket->setVector(Point("Aim", aim)->transform());
    Frame(kStep);
    const float t = 0.05f * 20.0f;
    const int steps = static_cast<int>(t / BallisticArc::clockRate / kStep + 0.5f);
    for (int i = 1; i < steps; ++i) Frame(kStep);
    EXPECT_NEAR(rocket->startTime, t, BallisticArc::clockRate * kStep);
    EXPECT_LT((rocket->transform()->position() - aim).magnitude(), 20.0f * BallisticArc::clockRate * kStep);
}

// With no ground between it and its target there is no arc: the rocket's first step goes to
// the target point and its flight ends there.
TEST_F(EnemyStyleBullet, RocketOverItsTargetLandsAtOnce) {
    StandartBulletTVtemp* rocket = Make(Kind::Rocket, {3.0f, 8.0f, 3.0f});
    rocket->setVector(Point("Below", {3.0f, 0.0f, 3.0f})->transform());
    Frame(kStep);
    Frame(kStep);
    EXPECT_TRUE(rocket->isHit);
    EXPECT_EQ(rocket->transform()->position(), Vector3(3.0f, 0.0f, 3.0f));
    for (float c : {rocket->transform()->position().x, rocket->transform()->position().y}) EXPECT_TRUE(std::isfinite(c));
}

// A shell lands on what it meets with its burst and reports no damage; its beam's tail then
// catches up and the root goes.
TEST_F(EnemyStyleBullet, ShellLandsWithItsBurstAndReportsNothing) {
    engine::GameObject* wall = Box("Wall", {0.0f, 1.0f, 6.13f}, {6.0f, 3.0f, 0.4f});
    StandartBulletTVtemp* shell = Make(Kind::Standart, {0.0f, 1.0f, 0.0f});
    const engine::Ref<engine::GameObject> root(roots.back());
    shell->setVector(Point("Aim", {0.0f, 0.0f, 12.0f})->transform());
    const float landed = StepUntil([&] { return shell->isHit; }, 1.0f);
    EXPECT_NEAR(landed, 6.0f / 12.0f * 0.5f, 3 * kStep) << "the launch-to-target vector in half a second at Speed 2";
    EXPECT_NEAR(shell->transform()->position().z, 5.93f, 0.05f);
    EXPECT_EQ(Count("Boom_effect_hit"), 1);
    EXPECT_TRUE(checks->calls.empty());
    EXPECT_GT(StepUntil([&] { return !root; }, 2.0f), 0.0f) << "the tail caught up";
    engine::Object::Destroy(wall);
}

// The laser kind flies five times its speed, and a tenth of a second in its line's glow drops
// from 2 to 0 over 0.7 s.
TEST_F(EnemyStyleBullet, LaserLineGoesDarkAfterATenth) {
    StandartBulletTVtemp* laser = Make(Kind::Laser, {0.0f, 1.0f, 0.0f});
    laser->setVector(Point("Aim", {0.0f, 0.0f, 100.0f})->transform());
    Frame(kStep);
    EXPECT_FLOAT_EQ(laser->Speed, 10.0f);
    ASSERT_TRUE(laser->lineMat);
    EXPECT_FLOAT_EQ(laser->lineMat->GetFloat("_Emission"), 2.0f);
    StepFor(0.45f);
    const float midway = laser->lineMat->GetFloat("_Emission");
    EXPECT_GT(midway, 0.1f);
    EXPECT_LT(midway, 1.9f);
    StepFor(0.5f);
    EXPECT_FLOAT_EQ(laser->lineMat->GetFloat("_Emission"), 0.0f);
}
