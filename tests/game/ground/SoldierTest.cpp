/*
 * Checks a soldier from registering with GameManager, through walking and firing, to death by
 * bullet, direct kill or fall. Figures are built by hand from bare bodies and colliders, and a
 * callback sets the fields a test cares about before its first step. Tests advance time with Steps
 * and read states, positions and clock times in between. A fight starts with FirstPlayerShoot, or
 * with FirstShoot on a single gunner, and a test that needs the clip's firing frame calls
 * AnimFireTrigger itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "EnemyFightSupport.h"
#include "game/ground/GroundComponents.h"
#include "game/ground/enemies/Jeep.h"
#include "game/ground/enemies/Soldier.h"
#include "game/hero/ShotTestSupport.h"
#include "game/hero/level/TargetsContainer.h"

using namespace shottest;

namespace {

class SoldierTest : public ShotTest {
protected:
    void SetUp() override {
        ShotTest::SetUp();
        RegisterGroundComponents();
        (void)groundtest::EnemyFight(Vector3(0.0f, 1.0f, 0.0f), Vector3(4.0f, 1.0f, 0.0f));
        // The slab is centred at -0.5 and 1 high, so its top is y = 0; it spans z = -10 to 50,
        // which puts ground under the soldiers placed or walking here.
        Box("Ground", Vector3(0.0f, -0.5f, 20.0f), Vector3(60.0f, 1.0f, 60.0f))->SetTag("Ground");
        GameManager::SetGameState(GameManager::GameState::InGame);
    }

    // A soldier figure at `at` facing the hero at the origin: a capsule body, the rig (child 0)
    // with a root bone and a head bone on bodies held by the ragdoll, a muzzle and a weapon.
    template <class Setup> Soldier* MakeSoldier(Vector3 at, Setup setup, engine::Transform* parent = nullptr) {
        return herotest::Spawn<Soldier>(
            "Soldier",
            [&](Soldier& s) {
                engine::Transform* self = s.transform();
                self->SetPosition(at);
                // The y part is zeroed so that a figure on a ledge stays upright: at (2, 3, 10) it
                // looks along (-2, 0, -10). A position straight above the origin would leave no
                // direction to look in.
                self->SetRotation(engine::Quaternion::LookRotation(Vector3(-at.x, 0.0f, -at.z)));
                s.gameObject()->AddComponent<engine::CapsuleCollider>();
                // Created before the muzzle and the weapon, because creation order is what makes
                // the rig child 0.
                engine::GameObject* rig = engine::GameObject::Create("Rig", self);
                engine::GameObject* hips = engine::GameObject::Create("Hips", rig->transform());
                hips->transform()->SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
                hips->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.4f, 0.4f, 0.3f));
                hips->AddComponent<engine::Rigidbody>();
                engine::GameObject* head = engine::GameObject::Create("Head", hips->transform());
                // Local to the hips at 1, so the head sits 1.7 above the figure's origin.
                head->transform()->SetLocalPosition(Vector3(0.0f, 0.7f, 0.0f));
                head->AddComponent<engine::SphereCollider>();
                head->AddComponent<engine::Rigidbody>();
                engine::GameObject* muzzle = engine::GameObject::Create("firePoint", self);
                muzzle->transform()->SetLocalPosition(Vector3(0.0f, 1.4f, 0.6f));
                s.firePoint = muzzle->transform();
                s.weapon = engine::GameObject::Create("weapon", self); // no body of its own: skipped by the push
                // Runs last, so a test can override what was set above, firePoint and weapon
                // included.
                setup(s);
            },
            parent);
    }
    Soldier* MakeSoldier(Vector3 at) {
        return MakeSoldier(at, [](Soldier&) {});
    }

    // Gives the first body whose object has this name, or null when there is none, so callers
    // assert on the result before reading it.
    static engine::Rigidbody* Bone(Soldier& s, const char* name) {
        for (engine::Rigidbody* body : s.gameObject()->GetComponentsInChildren<engine::Rigidbody>(true)) {
            if (body->gameObject()->name() == name) return body;
        }
        return nullptr;
    }

    // Compares object addresses, so the soldier must not have been destroyed yet.
    static bool Listed(const Soldier& s) {
        for (const auto& entry : GameManager::soldiers()) {
            if (entry.Get() == s.gameObject()) return true;
        }
        return false;
    }

    // Children are created in list order, so a point's index in the list is the id that navPointId
    // reports. The names count too: NextPointId is given the name of the current point.
    static engine::GameObject* Chain(const std::string& name, const std::vector<std::pair<std::string, Vector3>>& points) {
        engine::GameObject* chain = engine::GameObject::Create(name);
        for (const auto& [point, at] : points) engine::GameObject::Create(point, chain->transform())->transform()->SetPosition(at);
        return chain;
    }
};

// Runs the types through three ways to die. Helicopter gunners stay out of the registry and add no
// kill. A boat rifleman who falls is the odd case: he is dead, yet stays listed and adds no kill.
TEST_F(SoldierTest, OnlySoldiersOnFootRegisterAndEachDeathCountsItsOwnKinds) {
    using T = Soldier::SoldierTypes;
    enum class Route { Hit, Kill, Fall };
    struct Case {
        T type;
        Route route;
        bool registers;
        bool counts; // leaves the registry and counts one kill
    };
    const std::vector<Case> cases = {
        {T::Rifle, Route::Hit, true, true},         {T::RPG, Route::Hit, true, true},          {T::RifleBoat, Route::Hit, true, true},
        {T::Rifle, Route::Kill, true, true},        {T::RPG, Route::Kill, true, true},         {T::RifleBoat, Route::Kill, true, true},
        {T::Rifle, Route::Fall, true, true},        {T::RPG, Route::Fall, true, true},         {T::RifleBoat, Route::Fall, true, false},
        {T::RifleHelicopter, Route::Kill, false, false}, {T::RPGHelicopter, Route::Fall, false, false}, {T::RPGHelicopter, Route::Hit, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << static_cast<int>(c.type) << " route " << static_cast<int>(c.route));
        // The totals carry over from one case to the next, so the checks compare differences and
        // not absolute values.
        const int before = GameManager::Instance()->maxEnemysOnLevel;
        Soldier* s = MakeSoldier(Vector3(2.0f, 0.0f, 10.0f), [&c](Soldier& x) { x.soldierType = c.type; });
        Steps(1);
        EXPECT_EQ(Listed(*s), c.registers);
        EXPECT_EQ(GameManager::Instance()->maxEnemysOnLevel - before, c.registers ? 1 : 0);
        const int kills = hero->killedEnemys;
        switch (c.route) {
        case Route::Hit: s->HitByBullet(engine::RaycastHit{}, 500); break;
        case Route::Kill: s->KillSoldier(); break;
        case Route::Fall: s->FallDown(); break;
        }
        EXPECT_EQ(hero->killedEnemys - kills, c.counts ? 1 : 0);
        // Limited to types that register: an unregistered gunner has counts false, and the check
        // would then wrongly expect him to be listed.
        if (c.registers) EXPECT_EQ(Listed(*s), !c.counts);
        // Helicopter gunners cannot be shot; every other route kills.
        EXPECT_EQ(s->IsDead(), !(c.route == Route::Hit && s->IsHelicopterType()));
        engine::Object::Destroy(s->gameObject());
        Steps(1);
    }
}

TEST_F(SoldierTest, AJeepRiderNeverRegistersCannotBeShotAndHasNoRagdoll) {
    engine::GameObject* car = engine::GameObject::Create("Jeep");
    // The car stays inactive until the rider hangs below it, so neither becomes active before the
    // pair is complete. The parent is all that sets this soldier apart from one on foot.
    car->SetActive(false);
    car->AddComponent<Jeep>();
    Soldier* gunner = MakeSoldier(Vector3(2.0f, 1.0f, 10.0f), [](Soldier&) {}, car->transform());
    car->SetActive(true);
    Steps(2);
    EXPECT_TRUE(gunner->IsOnJeep());
    EXPECT_FALSE(Listed(*gunner));
    gunner->HitByBullet(engine::RaycastHit{}, 500);
    EXPECT_FALSE(gunner->IsDead());
    // MakeSoldier gave the hips and the head a body, so an empty list means they have been removed
    // since.
    EXPECT_TRUE(gunner->gameObject()->GetComponentsInChildren<engine::Rigidbody>(true).empty());
}

// The direction lives in the caller's flag between calls: point 2 leads to 3 on the way out and to
// 1 on the way back, with otherwise equal arguments. It turns at pR and again at point 0.
TEST_F(SoldierTest, AChainWithAnRPointWalksBackAndForthBetweenTheFirstPointAndIt) {
    const std::vector<std::string> names = {"p0", "pW", "p2", "pR"};
    bool backward = false;
    int id = 0;
    std::vector<int> visited = {id};
    for (int i = 0; i < 9; ++i) {
        id = Soldier::NextPointId(id, 4, names[id], backward);
        visited.push_back(id);
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 2, 1, 0, 1, 2, 3}));
    backward = false;
    // Point 2 is the last of 3 and its name is not that of an R point, so the next id is 0.
    EXPECT_EQ(Soldier::NextPointId(2, 3, "p2", backward), 0) << "without an R point the chain wraps";
}

TEST_F(SoldierTest, OnAnAttackChainItFightsAtTheWaitPointThenRunsOn) {
    engine::GameObject* chain = Chain("Attack", {{"p0", Vector3(2.0f, 0.0f, 9.0f)}, {"pW", Vector3(2.0f, 0.0f, 7.0f)},
                                                 {"p2", Vector3(4.0f, 0.0f, 7.0f)}, {"pR", Vector3(4.0f, 0.0f, 9.0f)}});
    Soldier* s = MakeSoldier(Vector3(2.0f, 0.0f, 10.0f), [chain](Soldier& x) {
        x.atackLogic = Soldier::SoldierAtackLogic::AtackWayPoints;
        x.atackWaypointsContainer = chain;
        x.runSpeed = 6.0f;
        x.inHouse = false;
    });
    Steps(1);
    GameManager::Instance()->FirstPlayerShoot();
    EXPECT_EQ(s->soldierState, Soldier::SoldierStates::Action) << "no delay";
    float firstBurstAt = -1.0f, leftWAt = -1.0f;
    std::vector<int> targets;
    // The cap of 1500 steps makes a soldier who gets stuck fail the comparison below instead of
    // hanging the test.
    for (int i = 0; i < 50 * 30 && targets.size() < 7; ++i) {
        // Sent before each step, so a burst is not held up waiting for its firing frame.
        s->AnimFireTrigger(); // the shooting clip's firing frame
        Steps(1);
        if (firstBurstAt < 0.0f && s->soldierState == Soldier::SoldierStates::Firing) {
            firstBurstAt = engine::Time::time();
            EXPECT_LT(Vector3::Distance(s->transform()->position(), Vector3(2.0f, 0.0f, 7.0f)), 0.5f) << "fights at the W point";
        }
        // A target is noted when it differs from the last one noted, so many steps toward one
        // point count once, while a later return to that point counts again.
        if (s->soldierState == Soldier::SoldierStates::ActionMoving && (targets.empty() || targets.back() != s->navPointId)) {
            targets.push_back(s->navPointId);
            // The first time it heads for point 2 is the moment it leaves pW, which is point 1.
            if (targets.back() == 2 && leftWAt < 0.0f) leftWAt = engine::Time::time();
        }
    }
    EXPECT_EQ(targets, (std::vector<int>{0, 1, 2, 3, 2, 1, 0}));
    ASSERT_GE(firstBurstAt, 0.0f);
    // If it never set off for point 2, leftWAt is still -1 and the difference is negative, so this
    // fails as well.
    EXPECT_GE(leftWAt - firstBurstAt, s->delayOnPoints) << "keeps fighting until delayOnPoints has passed";
}

// One soldier loses his ledge and another is shot, so the two deaths can be told apart by the
// head's vertical speed: below 1 for the fall, above 5 for the shot.
TEST_F(SoldierTest, AGroundDropOfMoreThanOneIsAFallWithoutAPush) {
    Soldier* faller = MakeSoldier(Vector3(-3.0f, 3.0f, 10.0f)); // stands on a ledge 3 above the ground
    engine::GameObject* ledge = Box("Ledge", Vector3(-3.0f, 2.5f, 10.0f));
    Soldier* shot = MakeSoldier(Vector3(3.0f, 0.0f, 10.0f));
    Steps(2);
    // Being 3 above the ground is no fall while the ledge holds him; the drop counts once it is
    // gone.
    ASSERT_FALSE(faller->IsDead());
    engine::Object::Destroy(ledge);
    Steps(1);
    shot->HitByBullet(engine::RaycastHit{}, 500);
    Steps(3);
    ASSERT_TRUE(faller->IsDead());
    const engine::Rigidbody* fallen = Bone(*faller, "Head");
    const engine::Rigidbody* thrown = Bone(*shot, "Head");
    ASSERT_NE(fallen, nullptr);
    ASSERT_NE(thrown, nullptr);
    EXPECT_FALSE(fallen->isKinematic()) << "ragdoll on";
    EXPECT_LT(fallen->velocity().y, 1.0f) << "no upward push";
    EXPECT_GT(thrown->velocity().y, 5.0f) << "a shot soldier is thrown up";
}

// The floor's top is at y = 3 and the soldier's origin at 3.5, a gap of 0.5. Each pass breaks one
// rule and leaves the other intact.
TEST_F(SoldierTest, InAHouseItFallsWhenItsFloorBreaksLooseOrTheGroundIsTwiceAsFar) {
    for (int rule = 0; rule < 2; ++rule) {
        SCOPED_TRACE(rule == 0 ? "floor piece uses gravity" : "ground twice as far");
        engine::GameObject* floor = Box("Floor", Vector3(0.0f, 2.5f, 15.0f), Vector3(4.0f, 1.0f, 4.0f));
        auto* floorBody = floor->AddComponent<engine::Rigidbody>();
        // A kinematic body is not moved by gravity, so in the first pass the floor stays in place
        // and the useGravity flag alone has to cause the fall.
        floorBody->SetIsKinematic(true);
        floorBody->SetUseGravity(false);
        Soldier* s = MakeSoldier(Vector3(0.0f, 3.5f, 15.0f), [floor](Soldier& x) {
            x.inHouse = true;
            x.housePart = floor;
        });
        Steps(2);
        ASSERT_FALSE(s->IsDead());
        // This is the starting distance that the twice-as-far rule compares with, so it has to be
        // measured before the floor moves.
        EXPECT_GT(s->startCheckGround, 0.0f);
        if (rule == 0) {
            floorBody->SetUseGravity(true);
        } else {
            // The floor is now below the ground slab, whose top is y = 0, so the gap grows from
            // 0.5 to 3.5, well past double.
            floor->transform()->SetPosition(Vector3(0.0f, -10.0f, 15.0f)); // the ground below is far now
        }
        Steps(2);
        EXPECT_TRUE(s->IsDead());
        engine::Object::Destroy(floor);
        engine::Object::Destroy(s->gameObject());
        Steps(1);
    }
}

// Three blocked shots at 0.2 s must still fill 0.6 s. No AnimFireTrigger is sent, so the burst has
// to end through its fire rate waits.
TEST_F(SoldierTest, ABlockedShotStillTakesItsFireRate) {
    Soldier* s = MakeSoldier(Vector3(0.0f, 0.0f, 10.0f), [](Soldier& x) {
        x.bulletsNumber = 3;
        x.fireRate = 0.2f;
    });
    WallAt(5.0f); // between the soldier and the hit point
    Steps(1);
    GameManager::Instance()->FirstPlayerShoot();
    float started = -1.0f, ended = -1.0f;
    for (int i = 0; i < 100 && ended < 0.0f; ++i) {
        Steps(1);
        if (started < 0.0f && s->soldierState == Soldier::SoldierStates::Firing) started = engine::Time::time();
        // Fire is also the state before a burst, so it marks the end only once Firing has been
        // seen.
        if (started >= 0.0f && s->soldierState == Soldier::SoldierStates::Fire) ended = engine::Time::time();
    }
    ASSERT_GE(ended, 0.0f);
    EXPECT_NEAR(ended - started, 3 * 0.2f, 3 * kStep + 0.01f); // each wait ends on the frame after it is due
    // lastFire holds the time when the next burst is due, not the time of the last shot.
    EXPECT_NEAR(s->lastFire, ended + s->fireDelay, 0.05f);
}

// Opens two waits: the cease-fire must end the first and death the second.
TEST_F(SoldierTest, AWaitForTheFiringFrameEndsAtDeathAndAtACeaseFire) {
    Soldier* s = MakeSoldier(Vector3(0.0f, 0.0f, 10.0f));
    Steps(1);
    GameManager::Instance()->FirstPlayerShoot();
    Steps(3);
    ASSERT_EQ(s->soldierState, Soldier::SoldierStates::Firing) << "waits for the firing frame";
    GameManager::RaiseStopShoot();
    Steps(1);
    GameManager::Instance()->FirstPlayerShoot(); // the continue
    Steps(1);
    s->KillSoldier();
    // A wait that had outlived the cease-fire or the death would take this frame and put a bullet
    // in the scene, which the effect count below would show.
    s->AnimFireTrigger();
    Steps(3);
    EXPECT_EQ(s->soldierState, Soldier::SoldierStates::Dead);
    EXPECT_EQ(EffectsNamed("BulletVFXStandart"), 0);
}

TEST_F(SoldierTest, AJeepGunnerWithShootAtPointsFiresOnlyWhileTheJeepWaitsOrStops) {
    engine::GameObject* car = engine::GameObject::Create("Jeep");
    car->transform()->SetPosition(Vector3(0.0f, 0.0f, 10.0f));
    car->SetActive(false);
    Jeep* jeep = car->AddComponent<Jeep>();
    jeep->shootAtPoints = true;
    Soldier* gunner = MakeSoldier(Vector3(0.0f, 1.0f, 10.0f), [](Soldier&) {}, car->transform());
    car->SetActive(true);
    Steps(1);
    // Called on the gunner alone; the jeep's state is set by hand in the loop.
    gunner->FirstShoot();
    using J = Jeep::JeepStates;
    for (const auto& [state, fires] : std::vector<std::pair<J, bool>>{{J::ActionMoving, false}, {J::IdleMoving, false}, {J::Wait, true}, {J::Stop, true}}) {
        SCOPED_TRACE(static_cast<int>(state));
        // Ready to fire, with the due time long past, so the jeep's state is left to decide
        // whether a burst starts in the next step.
        gunner->soldierState = Soldier::SoldierStates::Fire;
        gunner->lastFire = 0.0f;
        jeep->jeepState = state;
        Steps(1);
        EXPECT_EQ(gunner->soldierState == Soldier::SoldierStates::Firing, fires);
        // Ends a burst still waiting for its firing frame, so that it does not run on into the
        // next case, then puts the gunner back in the fight.
        gunner->StopShoot();
        gunner->FirstShoot();
    }
}

} // namespace
