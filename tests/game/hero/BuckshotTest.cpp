#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/hero/ShotTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/physics/DemolitionRigid.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/sound/AudioManager.h"
#include "game/hero/shots/Buck.h"

using namespace shottest;

namespace {

class Buckshot : public ShotTest {
protected:
    void SetUp() override {
        ShotTest::SetUp();
        engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
    }

    // A buckshot of 840 damage (560 x 1.5) that throws three pellets with fuses from 0.5 to 2 s.
    [[nodiscard]] WeaponTemplates::Weapon Shell(float radius) const {
        WeaponTemplates::Weapon record = Record(Kind::BuckShot);
        record.speed = 100.0f;
        record.gravity = 0.0f;
        record.damageCoefficient = 1.5f;
        record.explosionRadius = radius;
        record.bucksNumber = 3;
        record.bucksMinTime = 0.5f;
        record.bucksMaxTime = 2.0f;
        return record;
    }

    // The shipped pellet at `at`, lit to burst on its first frame.
    static Buck* Pellet(Vector3 at, int damage, float radius, engine::Transform* parent) {
        engine::AssetRef<engine::Template> pellet("Hero/Weapons/Pellet");
        engine::GameObject* object = engine::Instantiate(*pellet.Get(), at, engine::Quaternion::identity, parent);
        auto* buck = object->GetComponent<Buck>();
        buck->destroyTime = 0.0f;
        buck->damage = damage;
        buck->explosionRadius = radius;
        return buck;
    }

    [[nodiscard]] std::vector<Buck*> Pellets() const {
        std::vector<Buck*> found;
        for (const auto& child : level->gameObject()->children()) {
            if (auto* buck = child->GetComponent<Buck>()) found.push_back(buck);
        }
        return found;
    }

    // A wall piece held still until a blow brings it down.
    static engine::DemolitionRigid* WallPiece(const std::string& name, Vector3 position) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        object->transform()->SetPosition(position);
        object->AddComponent<engine::BoxCollider>()->SetSize(Vector3(1.0f, 2.0f, 0.5f));
        auto* piece = object->AddComponent<engine::DemolitionRigid>();
        piece->simulationType = engine::DemolitionRigid::SimulationType::Kinematic;
        object->SetActive(true);
        return piece;
    }
};

} // namespace

// The shell bursts against a wall; one frame later its pellets leave one physics step apart,
// each with the halved shot damage and the shot's radius, and burst 0.5, 1.0 and 1.5 s after
// each was made: a mech beside the wall takes the shell's area hit and then one hit per pellet,
// each with the pellet's position as its point and no collider.
TEST_F(Buckshot, PelletsBurstOnTheirFusesWithHalfTheShotsDamage) {
    WallAt(4.1f);
    auto* mech = Box("Mech", Vector3(4.0f, 1.0f, 3.0f))->AddComponent<ContractEnemy>();
    Fire(Shell(40.0f));
    struct Seen {
        float made = 0.0f;
        float burst = -1.0f;
        int damage = 0;
        float radius = 0.0f;
    };
    std::map<const Buck*, Seen> pellets;
    for (int frame = 0; frame < 100; ++frame) {
        Steps(1);
        for (const Buck* buck : Pellets()) {
            Seen& seen = pellets.try_emplace(buck, Seen{engine::Time::time(), -1.0f, buck->damage, buck->explosionRadius}).first->second;
            if (seen.burst < 0.0f && !buck->gameObject()->children()[1]->activeSelf()) seen.burst = engine::Time::time();
        }
    }
    ASSERT_EQ(pellets.size(), 3u);
    std::vector<float> fuses;
    for (const auto& [buck, seen] : pellets) {
        EXPECT_EQ(seen.damage, 420);
        EXPECT_FLOAT_EQ(seen.radius, 40.0f);
        EXPECT_GE(seen.burst, 0.0f);
        fuses.push_back(seen.burst - seen.made);
    }
    std::sort(fuses.begin(), fuses.end());
    // A pellet's fuse starts with its first frame, a frame or two after it was made.
    EXPECT_GE(fuses[0], 0.5f);
    EXPECT_LE(fuses[0], 0.5f + 2.0f * kStep + 0.001f);
    EXPECT_NEAR(fuses[1] - fuses[0], 0.5f, 0.001f);
    EXPECT_NEAR(fuses[2] - fuses[1], 0.5f, 0.001f);
    EXPECT_EQ(mech->log.taken, (std::vector<int>{420, 420, 420, 420}));
    EXPECT_EQ(mech->log.lastHit.collider.Get(), nullptr);
    EXPECT_NE(mech->log.lastHit.point, Vector3::zero);
}

// A pellet's blast hits an enemy tank once however many of its colliders it covers, brings down
// the wall piece beside it (no wall-health test), shakes the camera, sounds, hides its ball and
// drops its collider; a second pellet elsewhere brings down the piece beside it.
TEST_F(Buckshot, EachPelletHitsATankOnceAndBringsDownAWall) {
    engine::GameObject* tankObject = Box("Tank", Vector3(2.0f, 0.0f, 15.0f));
    Box("Tank tower", Vector3(0.0f, 0.8f, 0.0f), Vector3(0.6f, 0.6f, 0.6f))->transform()->SetParent(tankObject->transform(), false);
    auto* tank = tankObject->AddComponent<TankDouble>();
    engine::DemolitionRigid* nearWall = WallPiece("Near wall", Vector3(0.0f, 1.0f, 10.6f));
    engine::DemolitionRigid* farWall = WallPiece("Far wall", Vector3(0.0f, 1.0f, 20.6f));

    const engine::Ref<Buck> first(Pellet(Vector3(0.0f, 1.0f, 10.0f), 300, 6.0f, level->transform()));
    Steps(2);
    EXPECT_EQ(tank->hits, (std::vector<int>{300}));
    EXPECT_EQ(tank->hitColliders, (std::vector<bool>{false}));
    EXPECT_FALSE(nearWall->gameObject()->activeSelf()) << "cut";
    EXPECT_TRUE(farWall->gameObject()->activeSelf());
    EXPECT_GT(mainShake->rotation[2].power, 0.0f);
    const engine::GameObject* blast = engine::GameObject::Find("PelletBlast(Clone)");
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->transform()->parent(), level->transform());
    EXPECT_NE(blast->GetComponent<engine::AudioSource>(), nullptr) << "the blast sounds";
    EXPECT_FALSE(first->gameObject()->children()[1]->activeSelf());
    EXPECT_FALSE(first->GetComponent<engine::SphereCollider>()->enabled());

    Pellet(Vector3(0.0f, 1.0f, 20.0f), 300, 6.0f, level->transform());
    Steps(2);
    EXPECT_EQ(tank->hits, (std::vector<int>{300, 300}));
    EXPECT_FALSE(farWall->gameObject()->activeSelf());
    Steps(30);
    EXPECT_TRUE(first.IsNull()) << "a pellet goes half a second after its blast";
}

// The blast's shake is full next to the hero and fades to 0.5 from 100 units on; the pellet
// keeps the faded value.
TEST_F(Buckshot, TheShakeFadesWithDistanceFromTheHero) {
    const std::pair<float, float> cases[] = {{0.0f, 1.2f}, {50.0f, 0.85f}, {150.0f, 0.5f}};
    for (const auto& [distance, power] : cases) {
        SCOPED_TRACE(distance);
        mainShake->rotation[2] = CamShake::Channel{};
        Buck* buck = Pellet(Vector3(0.0f, 0.0f, distance), 0, 1.0f, level->transform());
        buck->shakeParams.powerRot.z = 1.2f;
        Steps(2);
        EXPECT_NEAR(buck->shakeParams.powerRot.z, power, 0.01f);
        EXPECT_NEAR(mainShake->rotation[2].power, power, 0.01f);
    }
}

// Outside a level (no level container) a pellet shows its blast and sounds, damages nothing, and
// with noShake leaves the camera still.
TEST_F(Buckshot, WithoutALevelContainerOnlyTheBlastShows) {
    auto* mech = Box("Mech", Vector3(0.0f, 1.0f, 10.5f))->AddComponent<ContractEnemy>();
    engine::Object::Destroy(level->gameObject());
    Steps(1);
    ASSERT_EQ(LevelContainer::Instance(), nullptr);
    Buck* buck = Pellet(Vector3(0.0f, 1.0f, 10.0f), 300, 5.0f, nullptr);
    buck->SetNoShake(true);
    Steps(2);
    EXPECT_TRUE(mech->log.offered.empty());
    EXPECT_EQ(mainShake->rotation[2].power, 0.0f);
    engine::GameObject* blast = engine::GameObject::Find("PelletBlast(Clone)");
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->transform()->parent(), nullptr);
    EXPECT_NE(blast->GetComponent<engine::AudioSource>(), nullptr);
}
