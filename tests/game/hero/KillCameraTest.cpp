#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/core/profile/MainValues.h"
#include "game/hero/AimingRigSupport.h"
#include "game/hero/camera/BulletCamera.h"

using aimingtest::AimingRig;
using aimingtest::TestTank;
using States = CameraController::CameraStates;
using State = GameManager::GameState;

namespace {

class KillCamera : public AimingRig {
protected:
    // The shot at the level's last tank, aimed at its tower.
    TestTank* AimAtLastTank(bool killedByNextShot = true) {
        TestTank* tank = AddTank(20.0f);
        tank->killedByNextShot = killedByNextShot;
        PeekOut();
        return tank;
    }

    [[nodiscard]] BulletCamera* KillCam() const {
        engine::GameObject* made = rig->bulletCamera.Get();
        return made != nullptr ? made->GetComponent<BulletCamera>() : nullptr;
    }

    // Frames until the tank has been hit (at most `seconds` of real time).
    void UntilHit(const TestTank& tank, float seconds = 5.0f) {
        for (int i = 0; i < static_cast<int>(seconds / frame) && tank.hits.empty(); ++i) Frame(frame);
    }
};

} // namespace

namespace {

// Which shots at the last tank go to the kill camera: one that kills it, or one on the tower of
// a tank that is no boss. The others are fired as usual.
struct TriggerCase {
    const char* what;
    bool kills;
    bool boss;
    int tanks;
    bool killCamera;
};

void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.what; }

class KillShotTrigger : public AimingRig, public testing::WithParamInterface<TriggerCase> {};

} // namespace

TEST_P(KillShotTrigger, OnlyAKillingShotOrATowerHitOnTheLastTank) {
    const TriggerCase c = GetParam();
    TestTank* tank = AddTank(20.0f);
    tank->killedByNextShot = c.kills;
    tank->boss = c.boss;
    if (c.tanks > 1) AddTank(60.0f, "Other");
    PeekOut();
    Release();
    Frames(2);
    EXPECT_EQ(GameManager::gameState() == State::SlowMo, c.killCamera);
    EXPECT_EQ(Shots().empty(), c.killCamera) << "the kill camera fires instead of the volley";
}

INSTANTIATE_TEST_SUITE_P(LastTank, KillShotTrigger,
                         testing::Values(TriggerCase{"a killing shot", true, false, 1, true},
                                         TriggerCase{"a tower hit", false, false, 1, true},
                                         TriggerCase{"a killing shot at a boss", true, true, 1, true},
                                         TriggerCase{"a tower hit on a boss that survives it", false, true, 1, false},
                                         TriggerCase{"a killing shot with another tank left", true, false, 2, false}),
                         [](const testing::TestParamInfo<TriggerCase>& info) { return "case" + std::to_string(info.index); });

// The kill shot turns the level to slow motion, hides the shooting controls and makes the kill
// camera under the level container, without a shot of the volley or a magazine bullet.
TEST_F(KillCamera, TheKillShotTakesNoBulletAndSlowsTheLevel) {
    AimAtLastTank();
    const int magazine = hero->bullets;
    profile->slowMoBulletNumber = 0;
    Release();
    Frames(3);
    EXPECT_EQ(GameManager::gameState(), State::SlowMo);
    EXPECT_TRUE(rig->isSlowMo);
    EXPECT_TRUE(Shots().empty());
    EXPECT_EQ(hero->bullets, magazine);
    EXPECT_EQ(hud->Count("SetRoloadButtonState(false)"), 1);
    EXPECT_EQ(hud->Count("HideForSlowMo"), 1);
    ASSERT_NE(KillCam(), nullptr);
    EXPECT_EQ(rig->bulletCamera->transform()->parent(), container->transform());
    EXPECT_EQ(profile->slowMoBulletNumber, 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), BulletCamera::slowTimeScale);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.004f);
    EXPECT_FALSE(camera->enabled()) << "the kill camera has taken over";
}

// The kill camera flies at 100 units per second of game time, a fifth of that in real time, and
// 0.08 s of game time (0.4 s real) after its strike deals the tank five times the hero's damage.
TEST_F(KillCamera, TheKillCameraStrikesTheTankWithFiveTimesTheDamage) {
    TestTank* tank = AimAtLastTank();
    const float released = engine::Time::unscaledTime();
    Release();
    float struckAt = -1.0f;
    for (int i = 0; i < 300 && tank->hits.empty(); ++i) {
        if (struckAt < 0.0f && KillCam() != nullptr && KillCam()->isHit) struckAt = engine::Time::unscaledTime();
        Frame(frame);
    }
    ASSERT_EQ(tank->hits.size(), 1u);
    EXPECT_EQ(tank->hits[0], 5 * static_cast<int>(hero->damage));
    EXPECT_EQ(tank->hitColliders[0], "Tank tower");
    // The tower's face is 19.3 units ahead; the kill camera's ball touches it 0.3 units sooner.
    EXPECT_NEAR(struckAt - released, 19.0f / 20.0f, 0.05f);
    EXPECT_NEAR(engine::Time::unscaledTime() - struckAt, 0.4f, 0.03f);
}

// The kill camera can't hold the level: when its tank survives the strike, the level goes on at
// normal speed through the main camera, touches count again, the tank goes back into cover, and
// the next kill shot gets a kill camera of its own.
TEST_F(KillCamera, ASurvivingTankGivesTheLevelBack) {
    TestTank* tank = AimAtLastTank();
    Release();
    UntilHit(*tank);
    ASSERT_EQ(tank->hits.size(), 1u);
    EXPECT_EQ(GameManager::gameState(), State::InGame);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), GameManager::physicsStepSeconds);
    EXPECT_TRUE(camera->enabled());
    EXPECT_FALSE(rig->isSlowMo);
    EXPECT_TRUE(rig->IsInCover());
    EXPECT_EQ(rig->CameraState(), States::runningToCover) << "the HUD's scope fade then has it idle";
    EXPECT_EQ(hud->calls.back(), "MoveToCoverUI") << "which brings back the controls the slow motion hid";
    Frame(frame);
    EXPECT_EQ(rig->bulletCamera.Get(), nullptr);

    rig->SetCameraState(States::idle);
    PeekOut();
    Release();
    Frames(2);
    EXPECT_EQ(GameManager::gameState(), State::SlowMo) << "touches count again";
    ASSERT_NE(KillCam(), nullptr);
    EXPECT_FALSE(KillCam()->isHit) << "a new kill camera";
}

// A kill camera whose shot flies past the tank's place without touching it strikes there with an
// empty hit, so the level can't be held in slow motion.
TEST_F(KillCamera, AShotThatMissesTheTankStillStrikesIt) {
    TestTank* tank = AimAtLastTank();
    Release();
    Frame(frame);
    for (engine::Collider* collider : tank->gameObject()->GetComponentsInChildren<engine::Collider>()) collider->SetEnabled(false);
    UntilHit(*tank);
    ASSERT_EQ(tank->hits.size(), 1u);
    EXPECT_EQ(tank->hitColliders[0], "") << "an empty hit";
    EXPECT_EQ(GameManager::gameState(), State::InGame);
}

// When the strike destroys the last tank, the level's end takes over and the kill camera keeps
// the view, circling the wreck.
TEST_F(KillCamera, AKilledLastTankLeavesTheViewToTheKillCamera) {
    TestTank* tank = AimAtLastTank();
    Release();
    Frame(frame);
    // The game core's level end as the tank's death calls it.
    tank->onHit = [] {
        GameManager::ClearRegistries();
        GameManager::SetGameState(State::PreWin);
    };
    UntilHit(*tank);
    ASSERT_EQ(tank->hits.size(), 1u);
    Frames(30);
    ASSERT_NE(KillCam(), nullptr);
    EXPECT_EQ(KillCam()->followState, BulletCamera::FollowState::two);
    EXPECT_FALSE(camera->enabled());
    EXPECT_TRUE(rig->isSlowMo);
}
