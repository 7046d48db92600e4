#include <gtest/gtest.h>

#include "game/hero/ShotTestSupport.h"
#include "game/hero/shots/LaserChain.h"

using namespace shottest;

namespace {

class LaserShots : public ShotTest {
protected:
    // A laser of `range` units and 840 damage (560 x 1.5) whose area reaches half a unit.
    [[nodiscard]] WeaponTemplates::Weapon Laser(Kind kind, float range) const {
        WeaponTemplates::Weapon record = Record(kind);
        record.speed = range;
        record.damageCoefficient = 1.5f;
        record.explosionRadius = 0.5f;
        return record;
    }

    static engine::GameObject* Debris(float z) {
        engine::GameObject* piece = Box("Debris", Vector3(0.0f, 1.0f, z), Vector3(2.0f, 2.0f, 0.5f));
        piece->SetTag("BrknParts");
        return piece;
    }

    // The shots under the level container that fly `kind`.
    [[nodiscard]] std::vector<HeroBullet*> ShotsOf(Kind kind) const {
        std::vector<HeroBullet*> found;
        for (const auto& root : level->gameObject()->children()) {
            auto* shot = root->GetComponentInChildren<HeroBullet>(true);
            if (shot != nullptr && shot->WeaponTemplate() != nullptr && shot->WeaponTemplate()->templateName == kind) found.push_back(shot);
        }
        return found;
    }

    [[nodiscard]] std::vector<LaserChain*> Hops() const {
        std::vector<LaserChain*> found;
        for (const auto& root : level->gameObject()->children()) {
            if (auto* hop = root->GetComponentInChildren<LaserChain>(true)) found.push_back(hop);
        }
        return found;
    }
};

} // namespace

// The laser never flies: its ray runs its range from the muzzle and the shot ends where the ray
// does. A target past the range is untouched and shows no effect; loose debris on the way does
// not stop the ray, which starts again 1 unit past it with its full range, so a target that was
// out of reach is hit. Past 32 pieces of debris the laser goes no further.
TEST_F(LaserShots, TheRayEndsAtItsRangeAndPassesDebris) {
    struct Case {
        const char* what;
        std::vector<float> debris; // near faces of the pieces on the way
        float range;
        float targetFace;
        bool reaches;
        float end; // where the shot ends, along z
    };
    std::vector<float> heap; // 40 pieces 2.5 units apart: each restart reaches the next
    for (int i = 0; i < 40; ++i) heap.push_back(2.0f + 2.5f * static_cast<float>(i));
    const Case cases[] = {
        {"out of range", {}, 100.0f, 119.5f, false, 100.0f},
        {"past one piece of debris", {50.0f}, 100.0f, 119.5f, true, 119.5f},
        {"past a heap of debris", heap, 3.0f, 101.5f, false, 2.0f + 2.5f * 31.0f + 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* target = Box("Target", Vector3(0.0f, 1.0f, c.targetFace + 0.5f))->AddComponent<ContractEnemy>();
        std::vector<engine::GameObject*> pieces;
        for (float face : c.debris) pieces.push_back(Debris(face + 0.25f));
        HeroBullet* shot = Fire(Laser(Kind::Laser, c.range));
        Steps(1);
        EXPECT_FALSE(shot->isStart);
        EXPECT_NEAR(shot->transform()->position().z, c.end, 0.01f);
        EXPECT_EQ(!target->log.taken.empty(), c.reaches);
        EXPECT_EQ(EffectsNamed("Zap"), c.reaches ? 1 : 0);
        engine::Object::Destroy(target->gameObject());
        for (engine::GameObject* piece : pieces) engine::Object::Destroy(piece);
        Steps(110); // the shot and its effect are gone

    }
}

// A chain laser's first hop takes the shot's full damage (the shot's area gets half); each hop
// strikes the nearest enemy the chain has not struck yet, the shot's own target first, for 0.8
// of the link before, truncated: 80, 64, 51, then the weapon's four links are used up. Of two
// enemies at one distance, the aircraft goes before the tank.
TEST_F(LaserShots, TheChainJumpsFromEnemyToEnemyLosingDamage) {
    hero->damage = 100.0f;
    WeaponTemplates::Weapon record = Laser(Kind::ChainLaser, 100.0f);
    record.damageCoefficient = 1.0f;
    record.chainCoeff = 0.8f;
    record.chainNumber = 4;
    record.chainDelay = 0.25f;
    auto* first = Enemy<ContractEnemy>("First", Vector3(0.0f, 1.0f, 20.0f), GameManager::tanks());
    auto* tank = Enemy<ContractEnemy>("Tank", Vector3(3.0f, 1.0f, 20.0f), GameManager::tanks());
    auto* aircraft = Enemy<ContractEnemy>("Aircraft", Vector3(-3.0f, 1.0f, 20.0f), GameManager::airEnemies());
    HeroBullet* shot = Fire(record);
    Steps(1);
    ASSERT_EQ(Hops().size(), 1u);
    EXPECT_EQ(Hops()[0]->damage, 80) << "0.8 of the shot's full damage";
    EXPECT_EQ(shot->damage, 50) << "the area stage halved the shot's";
    Steps(100);

    EXPECT_EQ(first->log.taken, (std::vector<int>{100, 80}));
    EXPECT_EQ(aircraft->log.taken, (std::vector<int>{64}));
    EXPECT_EQ(tank->log.taken, (std::vector<int>{51}));
    EXPECT_EQ(hero->laserChainList.size(), 3u);
    EXPECT_TRUE(Hops().empty()) << "every hop is gone after its beam";
}

// A hop whose target is destroyed before its beam fires strikes nothing and ends the chain; a
// hop with no enemy left to strike removes itself.
TEST_F(LaserShots, TheChainEndsWhereItsTargetIsGone) {
    hero->damage = 100.0f;
    WeaponTemplates::Weapon record = Laser(Kind::ChainLaser, 100.0f);
    record.damageCoefficient = 1.0f;
    record.chainCoeff = 0.8f;
    record.chainNumber = 6;
    auto* first = Enemy<ContractEnemy>("First", Vector3(0.0f, 1.0f, 20.0f), GameManager::tanks());
    auto* doomed = Enemy<ContractEnemy>("Doomed", Vector3(4.0f, 1.0f, 20.0f), GameManager::tanks());
    auto* last = Enemy<ContractEnemy>("Last", Vector3(12.0f, 1.0f, 20.0f), GameManager::tanks());
    const engine::Ref<engine::GameObject> doomedObject(doomed->gameObject());
    Fire(record);
    for (int frame = 0; frame < 100; ++frame) {
        Steps(1);
        for (const LaserChain* hop : Hops()) {
            if (doomedObject && hop->targetObject.Get() == doomedObject.Get()) engine::Object::Destroy(doomedObject.Get());
        }
    }
    EXPECT_EQ(first->log.taken, (std::vector<int>{100, 80}));
    EXPECT_TRUE(doomedObject.IsNull());
    EXPECT_TRUE(last->log.taken.empty()) << "the chain ended with the lost target";
    EXPECT_TRUE(Hops().empty());

    // Only the first enemy left: the second hop finds nothing the chain has not struck.
    hero->laserChainList.clear();
    engine::Object::Destroy(last->gameObject());
    Steps(1);
    Fire(record);
    Steps(100);
    EXPECT_EQ(first->log.taken, (std::vector<int>{100, 80, 100, 80}));
    EXPECT_TRUE(Hops().empty());
}

// A rocket-flower laser that strikes a wall releases the record's four rockets one frame later,
// at the hit point, all heading out of the wall along its normal.
TEST_F(LaserShots, TheFlowerReleasesItsRocketsAFrameAfterTheStrike) {
    WeaponTemplates::Weapon record = Laser(Kind::LaserHomingRockets, 100.0f);
    record.rocketsNumber = 4;
    record.homingRocketTemplate = Kind::HomingRocket3;
    WallAt(10.0f);
    Fire(record);
    Steps(1);
    EXPECT_TRUE(ShotsOf(Kind::HomingRocket3).empty()) << "not in the frame of the strike";
    Steps(1);
    const std::vector<HeroBullet*> rockets = ShotsOf(Kind::HomingRocket3);
    ASSERT_EQ(rockets.size(), 4u);
    for (const HeroBullet* rocket : rockets) {
        EXPECT_EQ(rocket->direction, Vector3(0.0f, 0.0f, -1.0f));
        EXPECT_NEAR(rocket->transform()->position().z, 10.0f, 0.01f);
        EXPECT_EQ(rocket->hitOffset, Vector3::zero);
    }
}
