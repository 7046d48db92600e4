/*
 * Checks a Robot's cycle of pause, charge and fire, its laser ticks, the cost of hits by part, its
 * armour and its two-stage death. Most tests build the robot from bare objects with MakeRobot,
 * stand it on the stop point of StopCircuit, run a frame and start the fight with
 * FirstPlayerShoot. Watch turns the frames that follow into Volley records, so the timing tests
 * compare times instead of polling states. One test uses the shipped template, since root motion
 * and the event that closes the dying clip come from its clips.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/hero/ShotTestSupport.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/core/Resources.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "game/ground/GroundComponents.h"
#include "game/ground/kit/GroundSceneContracts.h"
#include "game/ground/enemies/Robot.h"
#include "game/hero/level/TargetsContainer.h"
#include "game/hero/level/WaypointCircuit.h"

using namespace shottest;
using States = Robot::RobotStates;

namespace {

// One fire of the robot as Watch saw it. A time of -1 means that the moment was not seen, so a
// fire still running at the end of the watch keeps end at -1. The entries of ticks and damages
// belong together by index.
struct Volley {
    float start = -1.0f; // entered ActionFire
    float end = -1.0f;   // left it
    std::vector<float> ticks; // hero damage times
    std::vector<float> damages;
};

class RobotTest : public ShotTest {
protected:
    void SetUp() override {
        ShotTest::SetUp();
        RegisterGroundComponents();
        // Made before the game state is set and before a robot is spawned, as the tests reach the
        // alarm and the robot registry through GameManager.
        engine::GameObject::Create("Core")->AddComponent<GameManager>();
        herotest::Spawn<TargetsContainer>("Targets", [](TargetsContainer& t) {
            t.targetForRobot = engine::GameObject::Create("targetForRobot", t.transform())->transform();
            t.targetForRobot.Get()->SetPosition(Vector3(4.0f, 1.0f, 0.0f));
            t.hitLaserPoint = engine::GameObject::Create("hitLaserPoint", t.transform())->transform();
            t.hitLaserPoint.Get()->SetPosition(Vector3(0.0f, 1.0f, 0.0f));
        });
        // Large enough that laser ticks of 10 never bring the hero down during a test, and still
        // small enough for a float to hold each loss of 10 exactly.
        hero->health = 1.0e6f;
        GameManager::SetGameState(GameManager::GameState::InGame);
    }

    static engine::GameObject* Node(const std::string& name, engine::Transform* parent, Vector3 local = Vector3::zero) {
        engine::GameObject* node = engine::GameObject::Create(name, parent);
        node->transform()->SetLocalPosition(local);
        return node;
    }

    // A holder with `count` plates.
    static engine::GameObject* Holder(const std::string& name, engine::Transform* parent, int count) {
        engine::GameObject* holder = Node(name, parent);
        for (int i = 0; i < count; ++i) Node(name + " plate " + std::to_string(i), holder->transform(), Vector3(0.1f * i, 0.0f, 0.0f));
        return holder;
    }

    // A robot at (0, 0, 30) facing the hero, with its rig (0), skin (1), beams, bar, armour
    // holders, head with skull and three armour groups, and a 13-bone chain of a skeleton.
    Robot* MakeRobot(WaypointCircuit* attack) {
        return herotest::Spawn<Robot>("Robot", [attack](Robot& r) {
            engine::Transform* self = r.transform();
            self->SetPosition(Vector3(0.0f, 0.0f, 30.0f));
            self->SetRotation(engine::Quaternion::LookRotation(Vector3::back));
            engine::GameObject* rig = Node("Rig", self);
            Node("Skin", self);
            engine::Transform* parent = rig->transform();
            // Each bone becomes the parent of the next, so the list runs from the root outwards.
            // With 13 bones there are 12 links, the number of joints the death test expects.
            for (int i = 0; i < 13; ++i) {
                engine::GameObject* bone = Node("Bone " + std::to_string(i), parent, Vector3(0.0f, 0.5f, 0.0f));
                r.skelet.emplace_back(bone);
                parent = bone->transform();
            }
            for (const char* eye : {"LeftEye", "RightEye"}) {
                engine::GameObject* beam = Node(eye, self, Vector3(0.0f, 6.0f, 0.0f));
                (eye[0] == 'L' ? r.vfxParts.leftEye : r.vfxParts.rigthEye) = beam->AddComponent<engine::LineRenderer>();
            }
            r.vfxParts.laserEndPoint = Node("LaserEnd", self)->transform();
            r.vfxParts.leftEyeEnergyIn = Node("ChargeL", self);
            r.vfxParts.rigthEyeEnergyIn = Node("ChargeR", self);
            // The charge effects start switched off, so that a robot at rest shows none.
            r.vfxParts.leftEyeEnergyIn.Get()->SetActive(false);
            r.vfxParts.rigthEyeEnergyIn.Get()->SetActive(false);
            r.vfxParts.energyHit = Node("EnergyHit", self, Vector3(0.0f, 4.0f, 0.0f));
            engine::GameObject* bar = Node("HealthBar", self, Vector3(0.0f, 8.0f, 0.0f));
            for (const char* fill : {"Back", "Orange", "Red", "Frame"}) Node(fill, bar->transform());
            r.vfxParts.healthBar = bar;
            r.targetLook = Node("TargetLook", self, Vector3(0.0f, 5.0f, -5.0f))->transform();
            // The order in body is fixed for the tests: 0 is the left holder, 1 the right one and
            // 2 the head.
            r.body.emplace_back(Holder("Body_Armor holder L", self, 4));
            r.body.emplace_back(Holder("Body_Armor holder R", self, 4));
            engine::GameObject* head = Node("HumanHead", self, Vector3(0.0f, 6.0f, 0.0f));
            head->AddComponent<engine::SphereCollider>();
            // The skull has to be child 0 of the head; the armour groups follow as children 1 to
            // 3, and the armour test counts plates from child 1 on.
            Node("Skull", head->transform());
            Holder("Head armour A", head->transform(), 2);
            Holder("Head armour B", head->transform(), 3);
            Holder("Head armour C", head->transform(), 2);
            r.body.emplace_back(head);
            r.atackWaypointsContainer = attack;
            // A test that does not want to sit through the 5 s pause sets this to 0 right after
            // MakeRobot, before the first frame runs.
            r.fireDelay = 5.0f;
        });
    }

    // An attack circuit whose "S" point is where the robot stands.
    WaypointCircuit* StopCircuit() {
        return herotest::Spawn<WaypointCircuit>("Attack", [](WaypointCircuit& c) {
            for (const auto& [name, at] : std::vector<std::pair<std::string, Vector3>>{
                     {"p0", Vector3(0.0f, 0.0f, 20.0f)}, {"pS", Vector3(0.0f, 0.0f, 30.0f)}, {"p2", Vector3(10.0f, 0.0f, 30.0f)}}) {
                engine::GameObject* point = engine::GameObject::Create(name, c.transform());
                point->transform()->SetPosition(at);
                c.waypointList.items.emplace_back(point->transform());
            }
        });
    }

// Runs `seconds` of frames and records the robot's fires and the hero's losses.
        std::vector<Volley> Watch(Robot& robot, Hero& hero, float seconds, const std::function<void()>& perFrame = {}) {
        std::vector<Volley> fires;
        States last = robot.robotState;
        for (float t = 0.0f; t < seconds; t += kStep) {
            // Compared with the health after the frame, so losses within one frame show up as a
            // single tick.
            const float before = hero.health;
            if (perFrame) perFrame();
            Frame(kStep);
            const float now = engine::Time::time();
            if (robot.robotState == States::ActionFire && last != States::ActionFire) fires.emplace_back().start = now;
            if (robot.robotState != States::ActionFire && last == States::ActionFire) fires.back().end = now;
            if (hero.health < before) {
                // A loss before the first fire opens a record whose start stays at -1, so damage
                // that comes too early is reported, not lost. A loss after a fire is added to that
                // fire and then shows as a tick later than its end.
                if (fires.empty()) fires.emplace_back();
                fires.back().ticks.push_back(now);
                fires.back().damages.push_back(before - hero.health);
            }
            last = robot.robotState;
        }
        return fires;
    }

    // Leaves the collider empty. A bullet test has to add one, because HitByBullet gets the part
    // from the hit, while HitByLaser is given the object as an argument.
    static engine::RaycastHit HitOn(Vector3 at) {
        engine::RaycastHit hit;
        hit.point = at;
        hit.normal = Vector3::back;
        return hit;
    }
};


TEST_F(RobotTest, AtAStopPointItPausesChargesAndFiresTwoSecondsInEveryNine) {
    Robot* robot = MakeRobot(StopCircuit());
    Frame(kStep);
    const float alarm = engine::Time::time();
    GameManager::Instance()->FirstPlayerShoot();
    // The first fire runs from 7 to 9 s after the alarm. A 5 s pause and a 2 s charge follow, so
    // the second starts at 16 s and fits into the 19 s watched.
    const std::vector<Volley> fires = Watch(*robot, *hero, 19.0f);

    ASSERT_GE(fires.size(), 2u);
    EXPECT_NEAR(fires[0].start - alarm, 5.0f + 2.0f, 0.1f) << "5 s pause and 2 s charge after the alarm";
    EXPECT_NEAR(fires[0].end - fires[0].start, 2.0f, 0.05f);
    // One whole cycle: 2 s of fire, 5 s of pause and 2 s of charge.
    EXPECT_NEAR(fires[1].start - fires[0].start, 9.0f, 0.1f);
    EXPECT_TRUE(robot->atackIK);
}

// The hero's losses during one fire, by vehicle mode and cover.
struct TickCase {
    const char* name;
    Hero::GameTypes mode;
    bool inCover;
    bool hurts;
    bool endsFire;
};

TEST_F(RobotTest, LaserTicksOfTenFromPointSevenSecondsAtLeastATenthApartOnlyWhereTheHeroIsOpen) {
    const TickCase cases[] = {
        {"tank out of cover", Hero::GameTypes::Tank, false, true, true},
        {"tank in cover", Hero::GameTypes::Tank, true, false, true},
        {"helicopter (no cover)", Hero::GameTypes::Helicopter, true, true, true},
        {"plane: stays firing, harmless", Hero::GameTypes::Plane, false, false, false},
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.name);
        hero->gameType = c.mode;
        rig->isInCover = c.inCover;
        Robot* robot = MakeRobot(StopCircuit());
        // Without the pause only the 2 s charge comes before the fire, which then ends about 4 s
        // after the alarm. The 4.6 s watched leave room to see that end.
        robot->fireDelay = 0.0f;
        Frame(kStep);
        GameManager::Instance()->FirstPlayerShoot();
        const std::vector<Volley> fires = Watch(*robot, *hero, 4.6f);
        ASSERT_FALSE(fires.empty());
        const Volley& fire = fires.front();
        // Also rules out a record opened by damage that came before the fire.
        ASSERT_GT(fire.start, 0.0f);
        EXPECT_EQ(fire.end > 0.0f, c.endsFire);
        if (!c.endsFire) {
            EXPECT_EQ(robot->robotState, States::ActionFire);
        }
        EXPECT_EQ(!fire.ticks.empty(), c.hurts);
        for (std::size_t i = 0; i < fire.ticks.size(); ++i) {
            EXPECT_FLOAT_EQ(fire.damages[i], 10.0f);
            // The small allowance here and below takes up rounding in the time stamps, not a late
            // or early frame.
            EXPECT_GT(fire.ticks[i] - fire.start, 0.7f - 1e-3f);
            if (c.endsFire) {
                EXPECT_LE(fire.ticks[i], fire.end);
            }
            if (i > 0) {
                // Checks the gap between neighbours, so the first tick has nothing to be compared
                // with.
                EXPECT_GE(fire.ticks[i] - fire.ticks[i - 1], 0.1f - 1e-3f);
            }
        }
        if (c.hurts) {
            // 1.3 / 0.12 gives about 10 ticks; asking for 8 leaves some room for where the frames
            // fall.
            EXPECT_GE(fire.ticks.size(), 8u) << "about one tick per 0.12 s over 1.3 s";
        }
        // The robot has to be gone before the next case, or its laser would add ticks to the next
        // robot's record.
        engine::Object::Destroy(robot->gameObject());
        Frame(kStep);
    }
}

TEST_F(RobotTest, TakingCoverMidFireStopsTheTicksAtOnce) {
    Robot* robot = MakeRobot(StopCircuit());
    robot->fireDelay = 0.0f;
    Frame(kStep);
    GameManager::Instance()->FirstPlayerShoot();
    float fireStart = -1.0f;
    const std::vector<Volley> fires = Watch(*robot, *hero, 4.0f, [&] {
        // The callback runs before the next frame advances the clock, so this is the same time
        // that Watch stores as the start of the fire.
        if (fireStart < 0.0f && robot->robotState == States::ActionFire) fireStart = engine::Time::time();
        // Cover comes 1.2 s into the fire. Ticks begin at 0.7 s, so about half a second of them is
        // recorded first, and the check below has something to measure.
        rig->isInCover = fireStart >= 0.0f && engine::Time::time() > fireStart + 1.2f;
    });
    ASSERT_FALSE(fires.empty());
    ASSERT_FALSE(fires[0].ticks.empty());
    EXPECT_LE(fires[0].ticks.back(), fireStart + 1.2f + kStep + 1e-3f);
}

TEST_F(RobotTest, BeamWidthFlickersFromOneToPointFiftySevenThenPointFiveEveryQuarterSecond) {
    Robot* robot = MakeRobot(StopCircuit());
    robot->fireDelay = 0.0f;
    Frame(kStep);
    GameManager::Instance()->FirstPlayerShoot();
    while (robot->robotState != States::ActionFire) Frame(kStep);
    std::vector<std::pair<float, float>> changes; // time, new target
    // The width the beam is expected to start from. The first recorded change is the first value
    // that differs from it.
    float target = 1.0f;
    const float start = engine::Time::time();
    while (robot->robotState == States::ActionFire) {
        Frame(kStep);
        if (robot->laserWidth != target) {
            // Only changes are stored, so consecutive entries always differ and their times give
            // the length of each step.
            target = robot->laserWidth;
            changes.emplace_back(engine::Time::time() - start, target);
        }
    }
    ASSERT_GE(changes.size(), 4u);
    EXPECT_FLOAT_EQ(changes[0].second, 0.57f);
    EXPECT_FLOAT_EQ(changes[1].second, 0.5f);
    EXPECT_FLOAT_EQ(changes[2].second, 0.57f);
    // A change can only happen on a frame, so the gap may be off from 0.25 s by up to one step.
    for (std::size_t i = 1; i < changes.size(); ++i) EXPECT_NEAR(changes[i].first - changes[i - 1].first, 0.25f, kStep + 1e-3f);
    // The drawn width eases toward the target instead of jumping to it, hence the wide tolerance.
    EXPECT_NEAR(robot->vfxParts.rigthEye.Get()->startWidth(), target, 0.1f) << "the beams follow the target width";
}

TEST_F(RobotTest, CeaseFireReturnsToIdleAndAContinueReAlarmsKeepingTheRoute) {
    Robot* robot = MakeRobot(StopCircuit());
    Frame(kStep);
    GameManager::Instance()->FirstPlayerShoot();
    // Lets the robot gain some progress on its circuit, since the check for a kept route would
    // mean little at progress 0.
    for (int i = 0; i < 20; ++i) Frame(kStep);
    const float progress = robot->mover.progressDistance;
    ASSERT_GT(progress, 0.0f);

    GameManager::RaiseStopShoot();
    Frame(kStep);
    EXPECT_EQ(robot->robotState, States::Idle);
    EXPECT_EQ(robot->idleLogic, Robot::RobotIdleLogic::Idle);
    EXPECT_FALSE(robot->firstShoot);
    // Longer than the 5 s pause and the 2 s charge together, so a fire cycle left running after
    // the stop would show.
    for (int i = 0; i < 60 * 10; ++i) Frame(kStep);
    EXPECT_EQ(robot->robotState, States::Idle) << "no fire before a continue";

    robot->ContinueShoot();
    // Read without a frame in between: ContinueShoot raises the alarm at once, and the next frame
    // then turns Action into ActionMoving.
    EXPECT_EQ(robot->robotState, States::Action);
    EXPECT_TRUE(robot->firstShoot);
    EXPECT_GE(robot->mover.progressDistance, progress) << "keeps its progress on the attack circuit";
    Frame(kStep);
    EXPECT_EQ(robot->robotState, States::ActionMoving) << "walks on along its attack circuit";
}

// ---- Damage by part ----

struct HitCase {
    const char* part;
    bool laser;
    int damage;
    int cost;
};

TEST_F(RobotTest, APartsNameDecidesTheCostOfAHitAndANameWithTwoMarkersPaysBoth) {
    // The damage is odd so that the rounding shows: a bullet to a limb costs half of 15, cut from
    // 7.5 to 7, and a laser 30 %, cut from 4.5 to 4. Head and body armour pay in full and a name
    // without a marker pays nothing. "LegHumanHead" matches twice and pays 7 + 15 = 22.
    const HitCase cases[] = {
        {"Leg_L", false, 15, 7},       {"Leg_L", true, 15, 4},  {"Hand_R", false, 15, 7}, {"Kist_L", true, 15, 4},
        {"HumanHead", false, 15, 15},  {"Body_Armor_F", true, 15, 15}, {"Antenna", false, 15, 0},
        {"LegHumanHead", false, 15, 22},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(std::string(c.part) + (c.laser ? " laser" : " bullet"));
        Robot* robot = MakeRobot(StopCircuit());
        Frame(kStep);
        // Added after the robot has woken, so the robot cannot know it from its body list and has
        // to judge it by its name.
        engine::GameObject* part = Node(c.part, robot->transform());
        part->AddComponent<engine::MeshRenderer>();
        part->AddComponent<engine::BoxCollider>();
        engine::RaycastHit hit = HitOn(part->transform()->position());
        hit.collider = part->GetComponent<engine::BoxCollider>();
        const int before = robot->health;
        if (c.laser) {
            robot->HitByLaser(hit, c.damage, part);
        } else {
            robot->HitByBullet(hit, c.damage);
        }
        EXPECT_EQ(before - robot->health, c.cost);
        // Still in the same frame, so it must cost nothing more. In the laser cases this also
        // shows that laser and bullet share the limit.
        robot->HitByBullet(hit, c.damage);
        EXPECT_EQ(before - robot->health, c.cost) << "one hit per frame";
        engine::Object::Destroy(robot->gameObject());
        Frame(kStep);
    }
}

TEST_F(RobotTest, HeadAndBodyArmourLoosenShedAndFallOverThreeHitsAndLateLaserHitsCostLess) {
    Robot* robot = MakeRobot(StopCircuit());
    // Keeps the robot alive through the whole run of hits, so that the armour stages are not cut
    // short by its death.
    robot->health = 10000;
    Frame(kStep);
    engine::GameObject* head = robot->body[2].Get();
    engine::GameObject* left = robot->body[0].Get();
    engine::GameObject* right = robot->body[1].Get();
    auto groups = [head] {
        int plates = 0;
        // Skips child 0, the skull. The full count is 2 + 3 + 2 = 7.
        for (int i = 1; i <= 3; ++i) plates += head->transform()->GetChild(i)->childCount();
        return plates;
    };
    auto hitHead = [&](bool laser) {
        const int before = robot->health;
        if (laser) {
            robot->HitByLaser(HitOn(head->transform()->position()), 20, head);
        } else {
            engine::RaycastHit hit = HitOn(head->transform()->position());
            hit.collider = head->GetComponent<engine::SphereCollider>();
            robot->HitByBullet(hit, 20);
        }
        // Ends the frame, because a second hit in the same one would be ignored.
        Frame(kStep);
        return before - robot->health;
    };
    EXPECT_EQ(hitHead(false), 20);
    EXPECT_EQ(groups(), 7) << "first hit loosens";
    EXPECT_EQ(robot->partLightning.size(), 7u);
    EXPECT_EQ(hitHead(false), 20);
    // Half of each group goes, rounded down: 1 of 2, 2 of 3 less one that stays alone, 1 of 2.
    EXPECT_EQ(groups(), 3) << "second hit sheds 1 + 2 + 1";
    EXPECT_FLOAT_EQ(head->GetComponent<engine::SphereCollider>()->radius(), 0.14f);
    EXPECT_EQ(hitHead(false), 20);
    EXPECT_EQ(groups(), 0) << "third hit sheds the rest";
    EXPECT_EQ(hitHead(true), 6) << "fourth laser hit: 30 %";
    EXPECT_EQ(robot->headHit, 4);

    // The hits go to the left holder only, but both holders lose plates together: 8, then 4, then
    // 0. The laser still costs the full 20 on the fourth hit and drops to 6 from the fifth on, one
    // hit later than on the head.
    for (int hit = 1; hit <= 6; ++hit) {
        SCOPED_TRACE(hit);
        const int before = robot->health;
        robot->HitByLaser(HitOn(left->transform()->position()), 20, left);
        Frame(kStep);
        EXPECT_EQ(before - robot->health, hit <= 4 ? 20 : 6);
        const int plates = left->transform()->childCount() + right->transform()->childCount();
        EXPECT_EQ(plates, hit == 1 ? 8 : hit == 2 ? 4 : 0);
    }
    EXPECT_EQ(robot->bodyHit, 6);
    for (const BrokenPart& piece : LevelContainer::partsList) {
        // A piece of debris may already have been removed while its entry remains, so only the
        // living ones are checked.
        if (engine::GameObject* plate = piece.part.Get()) {
            EXPECT_NE(plate->GetComponent<engine::Rigidbody>(), nullptr);
        }
    }
}

// ---- Two-stage death ----

TEST_F(RobotTest, TheLastRobotDyingAlreadyCountsAsKilledAndItsClosingEventBurstsItIntoARagdoll) {
    Robot* robot = MakeRobot(StopCircuit());
    Frame(kStep);
    ASSERT_EQ(GameManager::robot().size(), 1u);
    engine::GameObject* leg = Node("Leg_L", robot->transform());
    leg->AddComponent<engine::MeshRenderer>();
    robot->HitByLaser(HitOn(leg->transform()->position()), 1000, leg);
    EXPECT_EQ(robot->robotState, States::Dead);
    EXPECT_EQ(GameManager::robot().size(), 1u) << "listed through its dying clip";
    // The registry still lists the robot, so the win has to come from its health being used up,
    // not from an empty list.
    GameManager::Instance()->CheckLeftEnemys();
    EXPECT_EQ(GameManager::gameState(), GameManager::GameState::PreWin) << "a last robot without health counts as gone";

    const int kills = hero->killedEnemys;
    // Held as a reference because the robot is destroyed later in the test, and the loop below
    // waits for it to read null.
    const engine::Ref<engine::GameObject> object(robot->gameObject());
    // Sends by hand the message that the dying clip raises on the shipped robot, so the second
    // stage of the death runs at once and without an animation.
    ASSERT_TRUE(object.Get()->SendMessage("DestroyRobot"));
    EXPECT_TRUE(GameManager::robot().empty());
    EXPECT_EQ(hero->killedEnemys, kills + 1);
    int jointed = 0;
    for (const auto& bone : robot->skelet) {
        ASSERT_NE(bone.Get(), nullptr);
        EXPECT_TRUE(bone.Get()->activeSelf());
        EXPECT_NE(bone.Get()->GetComponent<engine::Rigidbody>(), nullptr);
        // Moved out from under the robot, or the bones would be destroyed together with it.
        EXPECT_EQ(bone.Get()->transform()->parent(), level->transform());
        jointed += bone.Get()->GetComponent<engine::CharacterJoint>() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(jointed, 12) << "each bone hangs on its former parent bone";
    const engine::Ref<engine::GameObject> firstBone = robot->skelet.front();
    // The win's slow motion may run meanwhile: the 3 s are game time.
    const float event = engine::Time::time();
    // The frame limit is generous because slow motion makes a frame worth less game time, so 3 s
    // may take many more frames than usual.
    for (int i = 0; i < 60 * 60 && object.Get() != nullptr; ++i) Frame(kStep);
    ASSERT_EQ(object.Get(), nullptr);
    EXPECT_NEAR(engine::Time::time() - event, 3.0f, 0.05f) << "gone 3 s after the event";
    EXPECT_NE(firstBone.Get(), nullptr) << "the bones stay with the level";
}

// The shipped robot: its walk carries it along its route by root motion, and its dying clip
// closes with the burst, whatever part the killing hit met.
TEST_F(RobotTest, TheShippedRobotWalksByItsClipAndItsDyingClipEndsInTheBurst) {
    const auto* shipped = engine::Resources::Load<engine::Template>("Ground/Enemies/Robot");
    ASSERT_NE(shipped, nullptr);
    WaypointCircuit* route = herotest::Spawn<WaypointCircuit>("Route", [](WaypointCircuit& c) {
        for (const auto& [name, at] : std::vector<std::pair<std::string, Vector3>>{
                 {"p0", Vector3(0.0f, 0.0f, 30.0f)}, {"p1", Vector3(0.0f, 0.0f, 10.0f)}, {"p2 S", Vector3(0.0f, 0.0f, 0.0f)},
                 {"p3", Vector3(5.0f, 0.0f, 40.0f)}}) {
            engine::GameObject* point = engine::GameObject::Create(name, c.transform());
            point->transform()->SetPosition(at);
            c.waypointList.items.emplace_back(point->transform());
        }
    });
    engine::GameObject* object = engine::Instantiate(*shipped, Vector3(0.0f, 0.0f, 30.0f), engine::Quaternion::LookRotation(Vector3::back));
    ASSERT_NE(object, nullptr);
    // An empty result means that the shipped object meets what GroundSceneContracts asks of it.
    EXPECT_EQ(GroundSceneContracts::Check(*object), std::nullopt);
    Robot* robot = object->GetComponent<Robot>();
    robot->atackWaypointsContainer = route;
    Frame(kStep);
    GameManager::Instance()->FirstPlayerShoot();
    for (int i = 0; i < 60 * 4; ++i) Frame(kStep);
    EXPECT_EQ(robot->robotState, States::ActionMoving);
    // Starting from z = 30, the robot has to come below 27, so a clip that plays without moving
    // the object fails.
    EXPECT_LT(object->transform()->position().z, 30.0f - 3.0f) << "the walk's root motion carries it toward its stop";

    engine::GameObject* chest = robot->body[0].Get();
    engine::RaycastHit hit = HitOn(chest->transform()->position());
    hit.collider = chest->GetComponent<engine::BoxCollider>();
    // Body armour pays the full damage on its first hit, so a damage equal to the health left is
    // just enough to kill.
    robot->HitByBullet(hit, robot->health);
    ASSERT_EQ(robot->robotState, States::Dead);
    const float death = engine::Time::time();
    // Nothing sends DestroyRobot here; only the clip itself can set the flag before the limit of
    // 300 frames.
    for (int i = 0; i < 60 * 5 && !robot->destroyed; ++i) Frame(kStep);
    ASSERT_TRUE(robot->destroyed) << "the dying clip raised DestroyRobot";
    EXPECT_NEAR(engine::Time::time() - death, 3.0f, 0.3f);
    EXPECT_TRUE(GameManager::robot().empty());
    // Its eyes went with the skull: the glow of its beams fades on without them until it is gone.
    const engine::Ref<engine::GameObject> remains(object);
    // Frames go on after the burst on purpose: the robot's own update has to cope with its lost
    // eyes until the object is removed.
    for (int i = 0; i < 60 * 4 && remains.Get() != nullptr; ++i) Frame(kStep);
    EXPECT_EQ(remains.Get(), nullptr);
}

TEST_F(RobotTest, ARobotRemovedBeforeItsClosingEventLeavesTheRegistry) {
    Robot* robot = MakeRobot(StopCircuit());
    Frame(kStep);
    ASSERT_EQ(GameManager::robot().size(), 1u);
    // Destroyed while alive, so neither the dying clip nor DestroyRobot runs, and the registry has
    // to be cleared by the removal itself.
    engine::Object::Destroy(robot->gameObject());
    Frame(kStep);
    EXPECT_TRUE(GameManager::robot().empty());
}

} // namespace
