/*
 * Runs CamShake in a bare engine world, starts shakes with known power, speed and time, and reads
 * back its channels and transform after a counted number of frames. The x part of a shake vector
 * drives channel 0 of the position or rotation array, which is why x alone is often set and
 * channel 0 checked. Fixture tests keep one rig for the whole test, so a case or phase that needs
 * a resting rig first runs frames until no channel shakes. The factor test builds a world per case
 * instead, because the camera must be present in some cases and absent in others.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "game/hero/camera/CamShake.h"
#include "game/hero/camera/CameraController.h"

namespace {

using engine::Vector3;

// Frame counts below are times in sixtieths of a second: 6 frames are 0.1 s, 30 are 0.5 s, and a
// limit of 600 is 10 s.
constexpr float kFrame = 1.0f / 60.0f;
const Vector3 kNone = Vector3::zero;

class CamShakeRig : public ::testing::Test {
protected:
    void SetUp() override { shake = engine::GameObject::Create("Camera Shake")->AddComponent<CamShake>(); }

    // True once no position or rotation channel is shaking; the tests expect the transform to be
    // back at its rest pose by then.
    static bool IsAtRest(const CamShake& rig) {
        for (const CamShake::Channel& c : rig.position) {
            if (c.isShaking) return false;
        }
        for (const CamShake::Channel& c : rig.rotation) {
            if (c.isShaking) return false;
        }
        return true;
    }

    // As a member the world exists before SetUp creates the rig, and each test gets a new one.
    engine::World world;
    CamShake* shake = nullptr;
};

// The object names decide which rig is which: "Camera Shake" comes from SetUp, "House Shake" from
// here.
TEST_F(CamShakeRig, LevelFindsItsMainAndItsBuildingShakeByName) {
    auto* house = engine::GameObject::Create("House Shake")->AddComponent<CamShake>();
    EXPECT_EQ(CamShake::Instance(), shake);
    EXPECT_EQ(CamShake::InstanceHouse(), house);
}

// A second shake takes a channel over only if its power beats what is left of the first, not the
// first's full power. After 30 of 60 frames a power of 1 has faded to 0.5, so 0.6 restarts the
// channel and 0.4 leaves it untouched.
TEST_F(CamShakeRig, StrongestShakeWinsEachChannel) {
    struct Case {
        const char* what;
        bool rotation;
        int framesBetween;
        float secondPower;
        bool restarts;
    };
    const Case cases[] = {
        {"weaker shot 0.1 s later", false, 6, 0.5f, false},
        {"stronger shot 0.1 s later", false, 6, 1.5f, true},
        {"rotation above the half left at half-time", true, 30, 0.6f, true},
        {"rotation below the half left at half-time", true, 30, 0.4f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto fire = [&](float power, float speed, float time) {
            const Vector3 p{power, 0.0f, 0.0f}, s{speed, 0.0f, 0.0f}, t{time, 0.0f, 0.0f};
            if (c.rotation) shake->ShakeShoot(kNone, kNone, kNone, p, s, t, false);
            else shake->ShakeShoot(p, s, t, kNone, kNone, kNone, false);
        };
        // A reference, so it shows the live channel after the second shot, while `before` is a
        // copy taken just ahead of that shot.
        const CamShake::Channel& channel = c.rotation ? shake->rotation[0] : shake->position[0];
        fire(1.0f, 10.0f, 1.0f);
        world.RunFrames(c.framesBetween, kFrame);
        const CamShake::Channel before = channel;
        fire(c.secondPower, 20.0f, 3.0f);

        if (c.restarts) {
            EXPECT_FLOAT_EQ(channel.power, c.secondPower);
            EXPECT_FLOAT_EQ(channel.speed, 20.0f);
            EXPECT_FLOAT_EQ(channel.time, 3.0f);
            EXPECT_FLOAT_EQ(channel.timeStart, engine::Time::time());
            EXPECT_FLOAT_EQ(channel.factor, 0.0f);
            EXPECT_LE(std::fabs(channel.move), c.secondPower);
        } else {
            EXPECT_FLOAT_EQ(channel.power, before.power);
            EXPECT_FLOAT_EQ(channel.speed, before.speed);
            EXPECT_FLOAT_EQ(channel.time, before.time);
            EXPECT_FLOAT_EQ(channel.timeStart, before.timeStart);
            EXPECT_FLOAT_EQ(channel.factor, before.factor);
        }
        EXPECT_FALSE(shake->position[1].isShaking) << "channels with no power stay idle";
        // The cases share one rig, so leftovers of this shake would compete with the next case's
        // first shot.
        world.RunUntil([&] { return IsAtRest(*shake); }, 600, kFrame);
    }
}

TEST(CamShakeFactors, EntriesTakeTheAimingCamerasFactorsOrOneWithoutIt) {
    enum class Entry { Shot, ShotWithCoef, HitHero, House };
    struct Case {
        const char* what;
        Entry entry;
        bool withCamera;
        float factor; // applied to power, speed and time
    };
    const Case cases[] = {
        {"shot scaled by the main factor", Entry::ShotWithCoef, true, 0.5f},
        {"shot asked unscaled", Entry::Shot, true, 1.0f},
        {"scaled shot without a camera", Entry::ShotWithCoef, false, 1.0f},
        {"hit on the hero", Entry::HitHero, true, 2.0f},
        {"hit on the hero without a camera", Entry::HitHero, false, 1.0f},
        {"building shake", Entry::House, true, 3.0f},
        {"building shake without a camera", Entry::House, false, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::World caseWorld;
        auto* rig = engine::GameObject::Create("Camera Shake")->AddComponent<CamShake>();
        if (c.withCamera) {
            auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<CameraController>();
            // The three factors differ from each other and from 1, so an entry that used another
            // entry's factor would fail.
            camera->mainShakePower = 0.5f;
            camera->hitHeroShakePower = 2.0f;
            camera->houseShakePower = 3.0f;
        }
        const Vector3 power{0.2f, 0.0f, 0.0f}, speed{10.0f, 0.0f, 0.0f}, time{1.0f, 0.0f, 0.0f};
        float escalation = 1.0f;
        switch (c.entry) {
        case Entry::Shot: rig->ShakeShoot(power, speed, time, power, speed, time, false); break;
        case Entry::ShotWithCoef: rig->ShakeShoot(power, speed, time, power, speed, time, true); break;
        case Entry::HitHero: rig->ShakeShootHitHero(power, speed, time, power, speed, time); break;
        case Entry::House:
            rig->ShakeHouse(power, speed, time, power, speed, time);
            escalation = 0.1f; // the first building hit on a resting rig
            break;
        }
        // Escalation touches power only. The building shake with a camera gives power 0.2 x 3 x
        // 0.1 = 0.06, but speed 30 and time 3.
        for (const CamShake::Channel* channel : {&rig->position[0], &rig->rotation[0]}) {
            EXPECT_NEAR(channel->power, 0.2f * c.factor * escalation, 1e-6f);
            EXPECT_NEAR(channel->speed, 10.0f * c.factor, 1e-5f);
            EXPECT_NEAR(channel->time, 1.0f * c.factor, 1e-6f);
        }
    }
}

TEST_F(CamShakeRig, BuildingHitsEscalateUntilTheRigHasComeToRest) {
    const Vector3 rotatePower{0.7f, 0.7f, 0.7f}, rotateSpeed{10.0f, 10.0f, 10.0f}, rotateTime{1.5f, 1.5f, 1.5f};
    for (const float expected : {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}) {
        shake->ShakeHouse(kNone, kNone, kNone, rotatePower, rotateSpeed, rotateTime);
        EXPECT_NEAR(shake->powerIncr, expected, 1e-5f);
        EXPECT_NEAR(shake->rotation[2].power, 0.7f * expected, 1e-5f) << "restarted at once, whatever is left";
        EXPECT_FALSE(shake->position[0].isShaking) << "no position shake";
        world.RunFrames(3, kFrame);
    }
    // Ten more steps from 0.5 would reach 1.5 without the cap.
    for (int more = 0; more < 10; ++more) shake->ShakeHouse(kNone, kNone, kNone, rotatePower, rotateSpeed, rotateTime);
    EXPECT_FLOAT_EQ(shake->powerIncr, 1.0f) << "capped";

    ASSERT_TRUE(world.RunUntil([&] { return IsAtRest(*shake); }, 600, kFrame));
    EXPECT_EQ(shake->transform()->localRotation(), engine::Quaternion::identity);
    // After a rest the count starts over, at 0.1 instead of the capped 1.
    shake->ShakeHouse(kNone, kNone, kNone, rotatePower, rotateSpeed, rotateTime);
    EXPECT_NEAR(shake->powerIncr, 0.1f, 1e-6f);
}

TEST_F(CamShakeRig, PositionSwingsAlternateAndShrinkThenGlideBackToRest) {
    CamShake* rig = shake;
    const Vector3 rest = rig->startPos;
    rig->ShakeShoot({0.2f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, kNone, kNone, kNone, false);

    std::vector<float> targets{rig->position[0].move};
    std::vector<int> framesPerSwing;
    int framesInSwing = 0;
    const float startedAt = engine::Time::time();
    // Stops before the frame that would reach the end of the 1 s shake, since from there the rig
    // glides back instead of swinging.
    while (engine::Time::time() + kFrame < startedAt + 1.0f) {
        world.RunFrames(1, kFrame);
        ++framesInSwing;
        if (rig->position[0].move != targets.back()) {
            targets.push_back(rig->position[0].move);
            framesPerSwing.push_back(framesInSwing);
            framesInSwing = 0;
        }
        EXPECT_LE(std::fabs(rig->transform()->localPosition().x), 0.2f + 1e-6f);
        EXPECT_EQ(rig->transform()->localPosition().y, rest.y) << "each channel moves only its own coordinate";
        EXPECT_EQ(rig->transform()->localRotation(), engine::Quaternion::identity);
    }
    ASSERT_GE(targets.size(), 8u);
    // Starts at 2, so the target set by the call itself is not compared with the one after it.
    for (std::size_t k = 2; k < targets.size(); ++k) {
        EXPECT_LT(targets[k] * targets[k - 1], 0.0f) << "swing " << k << " goes to the other side";
        EXPECT_LT(std::fabs(targets[k]), std::fabs(targets[k - 1])) << "and not as far";
    }
    for (std::size_t k = 1; k < framesPerSwing.size(); ++k) {
        EXPECT_NEAR(framesPerSwing[k], 7, 1) << "0.1 s of swing plus the frame that picks the next target";
    }

    // Two frames carry the rig past the end of the shake. The gap must still be clearly above
    // zero, or the ratio below would prove nothing: each frame leaves a third, as in 0.09, 0.03,
    // 0.01.
    world.RunFrames(2, kFrame);
    float gap = std::fabs(rig->transform()->localPosition().x - rest.x);
    ASSERT_GT(gap, 1e-4f);
    for (int frame = 0; frame < 3; ++frame) {
        world.RunFrames(1, kFrame);
        const float next = std::fabs(rig->transform()->localPosition().x - rest.x);
        EXPECT_NEAR(next, gap / 3.0f, 1e-5f) << "two thirds of the way back each frame";
        gap = next;
    }
    ASSERT_TRUE(world.RunUntil([&] { return !rig->position[0].isShaking; }, 60, kFrame));
    EXPECT_NEAR(rig->transform()->localPosition().x, rest.x, 1e-5f);
}

} // namespace
