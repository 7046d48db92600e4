#include <gtest/gtest.h>

#include "game/hero/AimingRigSupport.h"

using aimingtest::AimingRig;
using States = CameraController::CameraStates;
using State = GameManager::GameState;
using engine::PointerAction;
using engine::Vector2;
using engine::Vector3;

namespace {

class PeekAimAndFire : public AimingRig {
protected:
    // Two tanks, so that no shot is a kill shot.
    void AddTwoTanks() {
        AddTank(20.0f, "Near");
        AddTank(40.0f, "Far");
    }

    // Yaw and pitch of the aimed rotation, in (-180, 180].
    [[nodiscard]] Vector3 Aimed() const {
        const Vector3 euler = rig->lerpOperator.eulerAngles();
        return {CameraController::WrapAngle(euler.x), CameraController::WrapAngle(euler.y), 0.0f};
    }

    [[nodiscard]] engine::Transform* Operator() const { return rig->operatorObj->transform(); }
};

} // namespace

// 80 degrees per screen while aiming: a quarter of the width asks 20 degrees, a whole width 80,
// which the yaw limits clamp to 32; half the height upwards asks a pitch of -40, clamped to -10.
TEST_F(PeekAimAndFire, TheDragTurnsEightyDegreesPerScreenWithinTheLimits) {
    struct Case {
        const char* what;
        Vector2 drag; // in screens
        float pitch;
        float yaw;
    };
    const Case cases[] = {
        {"a quarter width right", {0.25f, 0.0f}, 0.0f, 20.0f},  {"a whole width right", {1.0f, 0.0f}, 0.0f, 32.0f},
        {"a whole width left", {-1.0f, 0.0f}, 0.0f, -32.0f},   {"half the height up", {0.0f, 0.5f}, -10.0f, 0.0f},
        {"a quarter height down", {0.0f, -0.25f}, 20.0f, 0.0f}, {"a whole height down", {0.0f, -1.0f}, 65.0f, 0.0f},
    };
    PeekOut();
    Finger(PointerAction::Up, Middle());
    Frame(frame);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Operator()->SetLocalRotation(engine::Quaternion::identity);
        rig->lerpOperator = engine::Quaternion::identity;
        const Vector2 from(100.0f, 300.0f);
        Finger(PointerAction::Down, from);
        Frame(frame);
        Finger(PointerAction::Move, from + Vector2(c.drag.x * engine::Screen::width(), c.drag.y * engine::Screen::height()));
        Frame(frame);
        EXPECT_NEAR(Aimed().x, c.pitch, 0.01f);
        EXPECT_NEAR(Aimed().y, c.yaw, 0.01f);
        Finger(PointerAction::Up, from);
        Frame(frame);
        EXPECT_EQ(rig->CameraState(), States::aiming) << "with no enemy left, lifting the finger fires nothing";
    }
}

// At 60 frames per second the operator closes a quarter of a small aim error per frame, faster
// for larger ones, and snaps to an aim 20 degrees or more away.
TEST_F(PeekAimAndFire, TheOperatorFollowsTheAimFasterTheFurtherItIs) {
    struct Case {
        float errorDegrees;
        float closedShare;
    };
    for (const Case c : {Case{2.0f, 0.25f}, Case{10.0f, 0.5f}, Case{20.0f, 1.0f}, Case{30.0f, 1.0f}}) {
        SCOPED_TRACE(c.errorDegrees);
        Operator()->SetLocalRotation(engine::Quaternion::identity);
        rig->lerpOperator = engine::Quaternion::Euler(0.0f, c.errorDegrees, 0.0f);
        Frame(frame);
        EXPECT_NEAR(CameraController::WrapAngle(Operator()->localEulerAngles().y), c.errorDegrees * c.closedShare, 0.02f);
    }
}

// The shoot button's first press starts the level; the peek slides the camera out and zooms in,
// and 0.3 s later the tank aims with the scope's exit button on.
TEST_F(PeekAimAndFire, PeekingOutSlidesZoomsAndThenAims) {
    Finger(PointerAction::Down, Middle());
    hud->calls.clear();
    rig->MoveToShootPos();
    EXPECT_EQ(rig->CameraState(), States::runningToAim);
    EXPECT_FALSE(rig->IsInCover());
    EXPECT_FALSE(hero->isInCover);
    EXPECT_EQ(hud->calls, (std::vector<std::string>{"UpdateHealthBar", "HideLobby", "MoveToShootPosUI"}));
    Seconds(0.15f);
    EXPECT_EQ(rig->CameraState(), States::runningToAim);
    Seconds(0.2f);
    EXPECT_EQ(rig->CameraState(), States::aiming);
    EXPECT_NEAR(rig->cameraTransform->localPosition().z, 0.0f, 1e-4f);
    EXPECT_NEAR(camera->fieldOfView, rig->fovIn, 1e-4f);
    EXPECT_EQ(hud->Count("SetExitButtonState(true)"), 1);
    EXPECT_TRUE(rig->isFirstAim);

    rig->MoveToCover();
    EXPECT_EQ(rig->CameraState(), States::runningToCover);
    rig->SetCameraState(States::idle); // as the HUD's scope fade does at its end
    rig->MoveToShootPos();
    EXPECT_EQ(hud->Count("HideLobby"), 1) << "only the first press of the level starts it";
}

// A finger lifted before the peek is done takes the tank back; the peek is refused unless the
// camera is idle, and while reloading.
TEST_F(PeekAimAndFire, AnEarlyLiftGoesBackAndABusyCameraRefusesThePeek) {
    GameManager::SetGameState(State::InGame);
    Finger(PointerAction::Down, Middle());
    rig->MoveToShootPos();
    Frames(3);
    Finger(PointerAction::Up, Middle());
    Frame(frame);
    EXPECT_EQ(rig->CameraState(), States::runningToCover);
    EXPECT_TRUE(rig->IsInCover());
    Seconds(0.4f);
    EXPECT_NEAR(rig->cameraTransform->localPosition().z, CameraController::coverZ, 1e-4f);
    EXPECT_NEAR(camera->fieldOfView, 60.0f, 1e-4f) << "back to the camera's own field of view";

    rig->MoveToShootPos();
    EXPECT_EQ(rig->CameraState(), States::runningToCover) << "refused until the HUD has the camera idle";
    rig->SetCameraState(States::idle);
    rig->SetIsReloading(true);
    rig->MoveToShootPos();
    EXPECT_EQ(rig->CameraState(), States::idle) << "refused while reloading";
}

// A volley fires its shots fireRate apart from the camera plus the weapon's fire points in turn,
// and takes one magazine bullet however many shots it has.
TEST_F(PeekAimAndFire, AVolleyFiresItsShotsInTurnAndTakesOneBullet) {
    AddTwoTanks();
    WeaponTemplates::Weapon& weapon = MainWeapon();
    weapon.bulletsNumber = 3;
    weapon.fireRate = 0.1f;
    weapon.firePoints = {Vector3(-1.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f)};
    const int magazine = hero->bullets;
    PeekOut();
    const float released = engine::Time::time();
    Release();
    std::vector<float> firedAt;
    for (int i = 0; i < 30; ++i) {
        while (firedAt.size() < Shots().size()) firedAt.push_back(engine::Time::time() - released);
        Frame(frame);
    }
    ASSERT_EQ(firedAt.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(firedAt[i], 0.1f * static_cast<float>(i), frame * 1.5f);
        const Vector3 spawn = Shots()[i]->transform()->parent()->parent()->position();
        EXPECT_EQ(spawn, camera->transform()->position() + weapon.firePoints[i]);
    }
    EXPECT_EQ(hero->bullets, magazine - 1);
    EXPECT_EQ(hud->Count("SetBulletNumberUI(" + std::to_string(magazine - 1) + ")"), 1);
}

// Three fire points and a volley of four shots: points 0, 1, 2, 0; the next volley starts at 1.
TEST_F(PeekAimAndFire, FirePointsGoOnFromVolleyToVolley) {
    AddTwoTanks();
    WeaponTemplates::Weapon& weapon = MainWeapon();
    weapon.bulletsNumber = 4;
    weapon.firePoints = {Vector3(-1.0f, 0.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f)};
    PeekOut();
    Release();
    Seconds(0.2f);
    Finger(PointerAction::Down, Middle()); // 0.3 s to 0.4 s after the volley: the tank stays out
    Seconds(0.2f);
    ASSERT_EQ(rig->CameraState(), States::aiming);
    Release();
    Seconds(0.2f);
    const std::vector<HeroBullet*> shots = Shots();
    ASSERT_EQ(shots.size(), 8u);
    const int expected[] = {0, 1, 2, 0, 1, 2, 0, 1};
    for (std::size_t i = 0; i < shots.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shots[i]->transform()->parent()->parent()->position(), camera->transform()->position() + weapon.firePoints[expected[i]]);
    }
}

namespace {

// After a volley: a finger down between 0.3 s and 0.4 s keeps the tank out; without one it goes
// back into cover at 0.4 s. Times from the volley's end, when its magazine bullet is taken.
struct ReAimCase {
    const char* what;
    float pressAt; // < 0: no finger
    float checkAt;
    States state;
};

void PrintTo(const ReAimCase& c, std::ostream* os) { *os << c.what; }

class ReAim : public AimingRig, public testing::WithParamInterface<ReAimCase> {};

} // namespace

TEST_P(ReAim, TheTankStaysOutOnlyForAFingerDownInTime) {
    const ReAimCase c = GetParam();
    AddTank(20.0f, "Near");
    AddTank(40.0f, "Far");
    PeekOut();
    const int magazine = hero->bullets;
    Release();
    while (hero->bullets == magazine) Frame(frame);
    const float volleyEnd = engine::Time::time();
    bool pressed = false;
    while (engine::Time::time() - volleyEnd < c.checkAt) {
        if (!pressed && c.pressAt >= 0.0f && engine::Time::time() - volleyEnd >= c.pressAt) {
            Finger(PointerAction::Down, Middle());
            pressed = true;
        }
        Frame(frame);
    }
    EXPECT_EQ(rig->CameraState(), c.state);
    EXPECT_EQ(Shots().size(), 1u) << "no second volley without a second lift";
}

INSTANTIATE_TEST_SUITE_P(
    AfterAVolley, ReAim,
    testing::Values(ReAimCase{"pressed at 0.35 s", 0.35f, 0.37f, States::aiming},
                    ReAimCase{"pressed at 0.35 s and held on", 0.35f, 0.8f, States::aiming},
                    ReAimCase{"pressed at 0.2 s: not yet", 0.2f, 0.27f, States::shoot},
                    ReAimCase{"pressed at 0.2 s and held: out at 0.3 s", 0.2f, 0.33f, States::aiming},
                    ReAimCase{"no finger: still out at 0.37 s", -1.0f, 0.37f, States::shoot},
                    ReAimCase{"no finger: back at 0.4 s", -1.0f, 0.43f, States::runningToCover}),
    [](const testing::TestParamInfo<ReAimCase>& info) { return "case" + std::to_string(info.index); });

// A second finger taking the first one's place during a drag sends the tank back at once,
// without a shot.
TEST_F(PeekAimAndFire, ASecondFingerTakingOverSendsTheTankBack) {
    AddTwoTanks();
    PeekOut();
    Finger(PointerAction::Down, Middle() + Vector2(200.0f, 0.0f), 1);
    Frame(frame);
    Finger(PointerAction::Up, Middle(), 0);
    Frame(frame);
    Frame(frame);
    EXPECT_EQ(rig->CameraState(), States::runningToCover);
    EXPECT_TRUE(rig->IsInCover());
    EXPECT_TRUE(Shots().empty());
}

// The volley that empties the magazine sends the tank into cover for the HUD's reload, and the
// peek waits for its end, which refills the magazine.
TEST_F(PeekAimAndFire, TheLastBulletSendsTheTankToReload) {
    AddTwoTanks();
    hero->bullets = 1;
    PeekOut();
    Release();
    Frames(3);
    EXPECT_TRUE(rig->IsReloading());
    EXPECT_EQ(rig->CameraState(), States::runningToCover);
    EXPECT_EQ(hud->Count("StartReload"), 1);
    rig->SetCameraState(States::idle); // the scope has faded
    rig->MoveToShootPos();
    EXPECT_EQ(rig->CameraState(), States::idle) << "no peek during the reload";
    rig->ReloadEnd();
    EXPECT_FALSE(rig->IsReloading());
    EXPECT_EQ(hero->bullets, hero->BulletsMax());
}
