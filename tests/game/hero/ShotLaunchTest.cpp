/*
 * Launches hero shots through HeroBullet::Launch and inspects what comes back, then checks how
 * weapon kinds sort into groups. The launch tests work on a copy of a catalogue record plus a set
 * of aim settings, and the fixture adds the level container that the shot is expected to hang
 * under. The group test needs neither, since HeroBullet::GroupOf is called without any object.
 */
#include <gtest/gtest.h>

#include "game/hero/HeroTestSupport.h"
#include "engine/core/Transform.h"
#include "game/hero/shots/HeroBullet.h"
#include "game/hero/level/LevelContainer.h"

using herotest::HeroTest;
using Kind = WeaponTemplates::TemplateName;

namespace {

class ShotLaunch : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        level = engine::GameObject::Create("LevelContainer")->AddComponent<LevelContainer>();
    }

    LevelContainer* level = nullptr;
};

} // namespace

// A launcher's shot stands under the level container with the template's scale, and carries
// what the launcher aimed with.
TEST_F(ShotLaunch, TheShotCarriesWhatTheLauncherAimedWith) {
    // A copy by value, so the changed scale stays out of the catalogue's own record.
    WeaponTemplates::Weapon record = *weapons->GetWeaponeTemplate(Kind::Rocket);
    record.bulletPrefab.scale = engine::Vector3(2.0f, 2.0f, 2.0f);
    HeroBullet::LaunchSettings aim;
    aim.position = engine::Vector3(1.0f, 2.0f, 3.0f);
    aim.rotation = engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    aim.direction = engine::Vector3::right;
    // The vectors in the settings all differ, so a launch that mixed up two of them would fail a
    // check below.
    aim.raycastHit.point = engine::Vector3(40.0f, 2.0f, 3.0f);
    aim.hitOffset = engine::Vector3(0.0f, 1.0f, 0.0f);
    aim.fanPower = engine::Vector3(0.0f, 10.0f, 0.0f);

    HeroBullet* shot = HeroBullet::Launch(record, aim);

    ASSERT_NE(shot, nullptr);
    // The HeroBullet component sits two levels below the shot's root; position, scale and the link
    // to the container are checked on the root.
    const engine::Transform* root = shot->transform()->parent()->parent();
    EXPECT_EQ(root->parent(), level->transform());
    EXPECT_EQ(root->position(), aim.position);
    EXPECT_EQ(root->localScale(), record.bulletPrefab.scale);
    ASSERT_NE(shot->WeaponTemplate(), nullptr);
    EXPECT_EQ(shot->WeaponTemplate()->templateName, Kind::Rocket);
    EXPECT_EQ(shot->CameraDirection(), engine::Vector3::right);
    EXPECT_EQ(shot->RaycastHit().point, aim.raycastHit.point);
    EXPECT_EQ(shot->HitOffset(), aim.hitOffset);
    EXPECT_EQ(shot->FanPower(), aim.fanPower);
    EXPECT_TRUE(shot->IsStandart());
    EXPECT_FALSE(shot->isStart) << "it flies from its first frame on";
}

TEST_F(ShotLaunch, ARecordWithoutAProjectileFiresNothing) {
    WeaponTemplates::Weapon record = *weapons->GetWeaponeTemplate(Kind::Standart);
    // With the prefab reference emptied, the launch must return null and log one line naming the
    // kind.
    record.bulletPrefab.prefab = {};
    EXPECT_EQ(HeroBullet::Launch(record, {}), nullptr);
    EXPECT_EQ(log.Count("HeroBullet: the weapon Standart has no projectile template"), 1);
}

// Every kind of the catalogue sorts into one of the three groups, and a value past the last
// kind flies as a projectile.
TEST(ShotGroups, EveryKindHasItsGroup) {
    using Group = HeroBullet::Group;
    const Kind lasers[] = {Kind::Laser, Kind::Laser2, Kind::Laser3, Kind::Laser4, Kind::ChainLaser, Kind::ChainLaser2,
                           Kind::LaserHomingRockets};
    const Kind trails[] = {Kind::Standart_fast, Kind::HeroHelicopter, Kind::HeroHelicopterFast};
    int projectiles = 0;
    // Walks the values 0 to TemplateNameCount - 1, which relies on the kinds being numbered
    // without gaps.
    for (int k = 0; k < WeaponTemplates::TemplateNameCount; ++k) projectiles += HeroBullet::GroupOf(static_cast<Kind>(k)) == Group::Projectile;
    for (const Kind kind : lasers) EXPECT_EQ(HeroBullet::GroupOf(kind), Group::Laser);
    for (const Kind kind : trails) EXPECT_EQ(HeroBullet::GroupOf(kind), Group::Trail);
    // 7 lasers and 3 trails make the 10 taken off here. A new kind must therefore be a projectile,
    // or join one of the lists and raise this number.
    EXPECT_EQ(projectiles, WeaponTemplates::TemplateNameCount - 10);
    EXPECT_EQ(HeroBullet::GroupOf(static_cast<Kind>(32)), Group::Projectile);
    EXPECT_EQ(HeroBullet::GroupOf(Kind::BuckShot), Group::Projectile);
    EXPECT_EQ(HeroBullet::GroupOf(Kind::HomingRocket3), Group::Projectile);
}
