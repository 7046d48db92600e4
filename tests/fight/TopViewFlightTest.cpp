#include <gtest/gtest.h>

#include <string>

#include "FightTestSupport.h"
#include "engine/physics/Rigidbody.h"
#include "fight/bullets/HomingBulletTV.h"
#include "fight/bullets/LaserTV.h"
#include "fight/bullets/StandartBulletTV.h"

using namespace fighttest;
using engine::Vector3;
using Side = BaseCamp::Fight::Types;

namespace {

const Vector3 muzzle{0.0f, 1.0f, 0.0f};

class TopViewFlight : public FightTest {
protected:
    // A unit whose body (a kinematic rigid body on its root) carries the hull's collider, so the
    // hit's transform is the unit's; with `colliderOnRoot` the collider sits on the root itself.
    static engine::GameObject* BodyUnit(const std::string& name, Vector3 at, Side side, bool colliderOnRoot = false) {
        engine::GameObject* unit = colliderOnRoot ? Box(name, at + Vector3(0.0f, 1.0f, 0.0f), {1.6f, 2.0f, 1.6f}) : Unit(name, at, side);
        if (colliderOnRoot) {
            unit->AddComponent<BaseCamp::Fight>()->botSide = side;
            unit->AddComponent<TankParamsTV>()->health = 1000.0f;
        }
        auto* body = unit->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        return unit;
    }

    static IBulletTopView::BulletData Aimed(Side side, engine::GameObject* target) {
        IBulletTopView::BulletData data;
        data.botSide = side;
        data.speed = 20.0f;
        data.damage = 30.0f;
        data.enemyTarget = target;
        return data;
    }
};

} // namespace

// Each step overrides the one before: the aim point, the target one unit up, and for lasers and
// bolts the direction as given; a straight bullet never takes the direction. A record that gives
// none keeps the template's heading (+z on the shipped templates).
TEST_F(TopViewFlight, DirectionPrecedenceOfTheRecord) {
    const Vector3 templateHeading{0.0f, 0.0f, 1.0f};
    const Vector3 toPoint{1.0f, 0.0f, 0.0f};   // the aim point (10, 1, 0)
    const Vector3 toTarget{0.0f, 0.0f, -1.0f}; // the target at (0, 0, -10), one unit up
    const Vector3 given{-2.0f, 0.0f, 0.0f};    // taken as it stands, not made unit
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    struct Case {
        const char* what;
        bool point, target, direction;
        Vector3 laser;    // lasers and homing bolts
        Vector3 straight; // the straight bullet
    };
    for (const Case& c : {Case{"none", false, false, false, templateHeading, templateHeading},
                          Case{"point", true, false, false, toPoint, toPoint},
                          Case{"target", false, true, false, toTarget, toTarget},
                          Case{"direction", false, false, true, given, templateHeading},
                          Case{"point and target", true, true, false, toTarget, toTarget},
                          Case{"target and direction", false, true, true, given, toTarget},
                          Case{"all three", true, true, true, given, toTarget}}) {
        SCOPED_TRACE(c.what);
        IBulletTopView::BulletData data;
        data.speed = 1.0f;
        if (c.point) data.shootPoint = {10.0f, 1.0f, 0.0f};
        if (c.target) data.enemyTarget = target;
        if (c.direction) data.direction = given;
        auto* laser = Fire<LaserTV>("BulletVFXLaserBlue", muzzle, data);
        auto* bolt = Fire<HomingBulletTV>("BulletVFXLaserBlueHoming", muzzle, data);
        auto* shell = Fire<BaseCamp::StandartBulletTV>("BulletVFXStandart", muzzle, data);
        ASSERT_TRUE(laser && bolt && shell);
        EXPECT_EQ(laser->_vec, c.laser);
        EXPECT_EQ(bolt->_vec, c.laser);
        EXPECT_EQ(shell->_vec, c.straight);
        for (int i = level->childCount() - 1; i >= 0; --i) engine::Object::Destroy(level->GetChild(i)->gameObject());
        Frame(kStep);
    }
}

// A straight bullet passes through a unit of its own side (its body's transform carries the
// side) and strikes the enemy behind it; a laser or a bolt stops on its own side's unit and
// reports nothing, unless the collider it met is a child of that unit.
TEST_F(TopViewFlight, OwnSideIsPassedOrSparedAndTheEnemyStruck) {
    struct Case {
        const char* bullet;
        bool colliderOnRoot;
        const char* struck; // the collider the one direct report names; empty: no report
    };
    for (const Case& c : {Case{"BulletVFXStandart", false, "Enemy hull"},
                          Case{"BulletVFXLaserBlue", true, ""},
                          Case{"BulletVFXLaserBlue", false, "Friend hull"},
                          Case{"BulletVFXLaserBlueHoming", true, ""},
                          Case{"BulletVFXLaserBlueHoming", false, "Friend hull"}}) {
        SCOPED_TRACE(std::string(c.bullet) + (c.colliderOnRoot ? ", collider on the unit" : ", collider on a child"));
        Checks()->calls.clear();
        // Faces between step ends: a ball already touching a face as a step starts does not see it.
        engine::GameObject* friendly = BodyUnit("Friend", {0.0f, 0.0f, 5.13f}, Side::Red, c.colliderOnRoot);
        engine::GameObject* enemy = BodyUnit("Enemy", {0.0f, 0.0f, 10.07f}, Side::Green);
        Frame(kStep);
        IBulletTopView::BulletData data = Aimed(Side::Red, enemy);
        data.damage = 30.0f;
        const engine::Ref<engine::GameObject> root(Make(std::string("prebaf/TopViewBullets/") + c.bullet, muzzle));
        root->GetComponentInChildren<IBulletTopView>(true)->SetData(data);
        StepFor(1.2f);
        const auto directs = checks->Directs();
        if (*c.struck == '\0') {
            EXPECT_TRUE(directs.empty());
        } else {
            ASSERT_EQ(directs.size(), 1u);
            EXPECT_EQ(directs[0].struck, c.struck);
            EXPECT_EQ(directs[0].damage, 30.0f);
            ASSERT_EQ(checks->Splashes().size(), 1u) << "the splash follows the direct hit";
            EXPECT_EQ(checks->Splashes()[0].hitTank, directs[0].struck == "Enemy hull" ? "Enemy" : "Friend");
        }
        for (engine::GameObject* o : {friendly, enemy, root.Get()}) engine::Object::Destroy(o);
        StepFor(2.0f);
    }
}

// Outside the arena and the base assault no hit checks serve: a bullet still stops where it
// strikes, shows its burst and deals nothing.
TEST_F(TopViewFlight, HitWithNoChecksStopsAndDealsNothing) {
    for (const char* name : {"BulletVFXStandart", "BulletVFXLaserBlue"}) {
        SCOPED_TRACE(name);
        engine::GameObject* enemy = BodyUnit("Enemy", {0.0f, 0.0f, 6.0f}, Side::Red);
        Frame(kStep);
        const int bursts = Count("Boom_effect_hit") + Count("Boom_effect_laser_hit_3");
        const engine::Ref<engine::GameObject> root(Make(std::string("prebaf/TopViewBullets/") + name, muzzle));
        auto* bullet = root->GetComponentInChildren<IBulletTopView>(true);
        bullet->SetData(Aimed(Side::Green, enemy));
        const engine::Ref<engine::GameObject> shot(dynamic_cast<engine::Component*>(bullet)->gameObject());
        StepFor(0.5f);
        EXPECT_EQ(Health(enemy), 1000.0f);
        EXPECT_EQ(Count("Boom_effect_hit") + Count("Boom_effect_laser_hit_3") - bursts, 1);
        if (shot) EXPECT_NEAR(shot->transform()->position().z, 6.0f - 0.8f, 0.25f) << "stopped on the hull's face";
        engine::Object::Destroy(enemy);
        engine::Object::Destroy(root.Get());
        StepFor(2.0f);
    }
}

// The straight bullet's root goes once its tail has caught up with the struck bullet; one that
// strikes nothing goes after 3 s.
TEST_F(TopViewFlight, StraightBulletRootGoesWithItsTailOrItsTime) {
    Checks();
    engine::GameObject* wall = Box("Wall", {0.0f, 1.0f, 4.13f}, {6.0f, 3.0f, 0.4f});
    IBulletTopView::BulletData data;
    data.speed = 20.0f;
    data.shootPoint = {0.0f, 1.0f, 20.0f};
    const engine::Ref<engine::GameObject> struck(Make("prebaf/TopViewBullets/BulletVFXStandart", muzzle));
    struck->GetComponentInChildren<BaseCamp::StandartBulletTV>(true)->SetData(data);
    const float gone = StepUntil([&] { return !struck; }, 3.5f);
    EXPECT_GT(gone, 0.2f) << "the tail needs a while to close in";
    EXPECT_LT(gone, 1.5f);
    engine::Object::Destroy(wall);
    Frame(kStep);
    const engine::Ref<engine::GameObject> flying(Make("prebaf/TopViewBullets/BulletVFXStandart", muzzle));
    flying->GetComponentInChildren<BaseCamp::StandartBulletTV>(true)->SetData(data);
    EXPECT_NEAR(StepUntil([&] { return !flying; }, 3.5f), 3.0f, 2 * kStep);
}
