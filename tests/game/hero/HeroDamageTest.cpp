#include <gtest/gtest.h>

#include "game/hero/HeroTestSupport.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/remoteconfig/ABConfig.h"
#include "game/hero/vehicles/HelicopterController.h"
#include "game/hero/vehicles/HeroHitCollider.h"
#include "game/hero/contracts/IIdleSoldier.h"
#include "game/hero/vehicles/PlaneController.h"

using herotest::HeroTest;
using State = GameManager::GameState;

namespace {

class HeroDamage : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        rig = engine::GameObject::Create("Rig")->AddComponent<CameraController>();
    }

    // The level's fight is on, as after the first aim.
    static void Fight() { GameManager::SetGameState(State::InGame); }

    CameraController* rig = nullptr;
};

} // namespace

// Damage is taken as it is, a computed damage of 1 too; the standard enemy hit has its own entry.
TEST_F(HeroDamage, DamageIsTakenAsItIsAndTheStandardHitHasItsOwnEntry) {
    AddHero();
    Fight();
    const float full = hero->Health();
    hero->SetDamage(1.0f, nullptr);
    EXPECT_EQ(hero->Health(), full - 1.0f) << "a rifle bullet of 1 takes 1, not a tank shell's damage";
    hero->SetDamage(1.5f, nullptr);
    EXPECT_EQ(hero->Health(), full - 2.5f);
    hero->SetStandardDamage(nullptr);
    EXPECT_EQ(hero->Health(), full - 72.5f) << "the remote enemy tank damage";
    EXPECT_EQ(hud->Count("UpdateHealthBar"), 3);
    EXPECT_EQ(hud->Count("ShowDamageHeroUI"), 3);
    EXPECT_EQ(hud->Count("ShowLose"), 0);

    GameManager::SetGameState(State::Win);
    hero->SetStandardDamage(nullptr);
    EXPECT_EQ(hero->Health(), full - 72.5f) << "the standard hit keeps the rules of every hit";
}

// The fatal hit leaves health at exactly 0 and starts the loss once; the loss ends the fight, so
// later hits change nothing.
TEST_F(HeroDamage, AFatalHitStartsTheLossOnce) {
    AddHero();
    Fight();
    hero->health = 10.0f;
    rig->isInCover = false;
    hero->MoveToShootPos();
    hero->SetDamage(25.0f, nullptr);
    EXPECT_EQ(hero->Health(), 0.0f);
    EXPECT_EQ(hud->Count("ShowLose"), 1);
    EXPECT_EQ(hud->Count("UpdateLastHpUi"), 1);
    EXPECT_TRUE(rig->isInCover) << "the camera takes the tank back into cover";
    EXPECT_TRUE(hero->isInCover);
    EXPECT_LT(engine::Quaternion::Angle(hero->hatch->transform()->localRotation(), engine::Quaternion::Euler({-8, 0, 0})), 0.01f)
        << "a badly hit tank's hatch hangs open a crack";

    GameManager::SetGameState(State::Lose); // what the HUD's loss does
    hero->SetDamage(25.0f, nullptr);
    hero->SetDamage(1.0f, nullptr);
    EXPECT_EQ(hero->Health(), 0.0f);
    EXPECT_EQ(hud->Count("ShowLose"), 1);
}

// Damage outside the fight (before the first aim, during the win, after the loss) and any damage
// to the drone change nothing.
TEST_F(HeroDamage, HitsOutsideTheFightOrOnTheDroneAreIgnored) {
    AddHero();
    const float full = hero->Health();
    for (const State state : {State::Lobby, State::SlowMo, State::PreWin, State::Win, State::Lose, State::Merge}) {
        GameManager::SetGameState(state);
        hero->SetDamage(100.0f, nullptr);
    }
    EXPECT_EQ(hero->Health(), full);
    Fight();
    hero->SetGameType(Hero::GameTypes::FPVDrone);
    hero->SetDamage(100.0f, nullptr);
    EXPECT_EQ(hero->Health(), full);
    EXPECT_EQ(hud->Count("UpdateHealthBar"), 0);
}

// The flying heroes hear of every hit, the fatal one too: their hit box rests for a moment.
TEST_F(HeroDamage, TheHelicopterAndThePlaneHearOfEveryHit) {
    auto* helicopter = engine::GameObject::Create("Helicopter")->AddComponent<HelicopterController>();
    helicopter->partsHelicopter.hitBox = helicopter->gameObject()->AddComponent<engine::BoxCollider>();
    AddHero(Hero::GameTypes::Helicopter);
    Fight();
    hero->SetDamage(1.0f, nullptr);
    EXPECT_FALSE(helicopter->partsHelicopter.hitBox->enabled());
    EXPECT_GE(helicopter->mainTimeOut, engine::Time::time() + 0.15f);
    EXPECT_LE(helicopter->mainTimeOut, engine::Time::time() + 0.3f);
    helicopter->partsHelicopter.hitBox->SetEnabled(true);
    hero->SetDamage(5000.0f, nullptr);
    EXPECT_FALSE(helicopter->partsHelicopter.hitBox->enabled()) << "the fatal hit as well";
    EXPECT_EQ(hud->Count("ShowLose"), 1);
    EXPECT_EQ(hud->Count("UpdateLastHpUi"), 0) << "the low-health warning is the tank's";

    auto* plane = engine::GameObject::Create("Plane")->AddComponent<PlaneController>();
    plane->partsHelicopter.hitBox = plane->gameObject()->AddComponent<engine::BoxCollider>();
    hero->SetGameType(Hero::GameTypes::Plane);
    hero->health = 100.0f;
    hero->SetDamage(1.0f, nullptr);
    EXPECT_FALSE(plane->partsHelicopter.hitBox->enabled());
}

// A charge count of 3: three ordinary pulls, the fourth fires the special weapon, and the count
// starts again from 0 after it.
TEST_F(HeroDamage, TheSpecialShotChargesOverThreePulls) {
    profile->currentTank->id = 4;
    AddHero();
    hud->calls.clear();
    std::vector<bool> special;
    for (int pull = 0; pull < 8; ++pull) {
        special.push_back(hero->CheckSpecialShoot());
        hero->MinusBullet();
        if (hero->IsAmmoEmpty()) hero->Reload();
    }
    EXPECT_EQ(special, (std::vector<bool>{false, false, false, true, false, false, false, true}));
    EXPECT_EQ(hud->Count("ShowSpecialScope"), 2);
    EXPECT_EQ(hud->Count("HideSpecialScope"), 2);
    EXPECT_EQ(hud->Count("UpdateCharge(0,3)"), 2) << "after each special shot the count starts again";
    EXPECT_EQ(hud->Count("UpdateCharge(3,3)"), 2);
}

// The first tank has no special shot: its charge never grows. A start that already fills the
// count makes its first pull the special shot, and the charge then stays at -1.
TEST_F(HeroDamage, TheFirstTankNeverCharges) {
    AddHero();
    ASSERT_EQ(hero->CurrentTank().id, 0);
    hero->MinusBullet();
    EXPECT_EQ(hero->accumulatedCharge, 0);
    EXPECT_FALSE(hero->CheckSpecialShoot());

    hero->accumulatedCharge = 3;
    EXPECT_TRUE(hero->CheckSpecialShoot());
    hero->MinusBullet();
    hero->MinusBullet();
    EXPECT_EQ(hero->accumulatedCharge, -1);
    EXPECT_FALSE(hero->CheckSpecialShoot());
    EXPECT_EQ(hud->Count("UpdateCharge(-1,3)"), 0) << "the charge bar is not told";
}

// The remote values build the tank: health, charge count and start as the remote configuration
// gives them, kept in range.
TEST_F(HeroDamage, RemoteValuesSetTheStatsAndTheCharge) {
    auto* remote = GameServices::Install(std::make_unique<ManualRemoteConfigService>());
    auto* config = engine::GameObject::Create("Remote")->AddComponent<ABConfig>();
    remote->CompleteSetDefaults();
    remote->CompleteFetch(RemoteFetchStatus::Failure);
    clock->Set(2.0);
    Frame();
    Frame();
    ASSERT_TRUE(config->LoadingResult().has_value());
    remote->SetActiveValue("tank_health", "50");
    remote->SetActiveValue("weapon_charge_count", "7");
    remote->SetActiveValue("weapon_charge_start", "9");
    profile->currentTank->id = 3;
    AddHero();
    EXPECT_EQ(hero->HeroTankMaxHealth(), 62.0f) << "50 with one health perk at 25 %: 62.5, halves to even";
    EXPECT_EQ(hero->CurrentTank().weaponCharge, 4);
    EXPECT_EQ(tanks->templates[3].weaponCharge, 4);
    EXPECT_EQ(hero->accumulatedCharge, 4);
    EXPECT_TRUE(hero->CheckSpecialShoot()) << "the first pull of the level is already the special shot";
}

// The tank's pose follows the aiming camera; the light smoke shows only on a badly hit tank in cover.
TEST_F(HeroDamage, CoverAndShootPosesAndTheDamageSmoke) {
    AddHero();
    EXPECT_TRUE(hero->isInCover);
    hero->MoveToShootPos();
    EXPECT_FALSE(hero->isInCover);
    hero->MoveToCover();
    EXPECT_TRUE(hero->isInCover);
    EXPECT_FALSE(hero->smokeSmall->activeSelf()) << "a whole tank does not smoke";

    hero->health = hero->HeroTankMaxHealth() * 0.2f;
    hero->MoveToShootPos();
    hero->MoveToCover();
    EXPECT_TRUE(hero->smokeSmall->activeSelf());
    hero->MoveToShootPos();
    EXPECT_FALSE(hero->smokeSmall->activeSelf()) << "out of cover the smoke is hidden";

    hero->CloseHatch();
    EXPECT_FALSE(hero->tankman_container->activeSelf());
    hero->DestroyHeroTank();
    EXPECT_TRUE(hero->smokeBig->activeSelf());
    EXPECT_FALSE(hero->smokeSmall->activeSelf());
    Frame();
    EXPECT_NE(engine::GameObject::Find("Boom_effect(Clone)"), nullptr);
}

namespace {

// A standing soldier figure, as the ground enemies make it.
class StandingSoldier final : public engine::Behaviour, public IIdleSoldier {};

} // namespace

// The crash model's trigger passes through standing soldiers and ends the fall at the first other
// contact, once: it takes its own body and box away.
TEST_F(HeroDamage, TheCrashTriggerEndsTheFallOnceAndPassesStandingSoldiers) {
    auto* helicopter = engine::GameObject::Create("Helicopter")->AddComponent<HelicopterController>();
    engine::GameObject* crash = engine::GameObject::Create("Crash model");
    crash->AddComponent<engine::Rigidbody>();
    crash->AddComponent<engine::BoxCollider>();
    auto* trigger = crash->AddComponent<HeroHitCollider>();
    engine::GameObject* soldier = engine::GameObject::Create("Soldier");
    soldier->AddComponent<StandingSoldier>();
    auto* figure = engine::GameObject::Create("Figure", soldier->transform())->AddComponent<engine::BoxCollider>();
    auto* ground = engine::GameObject::Create("Ground")->AddComponent<engine::BoxCollider>();

    trigger->OnTriggerEnter(figure);
    EXPECT_EQ(helicopter->fallStage, 0);
    EXPECT_NE(crash->GetComponent<engine::BoxCollider>(), nullptr);
    trigger->OnTriggerEnter(ground);
    EXPECT_EQ(helicopter->fallStage, 1);
    helicopter->fallStage = 0;
    trigger->OnTriggerEnter(ground);
    EXPECT_EQ(helicopter->fallStage, 0) << "a second contact of the same step is not reported";
    Frame();
    EXPECT_EQ(crash->GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_EQ(crash->GetComponent<engine::Rigidbody>(), nullptr);
}
