#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/level/GameManager.h"
#include "game/hero/vehicles/HelicopterController.h"
#include "game/hero/shots/HeroBullet.h"
#include "game/hero/HeroTestSupport.h"
#include "game/hero/contracts/IIdleSoldier.h"
#include "game/hero/level/LevelContainer.h"

namespace {

using engine::GameObject;
using engine::Transform;
using State = GameManager::GameState;

constexpr float frame = 1.0f / 60.0f;

// The door gunner standing in the crash model.
class Gunner final : public engine::Behaviour, public IIdleSoldier {
public:
    void KillSoldier() override { ++kills; }
    int kills = 0;
};

GameObject* Child(Transform* parent, const std::string& name) { return GameObject::Create(name, parent); }

GameObject* Box(Transform* parent, const std::string& name) {
    GameObject* part = Child(parent, name);
    part->AddComponent<engine::MeshRenderer>();
    return part;
}

// A crash model as the helicopter reads it: 0/0/0/0 the fuselage with the rotor beside it at
// child 7, 0/0/1 the windows, and the standing gunner.
GameObject* CrashModel(Transform* parent) {
    GameObject* model = Child(parent, "Crash Model");
    Transform* pivot = Child(Child(Child(model->transform(), "Frame")->transform(), "Hull")->transform(), "Pivot")->transform();
    Box(pivot, "Fuselage");
    for (int i = 1; i < 7; ++i) Box(pivot, "Part " + std::to_string(i));
    Box(pivot, "Rotor");
    Box(pivot->parent(), "Windows");
    Child(model->transform(), "Gunner")->AddComponent<Gunner>();
    model->SetActive(false);
    return model;
}

class HelicopterMode : public herotest::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        AddHero(Hero::GameTypes::Helicopter);
        GameObject* level = GameObject::Create("Level Container");
        level->AddComponent<LevelContainer>()->partsContainer = Child(level->transform(), "Parts");

        GameObject* root = GameObject::Create("Helicopter");
        root->SetActive(false);
        helicopter = root->AddComponent<HelicopterController>();
        Transform* body = Child(root->transform(), "Body")->transform();
        holder = Child(body, "Models")->transform();
        Box(holder, "Intact");
        firstWreck = CrashModel(holder);
        Transform* seat = Child(Child(body, "Camera Rig")->transform(), "Seat")->transform();
        camera = Child(seat, "Main Camera")->AddComponent<engine::Camera>();
        Child(body, "Gun Mount");
        Transform* view = Child(Child(body, "Crash View")->transform(), "View")->transform();
        chase = Child(view, "Chase Rig")->transform();
        Child(view, "Spare 1");
        Child(view, "Spare 2");
        Child(view, "Travel Point")->transform()->SetLocalPosition({0.0f, 3.0f, -6.0f});

        auto detached = GameObject::CreateDetached("Fresh Crash Model");
        GameObject::Create("Frame", detached->transform());
        fresh = engine::Template::FromObject(*detached);
        helicopter->partsHelicopter.helicopterPrefab = fresh.get();
        helicopter->helicopterOperatorTh = seat;
        root->SetActive(true);
        Frame();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    void Lose() {
        GameManager::SetGameState(State::Lose);
        helicopter->DestroyHeroHelicopter();
    }

    HelicopterController* helicopter = nullptr;
    Transform* holder = nullptr;
    GameObject* firstWreck = nullptr;
    engine::Camera* camera = nullptr;
    Transform* chase = nullptr;
    std::unique_ptr<engine::Template> fresh;
};

// The crash shows the crash model and moves the camera onto the chase rig at once; the first
// explosion (the gunner killed, the fall begins) comes 0.1 s after the defeat; the impact breaks
// the wreck into the level's debris.
TEST_F(HelicopterMode, TheFirstCrashExplosionComesATenthOfASecondAfterTheDefeat) {
    Lose();
    const float lostAt = engine::Time::time();
    const auto* gunner = firstWreck->GetComponentInChildren<Gunner>(true);
    const float startHeight = firstWreck->transform()->position().y;
    float blastAt = -1.0f;
    for (int i = 0; i < 30 && blastAt < 0.0f; ++i) {
        Frame();
        EXPECT_TRUE(firstWreck->activeSelf());
        EXPECT_FALSE(holder->GetChild(0)->gameObject()->activeSelf()) << "the intact model is hidden";
        EXPECT_EQ(camera->transform()->parent(), chase);
        if (gunner->kills > 0) blastAt = engine::Time::time();
        else EXPECT_EQ(firstWreck->transform()->position().y, startHeight) << "no fall before the blast";
    }
    ASSERT_GT(blastAt, 0.0f) << "no explosion in half a second";
    EXPECT_GE(blastAt - lostAt, HelicopterController::firstBlastSeconds - 1e-4f);
    EXPECT_LE(blastAt - lostAt, HelicopterController::firstBlastSeconds + frame + 1e-4f);
    Frames(10);
    EXPECT_EQ(gunner->kills, 1) << "once";
    EXPECT_LT(firstWreck->transform()->position().y, startHeight) << "it falls after the blast";

    const std::size_t debrisBefore = LevelContainer::partsList.size();
    helicopter->HeroExplosionHelicopter();
    Frame();
    EXPECT_GE(LevelContainer::partsList.size(), debrisBefore + 9) << "every part of the wreck is debris";
    EXPECT_EQ(LevelContainer::Instance()->PartsContainer()->transform()->childCount() > 0, true);
}

// The continue puts the intact helicopter back with the camera on its seat and a fresh hidden
// crash model in the holder, which the next crash shows.
TEST_F(HelicopterMode, TheContinueSwapsInAFreshCrashModelForTheNextCrash) {
    Lose();
    Frames(12);
    const engine::Ref<GameObject> wreck(firstWreck);
    helicopter->RestartHelicopter();
    Frame();
    EXPECT_FALSE(wreck) << "the old crash model is gone";
    ASSERT_EQ(holder->childCount(), 2);
    EXPECT_TRUE(holder->GetChild(0)->gameObject()->activeSelf());
    GameObject* next = holder->GetChild(1)->gameObject();
    EXPECT_EQ(next->name().rfind("Fresh Crash Model", 0), 0u) << next->name();
    EXPECT_FALSE(next->activeSelf());
    EXPECT_EQ(camera->transform()->parent(), helicopter->helicopterOperatorTh.Get());
    EXPECT_EQ(camera->transform()->localPosition(), engine::Vector3::zero);
    EXPECT_EQ(helicopter->fallStage, 0);
    EXPECT_FLOAT_EQ(hero->Health(), hero->HeroTankMaxHealth()) << "the helicopter is whole again";

    GameManager::SetGameState(State::InGame);
    Frames(5);
    Lose();
    Frame();
    EXPECT_EQ(helicopter->CrashModel()->gameObject(), next);
    EXPECT_TRUE(next->activeSelf()) << "the next crash shows the fresh model";
}

// One volley of the record's bullets per call in the fight, none outside it; the barrel spins up.
TEST_F(HelicopterMode, TheDoorGunFiresItsVolleyOnlyInTheFight) {
    ASSERT_TRUE(helicopter->weaponTemplate.has_value()) << "the catalogue has the helicopter's gun";
    WeaponTemplates::Weapon weapon = *helicopter->weaponTemplate;
    weapon.bulletsNumber = 3;
    auto shots = [] { return LevelContainer::Instance()->transform()->gameObject()->GetComponentsInChildren<HeroBullet>(true).size(); };
    helicopter->HeroShootTypes({0.0f, 0.0f, 1.0f}, weapon, nullptr);
    EXPECT_EQ(shots(), 0u) << "the lobby";
    GameManager::SetGameState(State::InGame);
    helicopter->HeroShootTypes({0.0f, 0.0f, 1.0f}, weapon, nullptr);
    EXPECT_EQ(shots(), 3u);
    EXPECT_FLOAT_EQ(helicopter->gunRotSpeed, HelicopterController::gunSpinShot);
}

} // namespace

namespace {

// Only the first tap starts the level: later taps show the crosshair and refresh the bar but
// neither count, report nor save a level start, nor restart the level clock.
TEST_F(HelicopterMode, OnlyTheFirstTapStartsTheLevel) {
    GameManager* manager = GameObject::Create("Core")->AddComponent<GameManager>();
    Frame();
    const int before = profile->level_count;
    helicopter->AimPressed();
    const float startedAt = manager->gameStartTime;
    EXPECT_EQ(profile->level_count, before + 1);
    Frames(30);
    helicopter->AimPressed();
    EXPECT_EQ(profile->level_count, before + 1);
    EXPECT_EQ(manager->gameStartTime, startedAt);
    EXPECT_EQ(hud->Count("UpdateHealthBar"), 2);
}

} // namespace
