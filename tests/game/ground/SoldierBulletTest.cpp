#include <string>
#include <vector>

#include "ShotTestSupport.h"
#include "engine/physics/Rigidbody.h"
#include "game/ground/projectiles/SoldierBullet.h"

using shottest::kStep;
using Types = Soldier::SoldierTypes;

namespace {

const char* const rifle = "prebaf/SoldierBulletEffects/BulletVFXStandart";
const char* const rpg = "prebaf/SoldierBulletEffects/BulletVFXRocket";
const char* const window = "Ground/Scenery/Window";

class SoldierShot : public shottest::ShotScene {
protected:
    // A bullet from `path` fired from `from` at the hit point, as the soldiers fire it.
    SoldierBullet* Fire(const std::string& path, engine::Vector3 from, bool meantToHit = true, Types type = Types::Rifle,
                        float damage = 0.0f) {
        engine::GameObject* shot = Make(path, from);
        auto* bullet = shot != nullptr ? shot->GetComponentInChildren<SoldierBullet>() : nullptr;
        if (bullet == nullptr) return nullptr;
        bullet->shootDirection = (hitPoint->transform()->position() - from).normalized();
        bullet->enemySoldier = shooter;
        bullet->isShootInTank = meantToHit;
        bullet->soldierType = type;
        bullet->damage = damage;
        if (type == Types::RPG) bullet->target = hitPoint;
        return bullet;
    }

    // Steps until the bullet has hit something; false when it flew on for a second.
    bool Lands(SoldierBullet* bullet) {
        const engine::Ref<SoldierBullet> shot(bullet);
        return StepUntil([shot] { return !shot || shot->isHit; }, 1.0f) > 0.0f;
    }
};

} // namespace

// With the defaults (enemy tank damage 70, shares 0.05 and 0.15) a rifle bullet takes 3 (3.5
// truncated) and a rocket 10 (10.5); a shooter's own damage counts for rifle bullets only; a
// computed damage of 1 takes 1, not a tank shell's damage.
TEST_F(SoldierShot, DamageIsAShareOfTheEnemyTankDamage) {
    struct Case {
        const char* what;
        const char* path;
        Types type;
        float shooterDamage;
        float rifleShare;
        float lost;
    };
    for (const Case& c : {Case{"a rifle bullet", rifle, Types::Rifle, 0.0f, 0.05f, 3.0f},
                          Case{"a rocket", rpg, Types::RPG, 0.0f, 0.05f, 10.0f},
                          Case{"a helicopter gunner's rocket", rpg, Types::RPGHelicopter, 0.0f, 0.05f, 10.0f},
                          Case{"a machine gun's own damage", rifle, Types::Rifle, 25.9f, 0.05f, 25.0f},
                          Case{"a rocket with a damage of its own", rpg, Types::RPG, 50.0f, 0.05f, 10.0f},
                          Case{"a share that truncates to 1", rifle, Types::Rifle, 0.0f, 0.02f, 1.0f}}) {
        SCOPED_TRACE(c.what);
        profile->soldierRiflePowerPercent = c.rifleShare;
        const float before = Lost();
        SoldierBullet* bullet = Fire(c.path, {0.5f, 1.2f, 25.0f}, true, c.type, c.shooterDamage);
        ASSERT_NE(bullet, nullptr);
        ASSERT_TRUE(Lands(bullet));
        EXPECT_EQ(Lost() - before, c.lost);
        EXPECT_NEAR(bullet->transform()->position().z, 1.5f, 0.05f) << "it stops where it hit";
        EXPECT_FALSE(bullet->transform()->GetChild(0)->gameObject()->activeSelf());
    }
    EXPECT_EQ(hud->Count("ShowDamageHeroUI"), 6);
}

// A shot meant for the hero passes scenery and hits the tank; one fired while the hero was in
// cover stops at the first thing it meets, the tank included, with the miss flash and no damage.
TEST_F(SoldierShot, MeantToHitPassesSceneryAndAMissStopsAtTheFirstThing) {
    struct Case {
        const char* what;
        bool meantToHit;
        bool wall;
        float lost;
        float stopZ;
    };
    for (const Case& c : {Case{"meant to hit, a wall in the way", true, true, 3.0f, 1.5f},
                          Case{"fired at cover, a wall in the way", false, true, 0.0f, 10.2f},
                          Case{"fired at cover, into the tank", false, false, 0.0f, 1.5f}}) {
        SCOPED_TRACE(c.what);
        engine::GameObject* wall = c.wall ? Wall(10.0f) : nullptr;
        const float before = Lost();
        const int flashes = Count("TankShoot");
        SoldierBullet* bullet = Fire(rifle, {0.0f, 0.7f, 25.0f}, c.meantToHit);
        ASSERT_TRUE(Lands(bullet));
        EXPECT_EQ(Lost() - before, c.lost);
        EXPECT_NEAR(bullet->transform()->position().z, c.stopZ, 0.05f);
        EXPECT_EQ(Count("TankShoot"), flashes + 1);
        if (wall != nullptr) engine::Object::Destroy(wall);
        StepFor(3.0f);
    }
}

// A bullet that crosses a window shatters it and flies on: the pieces come loose under the level
// container into its debris list, the pane goes, and a step later the pieces fly along the shot.
TEST_F(SoldierShot, ABulletShattersAWindowAndFliesOn) {
    engine::GameObject* pane = Make(window, {0.0f, 0.7f, 10.0f});
    ASSERT_NE(pane, nullptr);
    const engine::Transform* holder = pane->transform()->GetChild(0);
    std::vector<engine::Ref<engine::GameObject>> pieces;
    for (int i = 0; i < holder->childCount(); ++i) pieces.emplace_back(holder->GetChild(i)->gameObject());
    ASSERT_EQ(pieces.size(), 12u);
    const engine::Vector3 pieceAt = pieces.front()->transform()->position();
    LevelContainer::partsList.clear();

    SoldierBullet* bullet = Fire(rifle, {0.0f, 0.7f, 25.0f});
    const engine::Ref<engine::GameObject> glass(pane);
    ASSERT_GT(StepUntil([glass] { return !glass->activeSelf(); }, 0.5f), 0.0f) << "the pane went";
    EXPECT_FALSE(bullet->isHit) << "the bullet flies on";
    ASSERT_EQ(LevelContainer::partsList.size(), pieces.size());
    for (const auto& piece : pieces) {
        EXPECT_TRUE(piece->activeInHierarchy());
        EXPECT_EQ(piece->transform()->parent(), container->transform());
    }
    EXPECT_EQ(LevelContainer::partsList.front().part.Get(), pieces.front().Get());
    EXPECT_NEAR(LevelContainer::partsList.front().time, engine::Time::time(), kStep);
    EXPECT_LT((pieces.front()->transform()->position() - pieceAt).magnitude(), 0.01f) << "the pieces come loose where they were";
    // The push comes after the physics step in which they came loose: an impulse of 10 along the
    // shot on a piece of 0.4.
    const engine::Vector3 push = pieces.front()->GetComponent<engine::Rigidbody>()->velocity();
    EXPECT_NEAR(push.z, -25.0f, 0.5f);
    ASSERT_TRUE(Lands(bullet));
    EXPECT_EQ(Lost(), 3.0f) << "and it still hits the tank";
}

// The rifle streak trails the bullet by about 5.5 units and catches up after the hit; a bullet
// whose shooter is gone stops where it is and waits out its 3 s; a helicopter rocket is drawn at
// double size.
TEST_F(SoldierShot, StreakShooterAndSize) {
    SoldierBullet* bullet = Fire(rifle, {0.0f, 0.7f, 41.5f});
    const engine::Ref<SoldierBullet> shot(bullet);
    float longest = 0.0f;
    ASSERT_GT(StepUntil([&] {
        longest = std::max(longest, (shot->startPoint->transform()->position() - shot->transform()->position()).magnitude());
        return shot->isHit;
    }, 1.0f), 0.0f);
    EXPECT_GT(longest, 5.0f);
    EXPECT_LT(longest, 5.48f + 80.0f * kStep + 0.01f) << "at most one step beyond the streak's length";
    const engine::Ref<engine::GameObject> root(bullet->transform()->parent()->parent()->gameObject());
    EXPECT_GT(StepUntil([&] { return !root; }, 0.5f), 0.0f) << "the template goes once the streak caught up";

    SoldierBullet* orphan = Fire(rifle, {0.0f, 0.7f, 25.0f});
    StepFor(0.1f);
    engine::Object::Destroy(shooter);
    Frame(kStep);
    const engine::Vector3 stopped = orphan->transform()->position();
    StepFor(0.5f);
    EXPECT_EQ(orphan->transform()->position(), stopped);
    const engine::Ref<engine::GameObject> orphanRoot(orphan->transform()->parent()->parent()->gameObject());
    StepFor(2.5f);
    EXPECT_FALSE(orphanRoot) << "gone 3 s after it started";

    shooter = engine::GameObject::Create("Gunner");
    SoldierBullet* big = Fire(rpg, {0.0f, 6.0f, 25.0f}, true, Types::RPGHelicopter);
    big->helicopterRPG = true;
    Frame(kStep);
    EXPECT_EQ(big->transform()->localScale(), engine::Vector3(2.0f, 2.0f, 2.0f));
}
