#include <gtest/gtest.h>

#include <cmath>

#include "game/hero/ShotTestSupport.h"
#include "engine/render/LineRenderer.h"

using namespace shottest;

namespace {

class ShotFlight : public ShotTest {
protected:
    // The catalogue's record of `kind` flying straight at `speed`, without wobble or homing.
    [[nodiscard]] WeaponTemplates::Weapon Straight(Kind kind, float speed) const {
        WeaponTemplates::Weapon record = Record(kind);
        record.speed = speed;
        record.gravity = 0.0f;
        record.yaw = false;
        record.homing = false;
        record.fanTime = 0.0f;
        return record;
    }
};

} // namespace

// Each physics step moves the shot first and then sweeps the next step's length from where it
// is now: at 100 units per second and 0.02 s it stands at 2 after one step and has swept to 4
// (plus the sweep's radius of 0.2).
TEST_F(ShotFlight, EachStepMovesAndSweepsOneStepAhead) {
    struct Case {
        float wallFace;
        int stepsToImpact;
    };
    const Case cases[] = {{4.1f, 1}, {4.3f, 2}, {6.1f, 2}, {6.3f, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wall face at " << c.wallFace);
        engine::GameObject* wall = WallAt(c.wallFace);
        HeroBullet* shot = Fire(Straight(Kind::Standart, 100.0f), Vector3(0.0f, 1.0f, 0.0f));
        Steps(1);
        EXPECT_NEAR(shot->transform()->position().z, 2.0f, 1e-4f);
        int steps = 1;
        while (shot->isStart && steps < 10) {
            Steps(1);
            ++steps;
        }
        EXPECT_EQ(steps, c.stepsToImpact);
        EXPECT_NEAR(shot->transform()->position().z, 2.0f * static_cast<float>(c.stepsToImpact), 1e-4f) << "it stops where it stood";
        engine::Object::Destroy(wall);
        engine::Object::Destroy(shot->transform()->parent()->parent()->gameObject());
        Steps(1);
    }
}

// Gravity drops the shot 0.2, 0.4, 0.6 ... units in successive steps; its heading stays.
TEST_F(ShotFlight, GravityDropsTheShotMoreEachStep) {
    WeaponTemplates::Weapon record = Straight(Kind::Fire, 100.0f);
    record.gravity = 10.0f;
    HeroBullet* shot = Fire(record, Vector3(0.0f, 50.0f, 0.0f));
    float height = 50.0f;
    for (const float drop : {0.2f, 0.4f, 0.6f, 0.8f}) {
        Steps(1);
        const float now = shot->transform()->position().y;
        EXPECT_NEAR(height - now, drop, 1e-4f);
        height = now;
    }
    EXPECT_TRUE(shot->transform()->forward() == Vector3::forward);
    EXPECT_NEAR(shot->transform()->position().z, 8.0f, 1e-4f);
}

// The shot's damage is the hero's damage times the record's coefficient, truncated.
TEST_F(ShotFlight, DamageIsTheHerosScaledByTheRecord) {
    for (const auto& [coefficient, expected] : {std::pair{1.5f, 840}, std::pair{0.333f, 186}}) {
        WeaponTemplates::Weapon record = Straight(Kind::Standart, 100.0f);
        record.damageCoefficient = coefficient;
        HeroBullet* shot = Fire(record);
        Frame(kStep);
        EXPECT_EQ(shot->damage, expected) << "coefficient " << coefficient;
    }
}

// Loose debris in the path does not stop a shot: a target right behind it within the same step
// is not touched in that step, and the shot flies on to what lies beyond.
TEST_F(ShotFlight, DebrisInThePathIsIgnored) {
    engine::GameObject* debris = Box("Debris", Vector3(0.0f, 1.0f, 3.0f));
    debris->SetTag("BrknParts");
    auto* behind = Box("Behind", Vector3(0.0f, 1.0f, 4.4f))->AddComponent<TankDouble>();
    WallAt(12.0f);
    HeroBullet* shot = Fire(Straight(Kind::Standart, 100.0f));
    Steps(1);
    EXPECT_TRUE(shot->isStart);
    EXPECT_TRUE(behind->hits.empty());
    Steps(5);
    EXPECT_FALSE(shot->isStart);
    EXPECT_NEAR(shot->transform()->position().z, 10.0f, 1e-4f) << "its sweep from 10 reached the wall";
}

// A projectile's root goes 3 s after launch, touched or not; a trail shot that touches nothing
// goes after the same 3 s, and one that touches something goes its fade time + 0.1 s later.
TEST_F(ShotFlight, ShotsAreRemovedOnTheirOwnSchedule) {
    struct Case {
        const char* what;
        Kind kind;
        float wallFace; // 0: none
        float goneAfterSeconds;
    };
    const Case cases[] = {
        {"projectile in the open", Kind::Standart, 0.0f, 3.0f},
        {"projectile at a wall", Kind::Standart, 4.1f, 3.0f},
        {"trail shot in the open", Kind::Standart_fast, 0.0f, 3.0f},
        {"trail shot at a wall", Kind::Standart_fast, 4.1f, 0.3f + 0.1f}, // the record's fade time is 0.3 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* wall = c.wallFace > 0.0f ? WallAt(c.wallFace) : nullptr;
        const engine::Ref<HeroBullet> shot = Fire(Straight(c.kind, 100.0f));
        const engine::Ref<engine::GameObject> root = shot->transform()->parent()->parent()->gameObject();
        ASSERT_EQ(root->transform()->parent(), level->transform());
        const float launched = engine::Time::time() + kStep; // it starts and flies its first step in the next frame
        while (root && engine::Time::time() < launched + 4.0f) Frame(kStep);
        EXPECT_NEAR(engine::Time::time() - launched, c.goneAfterSeconds, 0.05f);
        if (wall != nullptr) engine::Object::Destroy(wall);
        Steps(1);
    }
}

// A trail's start stays where the shot left until the shot is more than about 4.47 units away
// (squared 20), then follows at the shot's speed, so the streak keeps its length.
TEST_F(ShotFlight, TheTrailStartKeepsABoundedDistance) {
    WeaponTemplates::Weapon record = Straight(Kind::Standart_fast, 100.0f);
    record.distanceEndPoint = 20.0f;
    HeroBullet* shot = Fire(record, Vector3(0.0f, 1.0f, 0.0f));
    Steps(1);
    const engine::GameObject* start = shot->startObj.Get();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->name(), "TrailStart");
    std::vector<float> starts{start->transform()->position().z};
    for (int i = 0; i < 4; ++i) {
        Steps(1);
        starts.push_back(start->transform()->position().z);
    }
    const std::vector<float> expected{0.0f, 0.0f, 2.0f, 4.0f, 6.0f};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(starts[i], expected[i], 1e-4f) << "after step " << i + 1;
    const auto* line = shot->lineRenderer.Get();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->enabled()) << "shown the frame after the launch";
    EXPECT_NEAR(line->GetPosition(1).z, shot->transform()->position().z, 1e-4f) << "the streak ends at the shot";
    EXPECT_FLOAT_EQ(shot->lineMat->GetFloat("_Emission"), 2.0f) << "risen to full glow within 0.1 s";
}

// Trail and laser shots aim exactly at the launcher's aimed point plus the offset; without an
// aimed point they keep the launcher's direction.
TEST_F(ShotFlight, TrailShotsAimAtTheOffsetPoint) {
    engine::RaycastHit aimed;
    aimed.point = Vector3(0.0f, 1.0f, 30.0f);
    HeroBullet::LaunchSettings aim;
    aim.position = Vector3(0.0f, 1.0f, 0.0f);
    aim.direction = Vector3::forward;
    aim.raycastHit = aimed;
    aim.hitOffset = Vector3(3.0f, 0.0f, 0.0f);
    HeroBullet* offsetShot = HeroBullet::Launch(Straight(Kind::Standart_fast, 100.0f), aim);
    aim.raycastHit = {};
    HeroBullet* plainShot = HeroBullet::Launch(Straight(Kind::Standart_fast, 100.0f), aim);
    Frame(kStep);
    EXPECT_TRUE(offsetShot->laserHitPoint == Vector3(3.0f, 1.0f, 30.0f));
    EXPECT_TRUE(offsetShot->CameraDirection() == Vector3(3.0f, 0.0f, 30.0f));
    EXPECT_TRUE(offsetShot->transform()->forward() == Vector3(3.0f, 0.0f, 30.0f).normalized());
    EXPECT_TRUE(plainShot->transform()->forward() == Vector3::forward);
}

// A fanned shot starts turned by its fire point's fan; a wobbling one swings about its aim.
TEST_F(ShotFlight, FanAndWobbleTurnTheShot) {
    WeaponTemplates::Weapon fanned = Straight(Kind::ThreeShots1, 100.0f);
    fanned.fanTime = 0.15f;
    HeroBullet::LaunchSettings aim;
    aim.position = Vector3(0.0f, 1.0f, 0.0f);
    aim.direction = Vector3::forward;
    aim.fanPower = Vector3(0.0f, 10.0f, 0.0f);
    HeroBullet* fan = HeroBullet::Launch(fanned, aim);
    WeaponTemplates::Weapon wobbling = Straight(Kind::Rocket, 10.0f);
    wobbling.yaw = true;
    wobbling.yawParams.freq = Vector3(6.0f, 6.0f, 0.0f);
    wobbling.yawParams.ampl = Vector3(3.0f, 3.0f, 0.0f);
    HeroBullet* wobble = Fire(wobbling);
    Frame(kStep);
    EXPECT_NEAR(Vector3::Angle(fan->transform()->forward(), Vector3::forward), 10.0f, 0.01f);
    EXPECT_LE(std::fabs(wobble->amplitude.x), 3.0f);
    EXPECT_LE(std::fabs(wobble->p1), 6.0f);
    float widest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Frame(kStep);
        const float angle = Vector3::Angle(wobble->transform()->forward(), Vector3::forward);
        widest = std::max(widest, angle);
        EXPECT_LE(angle, 3.0f * std::sqrt(2.0f) + 0.01f);
    }
    EXPECT_GT(widest, 0.0f) << "it wobbles";
}
