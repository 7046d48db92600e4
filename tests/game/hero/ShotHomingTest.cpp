#include <gtest/gtest.h>

#include "game/hero/ShotTestSupport.h"

using namespace shottest;

namespace {

class ShotHoming : public ShotTest {
protected:
    // A rocket that picks its target at launch: Ground first, within 60 degrees and 160 units.
    [[nodiscard]] WeaponTemplates::Weapon OnShoot(Kind kind = Kind::HomingRocket) const {
        WeaponTemplates::Weapon record = Record(kind);
        record.homing = true;
        record.yaw = false;
        record.fanTime = 0.0f;
        record.speed = 20.0f;
        record.homingParams.homingType = WeaponTemplates::HomingType::homingOnShoot;
        record.homingParams.angle = 60.0f;
        record.homingParams.distance = 160.0f;
        record.homingParams.directionChangeSpeed = 4.0f;
        record.homingParams.usePriorities = true;
        record.homingParams.homingPriorities = {WeaponTemplates::HomingPriority::Ground, WeaponTemplates::HomingPriority::Air,
                                                WeaponTemplates::HomingPriority::Soldiers};
        return record;
    }
};

} // namespace

// One volley of three rockets at two enemies: the first two take one enemy each, nearest first;
// the third finds none left, turns to seeking on its way, and within 0.1 s takes the nearest in
// its cone, although another rocket already follows it.
TEST_F(ShotHoming, AVolleySpreadsOverTheEnemiesAndTheLastFallsBack) {
    auto* near = Enemy<TankDouble>("Near", Vector3(2.0f, 0.0f, 20.0f), GameManager::tanks());
    auto* far = Enemy<TankDouble>("Far", Vector3(-3.0f, 0.0f, 30.0f), GameManager::tanks());
    HeroBullet* first = Fire(OnShoot());
    HeroBullet* second = Fire(OnShoot());
    HeroBullet* third = Fire(OnShoot());
    Frame(kStep);

    EXPECT_EQ(first->homingObject.Get(), near->gameObject());
    EXPECT_EQ(second->homingObject.Get(), far->gameObject());
    EXPECT_TRUE(third->homingObject.IsNull());
    EXPECT_EQ(third->homingType, WeaponTemplates::HomingType::homingOnWay);
    EXPECT_EQ(first->homingType, WeaponTemplates::HomingType::homingOnShoot);
    EXPECT_EQ(hero->homingList.size(), 2u);
    EXPECT_TRUE(first->homingOffset == Vector3(0.0f, 1.0f, 0.0f)) << "a tank is aimed at 1 unit above its origin";

    Steps(6);
    EXPECT_EQ(third->homingObject.Get(), near->gameObject());
}

// The aim point on a homed enemy depends on its kind.
TEST_F(ShotHoming, EachKindIsAimedAtItsOwnHeight) {
    Enemy<SoldierDouble>("Soldier", Vector3(0.0f, 0.0f, 20.0f), GameManager::soldiers());
    Enemy<ContractEnemy>("Mech", Vector3(0.0f, 0.0f, 20.0f), GameManager::tanks());
    WeaponTemplates::Weapon record = OnShoot();
    HeroBullet* toMech = Fire(record);
    HeroBullet* toSoldier = Fire(record);
    Frame(kStep);
    EXPECT_TRUE(toMech->homingOffset == Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_TRUE(toSoldier->homingOffset == Vector3(0.0f, 0.5f, 0.0f));
}

// At launch an ordinary rocket only takes enemies well inside the screen; the free rocket takes
// one at the edge too.
TEST_F(ShotHoming, OnlyTheFreeRocketTakesAnEnemyAtTheScreenEdge) {
    const Vector3 edge = camera->ViewportToWorldPoint(Vector3(0.95f, 0.5f, 30.0f));
    auto* enemy = Enemy<TankDouble>("Edge", edge, GameManager::tanks());
    HeroBullet* ordinary = Fire(OnShoot(Kind::HomingRocket));
    Frame(kStep);
    EXPECT_TRUE(ordinary->homingObject.IsNull());
    hero->homingList.clear();
    HeroBullet* free = Fire(OnShoot(Kind::HomingRocket3));
    Frame(kStep);
    EXPECT_EQ(free->homingObject.Get(), enemy->gameObject());
}

// A target that leaves the cone stays the target, but the shot flies straight until it is back.
TEST_F(ShotHoming, ATargetOutsideTheConeIsKeptButNotFollowed) {
    auto* enemy = Enemy<TankDouble>("Enemy", Vector3(0.0f, 0.0f, 30.0f), GameManager::tanks());
    HeroBullet* shot = Fire(OnShoot());
    Frame(kStep);
    ASSERT_EQ(shot->homingObject.Get(), enemy->gameObject());
    enemy->transform()->SetPosition(Vector3(0.0f, 0.0f, -30.0f)); // behind the shot
    const Vector3 heading = shot->transform()->forward();
    Steps(5);
    EXPECT_EQ(shot->homingObject.Get(), enemy->gameObject());
    EXPECT_TRUE(shot->transform()->forward() == heading);
}
