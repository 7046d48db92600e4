#include <cmath>
#include <string>
#include <vector>

#include "ShotTestSupport.h"
#include "engine/core/LayerMask.h"
#include "engine/render/LineRenderer.h"
#include "game/ground/projectiles/EnemyBullet.h"
#include "game/hero/shots/Custom_Laser.h"

using shottest::kStep;
using Types = EnemyTank::EnemyBulletTypes;

namespace {

const char* const standart = "prebaf/EnemyBulletEffects/BulletVFXStandart";
const char* const triple = "prebaf/EnemyBulletEffects/BulletVFX3Shoots";
const char* const fire = "prebaf/EnemyBulletEffects/BulletVFXFire";
const char* const laser = "prebaf/EnemyBulletEffects/BulletVFXLaser";

class EnemyShell : public shottest::ShotScene {
protected:
    // A shell from `path` fired from `from` at `target` as the shooters fire it.
    EnemyBullet* Fire(const std::string& path, engine::Vector3 from, engine::GameObject* target, bool meantToHit = true,
                      float damage = 70.0f) {
        engine::GameObject* shot = Make(path, from);
        auto* bullet = shot != nullptr ? shot->GetComponentInChildren<EnemyBullet>() : nullptr;
        if (bullet == nullptr) return nullptr;
        bullet->setVector(target);
        bullet->enemyTank = shooter;
        bullet->damageValue = damage;
        bullet->isShootInTank = meantToHit;
        return bullet;
    }

    // Steps until the shell meets something; the seconds it flew, or -1.
    float FlightTime(EnemyBullet* bullet, float limit = 1.0f) {
        const engine::Ref<EnemyBullet> shell(bullet);
        return StepUntil([shell] { return !shell || shell->isHit; }, limit);
    }
};

} // namespace

// A shell covers its whole launch-to-target vector in 1 / Speed seconds, near or far: 0.5 s at
// the template's Speed of 2, 0.1 s for a laser (five times as fast). It meets the tank a step or
// two early, as its ball touches the face just before its centre would reach the point.
TEST_F(EnemyShell, ArrivesInTheSameTimeAtAnyDistance) {
    struct Case {
        const char* path;
        float distance;
        float seconds;
    };
    for (const Case& c : {Case{standart, 6.0f, 0.5f}, Case{standart, 25.0f, 0.5f}, Case{standart, 80.0f, 0.5f},
                          Case{triple, 40.0f, 0.5f}, Case{fire, 40.0f, 0.5f}, Case{laser, 6.0f, 0.1f},
                          Case{laser, 80.0f, 0.1f}}) {
        SCOPED_TRACE(std::string(c.path) + " from " + std::to_string(c.distance));
        const float before = Lost();
        EnemyBullet* bullet = Fire(c.path, {0.0f, 0.7f, 1.5f + c.distance}, hitPoint);
        ASSERT_NE(bullet, nullptr);
        const float flown = FlightTime(bullet);
        EXPECT_LE(flown, c.seconds + kStep / 2);
        EXPECT_GE(flown, c.seconds - 2.5f * kStep);
        EXPECT_EQ(Lost() - before, 70.0f) << "the shooter's damage, taken as it is";
        StepFor(3.0f); // the shot and its effects are gone
    }
    EXPECT_EQ(Count("BulletVFXStandart"), 0);
    EXPECT_EQ(hud->Count("ShowDamageHeroUI"), 7);
}

// What a shell meets decides what it does: meant for the hero it takes health only from the tank;
// fired while the hero was in cover it shows the miss flash on the tank too; scenery stops it;
// what hangs below a "Target for helicopter", and what is on the layer "ForNotBULLET", it passes.
TEST_F(EnemyShell, TakesHealthOnlyWhenMeantToHitTheTank) {
    struct Case {
        const char* what;
        bool meantToHit;
        const char* between; // "" nothing, "wall", "helicopter target", "unshootable"
        float lost;
        float stopZ; // where it ends, about
    };
    for (const Case& c : {Case{"a hit", true, "", 70.0f, 1.5f}, Case{"fired at cover", false, "", 0.0f, 1.5f},
                          Case{"a wall in the way", true, "wall", 0.0f, 10.0f},
                          Case{"a helicopter target in the way", true, "helicopter target", 70.0f, 1.5f},
                          Case{"a box on the layer shots ignore", true, "unshootable", 70.0f, 1.5f}}) {
        SCOPED_TRACE(c.what);
        engine::GameObject* obstacle = nullptr;
        if (std::string(c.between) == "wall") obstacle = Wall(10.2f);
        if (std::string(c.between) == "helicopter target") {
            obstacle = engine::GameObject::Create("Target for helicopter 2");
            Box("Aim box", {0.0f, 0.7f, 10.0f}, {3.0f, 3.0f, 0.4f}, obstacle->transform());
        }
        if (std::string(c.between) == "unshootable") {
            obstacle = Wall(10.2f);
            obstacle->SetLayer(engine::LayerMask::NameToLayer("ForNotBULLET"));
        }
        const float before = Lost();
        const int flashes = Count("TankShoot");
        EnemyBullet* bullet = Fire(standart, {0.0f, 0.7f, 30.0f}, hitPoint, c.meantToHit);
        ASSERT_GT(FlightTime(bullet), 0.0f);
        EXPECT_EQ(Lost() - before, c.lost);
        EXPECT_EQ(Count("TankShoot"), flashes + 1) << "one flash where it landed";
        EXPECT_NEAR(bullet->transform()->position().z, c.stopZ, 1.3f) << "one step of 1.2 at most past where it met";
        EXPECT_FALSE(bullet->transform()->GetChild(0)->gameObject()->activeSelf()) << "its body is hidden";
        if (obstacle != nullptr) engine::Object::Destroy(obstacle);
        StepFor(3.0f);
    }
}

// The streak runs from a trailing start point to the shell and is never longer than 10 units;
// after the hit the start point catches up and the whole template goes.
TEST_F(EnemyShell, StreakStaysWithinTenUnitsAndCatchesUp) {
    EnemyBullet* bullet = Fire(standart, {0.0f, 0.7f, 61.5f}, hitPoint);
    ASSERT_NE(bullet, nullptr);
    engine::GameObject* root = bullet->transform()->parent()->parent()->gameObject();
    const auto* line = root->GetComponentInChildren<engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    const engine::Ref<EnemyBullet> shell(bullet);
    float longest = 0.0f;
    const float flown = StepUntil([&] {
        const float length = (shell->startPointObj->transform()->position() - shell->transform()->position()).magnitude();
        longest = std::max(longest, length);
        EXPECT_EQ(line->GetPosition(0), shell->startPointObj->transform()->position()) << "the line is drawn from the start point";
        EXPECT_EQ(line->GetPosition(1), shell->transform()->position()) << "to the shell";
        return shell->isHit;
    }, 1.0f);
    ASSERT_GT(flown, 0.0f);
    EXPECT_LE(longest, 10.0f + 60.0f * 2.0f * kStep) << "at most one step beyond 10 before the start point moves on";
    EXPECT_GT(longest, 9.0f);
    const engine::Ref<engine::GameObject> template_(root);
    const float caughtUp = StepUntil([&] { return !template_; }, 1.0f);
    EXPECT_GT(caughtUp, 0.0f) << "the template goes once the streak has caught up";
    EXPECT_LT(caughtUp, 0.2f);
}

// A laser's line glows until the shot has arrived and then goes dark; a laser template lasts 2 s,
// a standard one 3 s when it meets nothing.
TEST_F(EnemyShell, LaserLineGoesDarkAndShotsTimeOut) {
    EnemyBullet* beam = Fire(laser, {0.0f, 0.7f, 40.0f}, hitPoint);
    engine::GameObject* sky = engine::GameObject::Create("Sky point");
    sky->transform()->SetPosition({0.0f, 50.0f, 40.0f});
    EnemyBullet* stray = Fire(standart, {0.0f, 1.0f, 20.0f}, sky);
    ASSERT_NE(beam, nullptr);
    ASSERT_NE(stray, nullptr);
    const engine::Ref<engine::GameObject> beamRoot(beam->transform()->parent()->parent()->gameObject());
    const engine::Ref<engine::GameObject> strayRoot(stray->transform()->parent()->parent()->gameObject());
    auto* renderer = beam->transform()->parent()->GetComponent<engine::LineRenderer>();
    const engine::Material* shipped = renderer->sharedMaterial();
    Frame(kStep);
    const engine::Ref<engine::Material> line(beam->lineMat);
    ASSERT_TRUE(line);
    EXPECT_NE(line.Get(), shipped) << "the line has its own copy of the material";
    EXPECT_EQ(renderer->sharedMaterial(), line.Get());
    EXPECT_EQ(line->GetFloat("_Emission"), 2.0f);
    StepFor(0.12f);
    EXPECT_TRUE(beam->isHit);
    EXPECT_EQ(line->GetFloat("_Emission"), 0.0f) << "dark once the shot has arrived";
    EXPECT_TRUE(beam->transform()->GetChild(0)->gameObject()->activeSelf()) << "a laser's shot is not hidden";
    StepFor(1.8f); // 1.92 s after the shots started
    EXPECT_TRUE(beamRoot);
    StepFor(0.1f);
    EXPECT_FALSE(beamRoot) << "a laser lasts 2 s";
    EXPECT_TRUE(strayRoot);
    StepFor(1.0f);
    EXPECT_FALSE(strayRoot) << "a stray shell lasts 3 s";
}

// The rocket kind flies the rockets' arc and lands on its target's position; a target straight
// above it lands on at once, and no step ever puts it anywhere but a real place.
TEST_F(EnemyShell, RocketKindFliesTheArcAndLandsOnItsTarget) {
    EnemyBullet* arc = Fire(standart, {0.0f, 1.0f, 21.5f}, hitPoint);
    ASSERT_NE(arc, nullptr);
    arc->bulletTypes = Types::Rocket;
    const engine::Ref<EnemyBullet> shell(arc);
    float highest = 0.0f;
    const float flown = StepUntil([&] {
        highest = std::max(highest, shell->transform()->position().y);
        return shell->isHit;
    }, 1.5f);
    // 20 units across at 20 units a second of a clock 1.7 times as fast.
    EXPECT_NEAR(flown, 1.0f / 1.7f, 0.06f);
    EXPECT_GT(highest, 2.0f) << "it climbs a unit before it falls onto the tank";
    EXPECT_EQ(Lost(), 70.0f);

    engine::GameObject* above = engine::GameObject::Create("Straight above");
    above->transform()->SetPosition({0.0f, 9.0f, 30.0f});
    EnemyBullet* straight = Fire(standart, {0.0f, 1.0f, 30.0f}, above, false);
    straight->bulletTypes = Types::Rocket;
    StepFor(0.2f);
    const engine::Vector3 at = straight->transform()->position();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    EXPECT_EQ(at, above->transform()->position()) << "landed on its target at once";
}
