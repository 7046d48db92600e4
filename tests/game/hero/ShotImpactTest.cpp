#include <gtest/gtest.h>

#include "game/hero/ShotTestSupport.h"
#include "engine/core/Resources.h"
#include "engine/physics/DemolitionRigid.h"
#include "engine/physics/ExploderOption.h"
#include "engine/physics/MeshExploder.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/core/level/GameLayers.h"
#include "game/hero/contracts/IHouse.h"
#include "game/hero/contracts/IWallHealth.h"

using namespace shottest;

namespace {

class HouseDouble : public engine::Behaviour, public IHouse {
public:
    [[nodiscard]] engine::Vector2 CoordUV() const override { return {0.5f, 0.25f}; }
    void PlayHouseFall() override { ++falls; }
    int falls = 0;
};

class WallWithHealth : public engine::DemolitionRigid, public IWallHealth {
public:
    float HitWall(float damage) override {
        wallHealth -= damage;
        return wallHealth;
    }
    float wallHealth = 300.0f;
};

class ShotImpacts : public ShotTest {
protected:
    // A plain shell of 840 damage (560 x 1.5) with an area radius of 5.
    [[nodiscard]] WeaponTemplates::Weapon Shell(Kind kind = Kind::Standart) const {
        WeaponTemplates::Weapon record = Record(kind);
        record.speed = 100.0f;
        record.gravity = 0.0f;
        record.damageCoefficient = 1.5f;
        record.explosionRadius = 5.0f;
        return record;
    }

    // A wall piece held still until a blow sets it loose.
    template <class Piece = engine::DemolitionRigid>
    static Piece* WallPiece(const std::string& name, Vector3 position, engine::Transform* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        object->SetActive(false);
        object->transform()->SetPosition(position);
        object->AddComponent<engine::BoxCollider>()->SetSize(Vector3(2.0f, 2.0f, 0.5f));
        auto* piece = object->AddComponent<Piece>();
        piece->simulationType = engine::DemolitionRigid::SimulationType::Kinematic;
        object->SetActive(true);
        return piece;
    }
};

} // namespace

// A mech hit directly takes the full 840 and ignores its own area call of 420 in the same step;
// an enemy tank in the blast takes 420 once, however many of its colliders are in it, with an
// empty hit record; the shot's damage stays halved.
TEST_F(ShotImpacts, DirectHitThenHalfDamageAround) {
    auto* mech = Box("Mech", Vector3(0.0f, 1.0f, 4.6f))->AddComponent<ContractEnemy>();
    engine::GameObject* tankObject = Box("Tank", Vector3(2.5f, 1.0f, 4.6f));
    Box("Tank tower", Vector3(0.0f, 0.8f, 0.0f), Vector3(0.6f, 0.6f, 0.6f))->transform()->SetParent(tankObject->transform(), false);
    auto* tank = tankObject->AddComponent<TankDouble>();
    HeroBullet* shot = Fire(Shell());
    Steps(2);

    EXPECT_EQ(mech->log.offered, (std::vector<int>{840, 420}));
    EXPECT_EQ(mech->log.taken, (std::vector<int>{840}));
    EXPECT_EQ(mech->log.lastHit.collider.Get(), mech->GetComponent<engine::BoxCollider>());
    EXPECT_EQ(tank->hits, (std::vector<int>{420}));
    EXPECT_EQ(tank->hitColliders, (std::vector<bool>{false}));
    EXPECT_EQ(shot->damage, 420);
}

// A tank hit directly is damaged once, though its colliders also lie in the blast.
TEST_F(ShotImpacts, ATankHitDirectlyIsDamagedOnce) {
    auto* tank = Box("Tank", Vector3(0.0f, 1.0f, 4.6f))->AddComponent<TankDouble>();
    Fire(Shell());
    Steps(2);
    EXPECT_EQ(tank->hits, (std::vector<int>{840}));
    EXPECT_EQ(tank->hitColliders, (std::vector<bool>{true}));
}

// Projectiles pass through soldiers on foot: the soldier takes the full damage and the shot flies
// on, unless something else lies within the same step, when it explodes at the soldier. Trail
// shots and soldiers riding jeeps stop the shot at once.
TEST_F(ShotImpacts, ProjectilesPassThroughSoldiersOnFoot) {
    struct Case {
        const char* what;
        Kind kind;
        bool onJeep;
        float wallFace;
        float stopsAtZ; // where the shot stood when its sweep met what it exploded at
    };
    const Case cases[] = {
        {"projectile, wall far behind", Kind::Standart, false, 20.0f, 18.0f},
        {"projectile, wall in the same step", Kind::Standart, false, 5.0f, 4.0f},
        {"projectile, soldier on a jeep", Kind::Standart, true, 20.0f, 4.0f},
        {"trail shot", Kind::Standart_fast, false, 20.0f, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* soldierObject = Box("Soldier", Vector3(0.0f, 1.0f, 4.5f), Vector3(0.4f, 2.0f, 0.4f));
        auto* soldier = soldierObject->AddComponent<SoldierDouble>();
        soldier->onJeep = c.onJeep;
        engine::GameObject* wall = WallAt(c.wallFace);
        HeroBullet* shot = Fire(Shell(c.kind));
        Steps(1);
        for (int i = 0; i < 12 && shot->isStart; ++i) Steps(1);
        EXPECT_FALSE(shot->isStart);
        EXPECT_NEAR(shot->transform()->position().z, c.stopsAtZ, 1e-4f);
        ASSERT_FALSE(soldier->log.taken.empty());
        EXPECT_EQ(soldier->log.taken.front(), 840) << "the soldier takes the full damage";
        engine::Object::Destroy(soldierObject);
        engine::Object::Destroy(wall);
        Steps(1);
    }
}

// The water effect shows for colliders named "Water" or "waterLayer"; damage works as elsewhere.
TEST_F(ShotImpacts, WaterShowsTheWaterEffect) {
    for (const auto& [name, water] : {std::pair{"Water", true}, std::pair{"waterLayer", true}, std::pair{"Ground", false}}) {
        SCOPED_TRACE(name);
        engine::GameObject* surface = WallAt(4.1f, name);
        Fire(Shell());
        Steps(1);
        EXPECT_EQ(EffectsNamed("Splash"), water ? 1 : 0);
        EXPECT_EQ(EffectsNamed("Explosion"), water ? 0 : 1);
        engine::Object::Destroy(surface);
        Steps(110); // the effects are removed after 2 s
        EXPECT_EQ(EffectsNamed("Splash") + EffectsNamed("Explosion"), 0);
    }
}

// The camera shakes 4 next to the hero, less further out, 0.5 from 100 units on; the helicopter
// and plane guns do not shake it.
TEST_F(ShotImpacts, TheShakeFadesWithDistanceFromTheHero) {
    struct Case {
        Kind kind;
        float distance;
        float power;
    };
    const Case cases[] = {{Kind::Standart, 4.1f, 4.0f - 3.5f * 0.041f}, {Kind::Standart, 40.0f, 2.6f},
                          {Kind::Standart, 150.0f, 0.5f}, {Kind::HeroHelicopter, 4.1f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance);
        mainShake->rotation[2] = CamShake::Channel{};
        engine::GameObject* wall = Box("Wall", Vector3(0.0f, 0.0f, c.distance + 0.5f), Vector3(6.0f, 6.0f, 1.0f));
        HeroBullet* shot = Fire(Shell(c.kind), Vector3(0.0f, 0.0f, c.distance - 3.0f));
        Steps(1);
        EXPECT_FALSE(shot->isStart);
        EXPECT_NEAR(mainShake->rotation[2].power, c.power, 0.01f);
        engine::Object::Destroy(wall);
        Steps(1);
    }
}

// Props the blast sets loose: a held piece on "Explosion interaction" tagged as debris falls
// free into the level container's debris, and loose bodies are pushed, except a ragdoll that
// died less than 0.1 s ago.
TEST_F(ShotImpacts, TheBlastSetsPropsLooseAndPushesBodies) {
    WallAt(4.1f);
    engine::GameObject* crate = Box("Crate", Vector3(1.5f, 1.0f, 3.0f), Vector3(0.5f, 0.5f, 0.5f));
    crate->SetLayer(GameLayers::ExplosionInteraction);
    crate->SetTag("BrknParts");
    auto* crateBody = crate->AddComponent<engine::Rigidbody>();
    crateBody->SetIsKinematic(true);
    engine::GameObject* fresh = Box("Fresh ragdoll", Vector3(-1.5f, 1.0f, 3.0f), Vector3(0.5f, 0.5f, 0.5f));
    fresh->SetLayer(GameLayers::ExplosionInteraction);
    auto* freshBody = fresh->AddComponent<engine::Rigidbody>();
    freshBody->SetUseGravity(false);
    fresh->AddComponent<SoldierDouble>()->timeOfDeath = engine::Time::time();
    Fire(Shell());
    Steps(1);

    EXPECT_FALSE(crateBody->isKinematic());
    EXPECT_FLOAT_EQ(crateBody->mass(), 30.0f);
    EXPECT_FLOAT_EQ(crateBody->drag(), 0.1f);
    EXPECT_EQ(crate->transform()->parent(), level->partsContainer->transform());
    ASSERT_EQ(LevelContainer::partsList.size(), 1u);
    EXPECT_EQ(LevelContainer::partsList[0].part.Get(), crate);
    Steps(1);
    EXPECT_GT(crateBody->velocity().magnitude(), 0.5f) << "pushed";
    EXPECT_LT(freshBody->velocity().magnitude(), 0.01f) << "a ragdoll younger than 0.1 s is not pushed";
}

// An exploder object is cut once: a second shot finds it marked.
TEST_F(ShotImpacts, AnExploderObjectIsCutOnce) {
    engine::GameObject* statue = Box("Statue", Vector3(0.0f, 1.0f, 4.6f));
    statue->SetTag("Exploder");
    auto* option = statue->AddComponent<engine::ExploderOption>();
    Fire(Shell());
    Steps(1);
    EXPECT_TRUE(option->isHit);
    EXPECT_FALSE(statue->activeSelf()) << "cut into fragments";
    const int fragments = engine::MeshExploder::Current()->activeFragmentCount();
    EXPECT_GT(fragments, 0);
    statue->SetActive(true);
    Fire(Shell());
    Steps(1);
    EXPECT_EQ(engine::MeshExploder::Current()->activeFragmentCount(), fragments);
}

// Walls of one house cut by one blow share the house's cut-face colours and each cut refreshes
// the house's collapse sound and shakes the building rig; a window is set loose but not cut. A
// wall of no house gets the plain cut-face colours.
TEST_F(ShotImpacts, WallsOfAHouseTakeItsCutFaceColours) {
    const auto uvOf = [](const engine::DemolitionRigid* piece) {
        const auto* option = piece->GetComponent<engine::ExploderOption>();
        return option != nullptr ? option->crossSectionUV : engine::Vector4(-1.0f, -1.0f, -1.0f, -1.0f);
    };
    auto* lone = WallPiece("Lone wall", Vector3(0.0f, 1.0f, 4.35f));
    Fire(Shell());
    Steps(1);
    EXPECT_TRUE(uvOf(lone) == engine::Vector4(0.1f, 0.38f, 0.11f, 0.381f));
    EXPECT_FALSE(lone->gameObject()->activeSelf()) << "cut";
    Steps(1);

    engine::GameObject* houseObject = engine::GameObject::Create("House");
    auto* house = houseObject->AddComponent<HouseDouble>();
    auto* left = WallPiece("Wall A", Vector3(-0.6f, 1.0f, 4.35f), houseObject->transform());
    auto* right = WallPiece("Wall B", Vector3(0.6f, 1.0f, 4.35f), houseObject->transform());
    auto* window = WallPiece("Windows 1", Vector3(0.0f, 1.0f, 4.9f), houseObject->transform());
    houseShake->powerIncr = 0.0f;
    Fire(Shell());
    Steps(1);
    EXPECT_TRUE(uvOf(left) == engine::Vector4(0.5f, 0.25f, 0.501f, 0.251f));
    EXPECT_TRUE(uvOf(right) == engine::Vector4(0.5f, 0.25f, 0.501f, 0.251f));
    EXPECT_FALSE(window->IsInactiveOrKinematic()) << "a window is set loose";
    EXPECT_EQ(window->GetComponent<engine::ExploderOption>(), nullptr) << "but not cut";
    EXPECT_EQ(house->falls, 2);
    EXPECT_GT(houseShake->powerIncr, 0.0f);
}

// In the helicopter mode a wall with health left after the hit stays standing; in the tank mode
// the same hit brings it down.
TEST_F(ShotImpacts, HelicopterShotsAskTheWallsHealth) {
    for (const auto& [mode, stands] : {std::pair{Hero::GameTypes::Helicopter, true}, std::pair{Hero::GameTypes::Tank, false}}) {
        hero->gameType = mode;
        auto* wall = WallPiece<WallWithHealth>("Wall", Vector3(0.0f, 1.0f, 4.35f));
        wall->wallHealth = 2000.0f;
        Fire(Shell());
        Steps(1);
        EXPECT_EQ(wall->gameObject()->activeSelf(), stands);
        EXPECT_FLOAT_EQ(wall->wallHealth, stands ? 2000.0f - 840.0f - 420.0f : 2000.0f);
        engine::Object::Destroy(wall->gameObject());
        Steps(1);
    }
}

// Before a cut, an exploder object with a crush material gets a burnt fragment material: the
// crush material's shader and "_CrashTex" over the object's own main texture, one per texture.
TEST_F(ShotImpacts, ACrushMaterialBurnsTheFragmentsLook) {
    auto crush = std::make_unique<engine::Material>("Custom/Crush");
    auto scorchTexture = std::make_unique<engine::Texture2D>("Scorch", 4, 4);
    auto paintTexture = std::make_unique<engine::Texture2D>("Paint", 4, 4);
    engine::Texture2D* scorch = scorchTexture.get();
    engine::Texture2D* paint = paintTexture.get();
    crush->SetTexture("_CrashTex", scorch);
    engine::Resources::Register("Test/Scorch", std::move(scorchTexture));
    engine::Resources::Register("Test/Paint", std::move(paintTexture));
    engine::Resources::Register("Test/Crush", std::move(crush));
    const auto objectWith = [](const std::string& name, engine::Texture* texture) {
        engine::GameObject* object = Box(name, Vector3(0.0f, -50.0f, 0.0f));
        object->AddComponent<engine::MeshRenderer>()->material()->SetMainTexture(texture);
        auto* option = object->AddComponent<engine::ExploderOption>();
        option->CrushMaterial = "Test/Crush";
        return option;
    };
    engine::ExploderOption* first = objectWith("First", paint);
    engine::ExploderOption* second = objectWith("Second", paint);
    engine::ExploderOption* plain = objectWith("Plain", nullptr);
    plain->CrushMaterial.clear();
    HeroBullet::UpdateFragmentCrushMaterial(*first);
    HeroBullet::UpdateFragmentCrushMaterial(*second);
    HeroBullet::UpdateFragmentCrushMaterial(*plain);

    ASSERT_FALSE(first->FragmentMaterial.empty());
    EXPECT_EQ(first->FragmentMaterial, second->FragmentMaterial) << "one material per crush material and texture";
    const auto* burnt = engine::Resources::Load<engine::Material>(first->FragmentMaterial);
    ASSERT_NE(burnt, nullptr);
    EXPECT_EQ(burnt->shader(), "Custom/Crush");
    EXPECT_EQ(burnt->mainTexture(), paint);
    EXPECT_EQ(burnt->GetTexture("_CrashTex"), scorch);
    EXPECT_TRUE(plain->FragmentMaterial.empty()) << "no crush material, nothing changes";
}
