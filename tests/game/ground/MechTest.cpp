/*
 * Runs a Mech frame by frame in a small simulated level and checks its walking, alarm, gunfire,
 * damage, shield, jumps, arrow and death. The fixture sets up the targets and the hero's front;
 * the tests then build mechs and waypoint circuits from plain objects, step the world and read the
 * mech's public state. The last test uses the shipped template, because it needs the real walk
 * clip. Two rules of the mech shape much of the code: it takes one hit per time stamp, and a hit
 * raises a shield, so frames must pass between hits that are meant to count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/hero/ShotTestSupport.h"
#include "engine/core/Resources.h"
#include "engine/core/Singleton.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiComponents.h"
#include "game/core/level/ILevelHud.h"
#include "engine/render/MeshRenderer.h"
#include "EnemyFightSupport.h"
#include "game/ground/GroundComponents.h"
#include "game/ground/enemies/Mech.h"
#include "game/hero/level/TargetsContainer.h"
#include "game/hero/level/WaypointCircuit.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/remoteconfig/ABConfig.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/ManualRemoteConfigService.h"

using namespace shottest;

namespace {

// A HUD with an arrow container, in place of the recording one, for the off-screen arrows.
class ArrowHud final : public engine::Behaviour, public ILevelHud {
public:
    // Handed out through ArrowContainer; the arrow test counts its children to see that each enemy
    // got one.
    engine::Ref<engine::GameObject> arrows;
    [[nodiscard]] bool IsOptionsOn() const override { return false; }
    [[nodiscard]] engine::GameObject* ArrowContainer() const override { return arrows.Get(); }
    [[nodiscard]] engine::GameObject* HelperLayer() const override { return nullptr; }
    [[nodiscard]] engine::GameObject* HelicopterAim() const override { return nullptr; }
    [[nodiscard]] engine::GameObject* Cross() const override { return nullptr; }
    void UpdateLeftTanksText() override {}
    void HideLobby() override {}
    void HideForSlowMo() override {}
    void HideAll() override {}
    void ShowLose() override {}
    void UpdateHealthBar() override {}
    void UpdateLastHpUi() override {}
    void ShowDamageHeroUI(engine::Transform*) override {}
    void UpdateCharge(int, int) override {}
    void SetBulletNumberUI(int) override {}
    void ShowSpecialScope() override {}
    void HideSpecialScope() override {}
    void MoveToShootPosUI() override {}
    void MoveToCoverUI() override {}
    void SetExitButtonState(bool) override {}
    void SetRoloadButtonState(bool) override {}
    void StartReload() override {}
    void SetDroneCountState(bool) override {}
    void UpdateDroneCountText(int) override {}
    // Takes the ILevelHud slot on waking and gives it back in OnDestroy. The arrow test destroys
    // the recording HUD and runs a frame before it spawns this one, so the two do not hold the
    // slot together.
    void Awake() override { engine::Singleton<ILevelHud>::ClaimForScene(*this); }
    void OnDestroy() override { engine::Singleton<ILevelHud>::Release(*this); }
};

// Notes the foot events of the walk clip as they reach the mech's object.
class StepSpy final : public engine::Behaviour {
public:
    std::string steps; // 'L' and 'R' in the order the feet landed
    void Awake() override {
        // The operation names must match the event names of the clip letter for letter, or the spy
        // stays silent and the step counts come out as 0.
        RegisterOperation("LeftLegOnGround", [this] { steps += 'L'; });
        RegisterOperation("RightLegOnGround", [this] { steps += 'R'; });
    }
};

// Builds mechs and circuits by hand, so that a test controls each part, position and setting. The
// hero, HUD and level come from ShotTest.
class MechTest : public ShotTest {
protected:
    void SetUp() override {
        ShotTest::SetUp();
        // Comes before the first ground component is made, and before the last test instantiates
        // the shipped template.
        RegisterGroundComponents();
        engine::RegisterUiComponents(); // the HUD's arrow template
        // The first point is also the centre of the box made below, so a shot at it ends on an
        // object tagged as the hero's tank.
        targets = groundtest::EnemyFight(Vector3(0.0f, 1.0f, 5.0f), Vector3(4.0f, 1.0f, 5.0f));
        // What the hit point sits on: the line of fire is free when it meets the hero's tank.
        Box("Hero front", Vector3(0.0f, 1.0f, 5.0f), Vector3(2.0f, 2.0f, 0.5f))->SetTag("Hero tank");
        GameManager::SetGameState(GameManager::GameState::InGame);
    }

    // The position is local to the parent: an arm at x = -1 on a body at y = 2 stands at (-1, 2,
    // 0) in the mech's space. Death can turn such a part into debris, as the test of the legs
    // shows.
    static engine::GameObject* Part(const std::string& name, engine::Transform* parent, Vector3 local) {
        engine::GameObject* part = engine::GameObject::Create(name, parent);
        part->transform()->SetLocalPosition(local);
        part->AddComponent<engine::MeshRenderer>();
        return part;
    }

    // A mech at `at` facing `facing`: body (0), legs (1), health bar (2) with its three fills,
    // and two arms with a gun and a shoot point each.
    template <class Setup> Mech* MakeMech(Vector3 at, Vector3 facing, Setup setup) {
        return herotest::Spawn<Mech>("Mech", [&](Mech& m) {
            engine::Transform* self = m.transform();
            self->SetPosition(at);
            self->SetRotation(engine::Quaternion::LookRotation(facing));
            engine::GameObject* body = Part("Body", self, Vector3(0.0f, 2.0f, 0.0f));
            Part("Legs", self, Vector3(0.0f, 1.0f, 0.0f));
            // Made third so that it becomes child 2; a new child put before it would shift the
            // order given above.
            engine::GameObject* bar = engine::GameObject::Create("HealthBar", self);
            for (const char* fill : {"Back", "Orange", "Red"}) engine::GameObject::Create(fill, bar->transform());
            m.parts.bodyTop = body->transform();
            // Side 0 is the left one, so index 0 of both guns and rocketLauncher is left and index
            // 1 is right.
            for (int side = 0; side < 2; ++side) {
                engine::GameObject* arm = Part(side == 0 ? "LeftArm" : "RightArm", body->transform(), Vector3(side == 0 ? -1.0f : 1.0f, 0.0f, 0.0f));
                engine::GameObject* gun = Part("Gun", arm->transform(), Vector3::zero);
                engine::GameObject* muzzle = engine::GameObject::Create("ShootPoint", gun->transform());
                // One unit ahead of the gun along its forward axis, so that gun and shoot point
                // together give a direction.
                muzzle->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 1.0f));
                (side == 0 ? m.parts.LeftArm : m.parts.RightArm) = arm;
                m.guns.push_back(Mech::Gun{gun->transform(), muzzle->transform()});
                engine::GameObject* launcher =
                    Part(side == 0 ? "LeftLauncher" : "RightLauncher", body->transform(), Vector3(side == 0 ? -0.6f : 0.6f, 1.0f, 0.0f));
                engine::GameObject* tubes = Part("Tubes", launcher->transform(), Vector3::zero);
                engine::GameObject::Create("Tube", tubes->transform());
                (side == 0 ? m.parts.LeftRocketLauncher : m.parts.RightRocketLauncher) = launcher;
                // The tubes stand for both the turning part and the shoot point of a launcher, so
                // the two are the same transform here.
                m.rocketLauncher.push_back(Mech::Gun{tubes->transform(), tubes->transform()});
            }
            engine::GameObject* shield = Part("Shield", self, Vector3(0.0f, 2.0f, 0.0f));
            // Starts hidden; the shield test expects the first hit to switch it on and the end of
            // the shield to switch it off.
            shield->SetActive(false);
            m.parts.shield = shield;
            // Runs last, so a test can override whatever was set above and already finds the parts
            // in place.
            setup(m);
        });
    }

    // Builds a route in the order of the list. The names count as well as the positions, since
    // nothing else here marks a point as special: the mech pauses at "pW" and stays at "pS", but
    // walks through "p2".
    WaypointCircuit* Circuit(const std::vector<std::pair<std::string, Vector3>>& points) {
        return herotest::Spawn<WaypointCircuit>("Circuit", [&points](WaypointCircuit& c) {
            for (const auto& [name, at] : points) {
                engine::GameObject* point = engine::GameObject::Create(name, c.transform());
                point->transform()->SetPosition(at);
                c.waypointList.items.emplace_back(point->transform());
            }
        });
    }

    TargetsContainer* targets = nullptr;
};

TEST_F(MechTest, WaitsTwoSecondsAtAWaitPointAndStopsForGoodAtAStopPoint) {
    // A square with sides of 10 units. The mech starts on p0 facing pW, so the wait point is the
    // first one it reaches, and p2 lies between the wait and the stop.
    const Vector3 p0(0.0f, 0.0f, 20.0f), pW(10.0f, 0.0f, 20.0f), p2(10.0f, 0.0f, 30.0f), pS(0.0f, 0.0f, 30.0f);
    WaypointCircuit* square = Circuit({{"p0", p0}, {"pW", pW}, {"p2", p2}, {"pS", pS}});
    Mech* mech = MakeMech(p0, Vector3::right, [square](Mech& m) {
        m.idleLogic = Mech::MechIdleLogic::IdleMove;
        m.circuitIdle = square;
    });
    engine::Transform* body = mech->transform();

    // Times of the first stop and of the first walk after it; -1 means not seen yet.
    float stoppedAt = -1.0f, walkedOnAt = -1.0f;
    for (int i = 0; i < 60 * 20 && walkedOnAt < 0.0f; ++i) {
        Steps(1);
        if (stoppedAt < 0.0f && mech->mechState == Mech::MechStates::Stop) {
            stoppedAt = engine::Time::time();
            EXPECT_LT(Vector3::Distance(body->position(), pW), 1.5f) << "stops at the wait point";
        }
        // Walking counts only after a stop was seen, because the way to pW is walked in the same
        // state.
        if (stoppedAt >= 0.0f && mech->mechState == Mech::MechStates::IdleMoving) walkedOnAt = engine::Time::time();
    }
    ASSERT_GE(stoppedAt, 0.0f) << "never stopped";
    ASSERT_GE(walkedOnAt, 0.0f) << "never walked on";
    EXPECT_NEAR(walkedOnAt - stoppedAt, 2.0f, 0.05f);

    // The mech is walking again here, so the next Stop can only be a new one. The frame limit
    // keeps a mech that never stops from hanging the test; the assertion after it then fails.
    for (int i = 0; i < 60 * 30 && mech->mechState != Mech::MechStates::Stop; ++i) Steps(1);
    ASSERT_EQ(mech->mechState, Mech::MechStates::Stop);
    const Vector3 stand = body->position();
    EXPECT_LT(Vector3::Distance(stand, pS), 1.5f) << "stops at the stop point";
    // Much longer than the 2 s of a wait point, so a stop point treated as a wait point would have
    // let the mech go by now.
    Steps(60 * 5);
    EXPECT_EQ(mech->mechState, Mech::MechStates::Stop) << "a stop point has no exit";
    EXPECT_LT(Vector3::Distance(body->position(), stand), 0.01f);
}

TEST_F(MechTest, AlarmWakesOnceAfterItsDelayAndTheArmsFire) {
    Mech* mech = MakeMech(Vector3(0.0f, 0.0f, 20.0f), Vector3::back, [](Mech& m) {
        // The delay between the hero's first shot and the wake-up. It has to outlast the 10 frames
        // after which the test still expects a sleeping mech.
        m.timeOutAfterAlarm = 1.0f;
        m.fireRate = 0.1f;
    });
    Steps(1);
    GameManager::Instance()->FirstPlayerShoot();
    Steps(10);
    GameManager::Instance()->FirstPlayerShoot(); // a second hero shot during the delay
    EXPECT_FALSE(mech->alarm.isAlarm);
    EXPECT_EQ(mech->IsInvoking("LateStart"), true);
    // With the 10 frames before, this carries the first shot past its 1 s delay. A wake-up
    // scheduled by the second shot would still be pending, and the IsInvoking check below would
    // find it.
    Steps(45);
    EXPECT_TRUE(mech->alarm.isAlarm);
    EXPECT_FALSE(mech->IsInvoking("LateStart")) << "the repeat scheduled no second wake-up";

    int fired = 0;
    for (int i = 0; i < 60 * 4 && fired < 3; ++i) {
        Steps(1);
        // Set anew from the effect count on each frame, not added up, so one bullet effect is not
        // counted twice.
        fired = EffectsNamed("BulletVFXStandart");
    }
    EXPECT_GE(fired, 3) << "one burst of three";
}

TEST_F(MechTest, OneHitPerTimeStampThenDeathBreaksItApart) {
    Mech* mech = MakeMech(Vector3(0.0f, 0.0f, 20.0f), Vector3::back, [](Mech& m) {
        m.health = 100;
        m.mechType = Mech::MechType::Guns;
    });
    Steps(1);
    ASSERT_TRUE(EnemyRegistration::IsListed(GameManager::tanks(), mech->gameObject()));
    // Taken before the fight, so that the check after the death measures this kill alone.
    const int kills = hero->KilledEnemys();

    mech->HitByBullet({}, 60);
    // No frame runs between the two hits, so they share a time stamp and the second is dropped:
    // 100 - 60 = 40, where counting both would give -20.
    mech->HitByBullet({}, 60); // the area stage of the same shot
    EXPECT_EQ(mech->health, 40);
    EXPECT_TRUE(mech->healthBar.IsOn());
    Steps(60 * 5); // past the shield raised by the hit
    // 40 - 60 is below 0, and this time the mech dies: the first hit already broke a part, and a
    // Guns mech survives only one such hit.
    mech->HitByBullet({}, 60);
    ASSERT_TRUE(mech->IsDead());
    EXPECT_EQ(hero->KilledEnemys(), kills + 1);
    EXPECT_FALSE(EnemyRegistration::IsListed(GameManager::tanks(), mech->gameObject()));
    EXPECT_EQ(mech->transform()->parent(), level->transform());

    engine::GameObject* legs = mech->transform()->Find("Legs")->gameObject();
    // Part gives the legs no rigid body, so one found here was added by the death.
    auto* body = legs->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->mass(), 30.0f);
    EXPECT_FLOAT_EQ(body->velocity().magnitude(), 0.0f) << "the push waits for the next step";

    const int health = mech->health;
    // Moves to a new time stamp. Without it the next hit would be dropped by the one-hit rule, and
    // the check would pass even if dead mechs still took damage.
    Steps(1);
    mech->HitByBullet({}, 60);
    EXPECT_EQ(mech->health, health) << "a dead mech ignores hits";
    EXPECT_GT(body->velocity().magnitude(), 0.0f);

    // The reference reads null once the mech is destroyed, whereas the plain pointer must not be
    // used after that.
    const engine::Ref<Mech> kept(mech);
    // One step has run since the killing hit, so it is taken off again. The two loops then bracket
    // the removal: still there at 5.2 s, gone at 5.4 s.
    const float diedAt = engine::Time::time() - kStep;
    while (engine::Time::time() < diedAt + 5.2f) Steps(1);
    EXPECT_NE(kept.Get(), nullptr) << "still there after 5.2 s";
    while (engine::Time::time() < diedAt + 5.4f) Steps(1);
    EXPECT_EQ(kept.Get(), nullptr) << "gone after 5.3 s";
}

TEST_F(MechTest, TheArrowShowsAnAlarmedMechOffScreenAndGoesAtItsDeath) {
    engine::Object::Destroy(hud->gameObject());
    // Lets the destruction of the old HUD take effect before the new one claims its place.
    Steps(1);
    auto* arrowHud = herotest::Spawn<ArrowHud>("Arrow HUD", [](ArrowHud& h) { h.arrows = engine::GameObject::Create("Arrows", h.transform()); });
    // Far to the side at x = 80, so off screen, while the other mech stands straight ahead at x =
    // 0. Both are alarmed by the same shot, so only the position explains the different arrows.
    Mech* aside = MakeMech(Vector3(80.0f, 0.0f, 20.0f), Vector3::back, [](Mech& m) { m.mechType = Mech::MechType::Guns; });
    Mech* ahead = MakeMech(Vector3(0.0f, 0.0f, 20.0f), Vector3::back, [](Mech&) {});
    Steps(1);
    ASSERT_EQ(arrowHud->arrows.Get()->transform()->childCount(), 2) << "one arrow per enemy";
    const engine::CanvasGroup* asideArrow = aside->arrow.canvasGroupArrow.Get();
    const engine::CanvasGroup* aheadArrow = ahead->arrow.canvasGroupArrow.Get();
    ASSERT_NE(asideArrow, nullptr);
    Steps(5);
    // This mech is off screen already, so the hidden arrow shows that being off screen is not
    // enough without the alarm.
    EXPECT_FLOAT_EQ(asideArrow->alpha, 0.0f) << "asleep: no arrow";

    GameManager::Instance()->FirstPlayerShoot();
    Steps(5);
    EXPECT_FLOAT_EQ(asideArrow->alpha, 1.0f);
    EXPECT_FLOAT_EQ(aheadArrow->alpha, 0.0f) << "on screen, near the centre";

    // Takes health to exactly 0, yet the mech lives, because a hit that breaks a part does not
    // kill. The 1 point of damage after the shield has gone then does.
    aside->HitByBullet({}, aside->health); // breaks an arm and raises the shield
    Steps(60 * 6);
    aside->HitByBullet({}, 1);
    ASSERT_TRUE(aside->IsDead());
    EXPECT_FLOAT_EQ(asideArrow->alpha, 0.0f) << "no arrow left behind";
}

// A hit record on a collider named `name`, or none for an empty name.
engine::RaycastHit HitOn(const std::string& name) {
    engine::RaycastHit hit;
    if (name.empty()) return hit;
    // Made without a parent, so the hit is not tied to a mech by hierarchy; the name is what picks
    // the side that breaks.
    engine::GameObject* part = engine::GameObject::Create(name);
    hit.collider = part->AddComponent<engine::BoxCollider>();
    return hit;
}

TEST_F(MechTest, PartsBreakAtSixtyFortyAndTwentyPercentOnTheHitSideAndAThresholdHitNeverKills) {
    struct Hit {
        std::string collider;
        // Cumulative: a part lost in an earlier hit is listed again in the later ones.
        std::vector<std::string> missing; // parts gone after the hit
    };
    struct Case {
        const char* name;
        std::vector<Hit> hits; // each of 20 on a mech of 100, from 100
    };
    const std::vector<Case> cases = {
        {"no collider: left at 60 % and 40 %, nothing at 20 %",
         {{"", {}}, {"", {"LeftArm"}}, {"", {"LeftArm", "LeftLauncher"}}, {"", {"LeftArm", "LeftLauncher"}}}},
        {"\"_R\": right side",
         {{"Hull_R", {}}, {"Hull_R", {"RightArm"}}, {"Hull_R", {"RightArm", "RightLauncher"}}, {"Hull_R", {"RightArm", "RightLauncher"}}}},
        {"\"_L\" at 20 %: the left arm if there, else the left launcher",
         {{"", {}}, {"Leg_R", {"RightArm"}}, {"", {"RightArm", "LeftLauncher"}}, {"Leg_L", {"RightArm", "LeftLauncher", "LeftArm"}}}},
    };
    // Health runs 100, 80, 60, 40, 20. The hit to 80 breaks nothing, and landing exactly on 60
    // already does, so the limits are inclusive. In the last case 60 takes the right arm, 40 the
    // left launcher, and 20 the left arm, which is still there for "Leg_L".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mech* mech = MakeMech(Vector3(0.0f, 0.0f, 20.0f), Vector3::back, [](Mech& m) { m.health = 100; });
        Steps(1);
        for (const Hit& hit : c.hits) {
            mech->HitByBullet(HitOn(hit.collider), 20);
            // Read again after each hit, since a reference turns null when its part breaks off.
            const std::pair<const char*, engine::GameObject*> parts[] = {
                {"LeftArm", mech->parts.LeftArm.Get()}, {"RightArm", mech->parts.RightArm.Get()},
                {"LeftLauncher", mech->parts.LeftRocketLauncher.Get()}, {"RightLauncher", mech->parts.RightRocketLauncher.Get()}};
            for (const auto& [part, there] : parts) {
                const bool gone = std::find(hit.missing.begin(), hit.missing.end(), part) != hit.missing.end();
                // Compares both ways: a part that broke too early fails just like one that should
                // have gone and did not.
                EXPECT_EQ(there == nullptr, gone) << part << " at health " << mech->health;
            }
            EXPECT_FALSE(mech->IsDead());
            Steps(60 * 6); // the shield is down again
        }
        // Counts the thresholds passed, not the parts lost: in the first two cases the third
        // threshold breaks nothing and still counts.
        EXPECT_EQ(mech->destructOrder, 3);
        mech->HitByBullet({}, 20);
        EXPECT_TRUE(mech->IsDead()) << "no threshold left: the next hit at 0 kills";
    }

    // One hit from full health to 0 breaks an arm and leaves the mech alive; on a Guns mech the
    // next hit outside the shield kills it.
    Mech* guns = MakeMech(Vector3(5.0f, 0.0f, 20.0f), Vector3::back, [](Mech& m) {
        m.health = 100;
        m.mechType = Mech::MechType::Guns;
    });
    Steps(1);
    // 150 from a health of 100 passes the three thresholds in one blow, but only one of them is
    // acted on: the left arm goes, as for a hit without a collider, and the right one stays.
    guns->HitByBullet({}, 150);
    EXPECT_FALSE(guns->IsDead());
    EXPECT_EQ(guns->parts.LeftArm.Get(), nullptr);
    EXPECT_NE(guns->parts.RightArm.Get(), nullptr);
    Steps(60 * 5);
    guns->HitByBullet({}, 10);
    EXPECT_TRUE(guns->IsDead());
}

TEST_F(MechTest, TheShieldIgnoresEveryHitForFourSecondsOnAGunsMechAndFiveWithBothLaunchers) {
    for (const auto& [type, seconds] : {std::pair{Mech::MechType::Guns, 4.0f}, std::pair{Mech::MechType::GunsAndRockets, 5.0f}}) {
        SCOPED_TRACE(static_cast<int>(type));
        // The init-capture makes a copy under the same name, because before C++20 a lambda cannot
        // capture a structured binding directly.
        Mech* mech = MakeMech(Vector3(0.0f, 0.0f, 20.0f), Vector3::back, [type = type](Mech& m) {
            // High enough that hits of 10 stay far above 60 %, which is 600 here, so no part
            // breaks and the launchers that decide the shield's length stay on.
            m.health = 1000;
            m.mechType = type;
        });
        Steps(1);
        mech->HitByBullet({}, 10);
        const float hitAt = engine::Time::time();
        ASSERT_TRUE(mech->isShieldOn);
        EXPECT_TRUE(mech->parts.shield.Get()->activeSelf());
        // The limit of 10 s only ends the loop for a shield that never falls; the time check after
        // it then fails.
        while (engine::Time::time() < hitAt + 10.0f) {
            Steps(1);
            // Leaves before hitting again, because a hit on the frame where the shield fell would
            // count and raise it anew.
            if (!mech->isShieldOn) break;
            mech->HitByBullet({}, 10);
            EXPECT_EQ(mech->health, 990) << "a shielded mech takes nothing";
        }
        EXPECT_NEAR(engine::Time::time() - hitAt, seconds, 0.1f) << "each wait ends on a frame";
        EXPECT_FALSE(mech->parts.shield.Get()->activeSelf());
        Steps(1);
        mech->HitByBullet({}, 10);
        // 990 - 10 = 980, so the hits taken under the shield were dropped, not saved up for later.
        EXPECT_EQ(mech->health, 980) << "the hit after the shield counts";
        engine::Object::Destroy(mech->gameObject());
        Steps(60 * 4);
    }
}

TEST_F(MechTest, JumpFlightTakesPointThirteenSecondsPerUnitAcross) {
    const Vector3 g(0.0f, -9.81f, 0.0f);
    // The distance across is the root of 6 * 6 + 8 * 8, which is 10, so the flight takes 0.13 * 10
    // = 1.3 s. The climb of 2 does not enter into the time.
    const auto arc = Mech::JumpFlight(Vector3::zero, Vector3(6.0f, 2.0f, 8.0f), g);
    ASSERT_TRUE(arc.has_value());
    EXPECT_FLOAT_EQ(arc->time, 1.3f);
    EXPECT_NEAR(Vector3(arc->velocity.x, 0.0f, arc->velocity.z).magnitude(), 10.0f / 1.3f, 1e-4f);
    // The upward speed covers the climb and half the fall of gravity over the flight: 2 / 1.3 +
    // 1.3 * 9.81 / 2, about 1.54 + 6.38 = 7.92.
    EXPECT_NEAR(arc->velocity.y, 2.0f / 1.3f + 1.3f * 9.81f / 2.0f, 1e-4f);
    // Feeds the velocity back through JumpPosition, so the two functions have to agree on the same
    // arc.
    const Vector3 landed = Mech::JumpPosition(Vector3::zero, arc->velocity, g, arc->time);
    EXPECT_NEAR(Vector3::Distance(landed, Vector3(6.0f, 2.0f, 8.0f)), 0.0f, 1e-3f);
    // Only 0.0005 across gives no arc, even with 5 units to climb.
    EXPECT_FALSE(Mech::JumpFlight(Vector3::zero, Vector3(0.0f, 5.0f, 0.0005f), g).has_value()) << "straight up: lands at once";
}

TEST_F(MechTest, JumpsLandOnTheNextWaypointWrappingToZeroAndTheFirstAlarmJumpOnAttackWaypointZero) {
    const Vector3 a0(0.0f, 0.0f, 30.0f), a1(8.0f, 0.0f, 30.0f), aJ(8.0f, 0.0f, 22.0f);
    WaypointCircuit* attack = Circuit({{"a0", a0}, {"a1", a1}, {"aJ", aJ}});
    Mech* mech = MakeMech(Vector3(-10.0f, 0.0f, 20.0f), Vector3::back, [attack](Mech& m) {
        m.idleLogic = Mech::MechIdleLogic::IdleJump;
        m.circuitAtack = attack;
        m.jumpTomeOut = 0.5f;
    });
    Steps(1);
    GameManager::Instance()->FirstPlayerShoot();
    float leftAt = -1.0f, landedAt = -1.0f;
    for (int i = 0; i < 60 * 6 && landedAt < 0.0f; ++i) {
        Steps(1);
        if (leftAt < 0.0f && mech->transform()->position().y > 0.01f) leftAt = engine::Time::time();
        // The exact comparison is meant: a landing sets the mech on the waypoint itself, whose
        // height is 0, while the Jump state still holds.
        if (leftAt >= 0.0f && mech->mechState == Mech::MechStates::Jump && mech->transform()->position().y == 0.0f) landedAt = engine::Time::time();
    }
    ASSERT_GE(landedAt, 0.0f) << "never landed";
    EXPECT_LT(Vector3::Distance(mech->transform()->position(), a0), 0.01f) << "the first jump lands on attack waypoint 0";
    const float d = Vector3::Distance(Vector3(-10.0f, 0.0f, 20.0f), a0);
    // The distance is about 14.14, so the flight is 0.13 * 14.14 = 1.84 s on its own clock and
    // about 1.08 s of game time.
    EXPECT_NEAR(landedAt - leftAt, 0.13f * d / 1.7f, 0.05f) << "the flight clock runs 1.7 times as fast";
    Steps(60);
    EXPECT_NE(mech->mechState, Mech::MechStates::Jump) << "alarmed: back to fighting";

    // A jump from the circuit's last point lands on waypoint 0.
    mech->mover.nextPointId = 2;
    mech->transform()->SetPosition(aJ);
    // Starts the jump directly instead of waiting for the mech to walk to a jump point.
    mech->StartCoroutine(mech->JumpCor());
    // Two loops, one for entering the jump and one for leaving it. A mech left standing on aJ
    // would be about 11.3 units from a0 and fail the distance check.
    for (int i = 0; i < 60 * 4 && mech->mechState != Mech::MechStates::Jump; ++i) Steps(1);
    for (int i = 0; i < 60 * 4 && mech->mechState == Mech::MechStates::Jump; ++i) Steps(1);
    EXPECT_LT(Vector3::Distance(mech->transform()->position(), a0), 1.5f);
    EXPECT_FLOAT_EQ(mech->mover.progressDistance, 0.0f) << "progress at waypoint 0";
}

TEST_F(MechTest, TheRemoteDamageFixLowersTheDamageOfMarkedMechsOnly) {
    auto* remote = GameServices::Install(std::make_unique<ManualRemoteConfigService>());
    auto* config = engine::GameObject::Create("Remote")->AddComponent<ABConfig>();
    remote->CompleteSetDefaults();
    remote->CompleteFetch(RemoteFetchStatus::Failure);
    // Lets the loading end after the failed fetch; the assertion below confirms that it has a
    // result before the mechs are made.
    Steps(60 * 2 + 10);
    ASSERT_TRUE(config->LoadingResult().has_value());
    // Set before both mechs are spawned. They see the same remote value, so the flag on the marked
    // one alone explains its lower damage.
    remote->SetActiveValue("levels_12_63_fix", "true");
    Mech* marked = MakeMech(Vector3(0.0f, 0.0f, 20.0f), Vector3::back, [](Mech& m) { m.mechDamageABChange = true; });
    Mech* plain = MakeMech(Vector3(5.0f, 0.0f, 20.0f), Vector3::back, [](Mech&) {});
    Steps(1);
    EXPECT_FLOAT_EQ(marked->gunDamage, 20.0f);
    EXPECT_FLOAT_EQ(marked->rocketDamage, 50.0f);
    EXPECT_FLOAT_EQ(plain->gunDamage, 70.0f);
    EXPECT_FLOAT_EQ(plain->rocketDamage, 70.0f);
}

// The shipped mech's walk clip lands its feet in turn, forward and (at MoveSpeed -1) backward,
// and each landing reaches the mech as LeftLegOnGround or RightLegOnGround (its step sounds).
TEST_F(MechTest, TheShippedMechsFeetLandInTurnWhileItWalksForwardAndBackward) {
    const auto* model = engine::Resources::Load<engine::Template>("Ground/Enemies/Mech");
    ASSERT_NE(model, nullptr);
    WaypointCircuit* circuit = Circuit({{"p0", Vector3(0.0f, 0.0f, 30.0f)}, {"p1", Vector3(0.0f, 0.0f, 60.0f)}, {"p2", Vector3(20.0f, 0.0f, 60.0f)}});
    engine::GameObject* made = engine::Instantiate(*model, Vector3(0.0f, 0.0f, 20.0f), engine::Quaternion::identity);
    ASSERT_NE(made, nullptr);
    Mech* mech = made->GetComponent<Mech>();
    mech->idleLogic = Mech::MechIdleLogic::IdleMove;
    mech->circuitIdle = circuit;
    auto* spy = made->AddComponent<StepSpy>();
    // Two equal letters in a row mean that one foot landed twice: "LRLR" passes, "LRRL" fails. An
    // empty string passes as well, which is why the number of steps is checked too.
    const auto alternates = [](const std::string& steps) {
        return steps.find("LL") == std::string::npos && steps.find("RR") == std::string::npos;
    };

    Steps(50 * 3);
    EXPECT_EQ(mech->mechState, Mech::MechStates::IdleMoving);
    EXPECT_GT(made->transform()->position().z, 21.0f) << "it walked";
    EXPECT_EQ(spy->steps.substr(0, 2), "LR") << spy->steps;
    EXPECT_TRUE(alternates(spy->steps)) << spy->steps;
    EXPECT_NEAR(static_cast<int>(spy->steps.size()), 5, 1) << "a step every 0.6 s";

    // Drops the forward steps, so that the backward walk is counted and checked on its own.
    spy->steps.clear();
    made->GetComponent<engine::Animator>()->SetFloat("MoveSpeed", -1.0f);
    Steps(50 * 3);
    EXPECT_TRUE(alternates(spy->steps)) << spy->steps;
    EXPECT_NEAR(static_cast<int>(spy->steps.size()), 5, 1) << spy->steps;
}

} // namespace
