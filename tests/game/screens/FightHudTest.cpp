#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LevelFlowTestSupport.h"
#include "game/hero/camera/CameraController.h"
#include "game/hero/vehicles/Hero.h"
#include "game/screens/UIManager.h"

using levelflowtest::LevelFlowTest;
using State = GameManager::GameState;
using States = CameraController::CameraStates;

namespace {

// The tank's fight HUD with each of its pieces as a plain object, a tank-mode hero with a 1 s
// reload and the aiming camera the HUD reports back to.
class FightHud : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        engine::GameObject* level = engine::GameObject::Create("Level");
        level->SetActive(false);
        hero = level->AddComponent<Hero>();
        rig = engine::GameObject::Create("Camera Rig", level->transform())->AddComponent<CameraController>();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas", level->transform());
        hud = canvas->AddComponent<UIManager>();
        hud->helperLayer = Layer("Hint", canvas);
        hud->optionsButton = Layer("Options", canvas);
        hud->reloadButton = Layer("Reload", canvas);
        hud->cross = Layer("Cross", canvas);
        engine::GameObject* scope = Layer("Scope", canvas);
        scopeGroup = scope->AddComponent<engine::CanvasGroup>();
        scopeGroup->alpha = 0.0f;
        scope->SetActive(false);
        hud->scopeLayer = scope;
        exitButton = Layer("Exit", scope)->AddComponent<engine::Button>();
        hud->exitButton = exitButton;
        engine::GameObject* bar = Layer("Reload Bar", canvas);
        Layer("Back", bar);
        fill = Layer("Fill", bar)->AddComponent<engine::Image>();
        bar->SetActive(false);
        hud->reloadBar = bar;
        strip = Layer("Bullets", canvas)->AddComponent<engine::RectTransform>();
        hud->bulletsRect = strip;
        level->SetActive(true);
        Frame();
        hero->heroTankReload = 1.0f;
        hero->bulletsMax = 5;
        AddEnemy(GameManager::tanks());
        GameManager::SetGameState(State::InGame);
    }

    static engine::GameObject* Layer(const std::string& name, engine::GameObject* parent) {
        return engine::GameObject::Create(name, parent->transform());
    }

    [[nodiscard]] bool Shown(const engine::Ref<engine::GameObject>& layer) const { return layer->activeSelf(); }

    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) Frame();
    }

    Hero* hero = nullptr;
    CameraController* rig = nullptr;
    UIManager* hud = nullptr;
    engine::CanvasGroup* scopeGroup = nullptr;
    engine::Button* exitButton = nullptr;
    engine::Image* fill = nullptr;
    engine::RectTransform* strip = nullptr;
};

} // namespace

// Into the scope: the fight buttons, hint and crosshair go and the scope fades in over 0.3 s.
// Out of it: the crosshair is back at once, and once the scope has faded the camera is ready
// again and the buttons and hint return.
TEST_F(FightHud, TheScopeFadesInAndOutAndTheCameraIsReadyAfterIt) {
    hud->MoveToShootPosUI();
    for (const auto* layer : {&hud->helperLayer, &hud->optionsButton, &hud->reloadButton, &hud->cross}) EXPECT_FALSE(Shown(*layer));
    EXPECT_TRUE(Shown(hud->scopeLayer));
    EXPECT_TRUE(exitButton->interactable);
    Seconds(0.15f);
    EXPECT_GT(scopeGroup->alpha, 0.2f);
    EXPECT_LT(scopeGroup->alpha, 0.8f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(scopeGroup->alpha, 1.0f);

    rig->SetCameraState(States::runningToCover);
    hud->MoveToCoverUI();
    EXPECT_TRUE(Shown(hud->cross));
    Seconds(0.15f);
    EXPECT_EQ(rig->CameraState(), States::runningToCover);
    EXPECT_TRUE(Shown(hud->scopeLayer));
    Seconds(0.2f);
    EXPECT_FALSE(Shown(hud->scopeLayer));
    EXPECT_EQ(rig->CameraState(), States::idle);
    for (const auto* layer : {&hud->helperLayer, &hud->optionsButton, &hud->reloadButton}) EXPECT_TRUE(Shown(*layer));
}

// Leaving the scope during a reload keeps the hint away; with no enemy left the fight buttons stay away too.
TEST_F(FightHud, AfterTheScopeTheHintWaitsForTheReloadAndTheButtonsForTheFight) {
    hud->MoveToShootPosUI();
    rig->SetIsReloading(true);
    hud->MoveToCoverUI();
    Seconds(0.4f);
    EXPECT_TRUE(Shown(hud->reloadButton));
    EXPECT_FALSE(Shown(hud->helperLayer));

    hud->MoveToShootPosUI();
    GameManager::ClearRegistries();
    hud->MoveToCoverUI();
    Seconds(0.4f);
    EXPECT_EQ(rig->CameraState(), States::idle);
    EXPECT_FALSE(Shown(hud->reloadButton));
    EXPECT_FALSE(Shown(hud->optionsButton));
}

// The reload bar fills over the hero's reload time and then ends the camera's reload, which
// refills the magazine; it goes at once, without ending the reload, when no enemy is left.
TEST_F(FightHud, TheReloadBarFillsAndEndsTheReload) {
    hero->bullets = 0;
    rig->SetIsReloading(true);
    rig->SetCameraState(States::reloading);
    hud->StartReload();
    Frame();
    EXPECT_TRUE(Shown(hud->reloadBar));
    Seconds(0.5f);
    EXPECT_NEAR(fill->fillAmount, 0.5f, 0.03f);
    EXPECT_TRUE(rig->IsReloading());
    Seconds(0.55f);
    EXPECT_FALSE(Shown(hud->reloadBar));
    EXPECT_FALSE(rig->IsReloading());
    EXPECT_EQ(rig->CameraState(), States::idle);
    EXPECT_EQ(hero->bullets, 5);

    hero->bullets = 0;
    rig->SetIsReloading(true);
    hud->StartReload();
    Seconds(0.3f);
    GameManager::ClearRegistries();
    Frame();
    EXPECT_FALSE(Shown(hud->reloadBar));
    Seconds(1.0f);
    EXPECT_TRUE(rig->IsReloading());
    EXPECT_EQ(hero->bullets, 0);
}

// The kill camera's slow motion hides the aiming controls; the bullets strip is 60 units a bullet.
TEST_F(FightHud, SlowMotionHidesTheAimingControlsAndTheStripCountsBullets) {
    hud->HideForSlowMo();
    for (const auto* layer : {&hud->helperLayer, &hud->optionsButton, &hud->scopeLayer, &hud->reloadButton, &hud->cross})
        EXPECT_FALSE(Shown(*layer));
    hud->SetBulletNumberUI(4);
    EXPECT_FLOAT_EQ(strip->sizeDelta().x, 240.0f);
    hud->SetBulletNumberUI(0);
    EXPECT_FLOAT_EQ(strip->sizeDelta().x, 0.0f);
    hud->SetExitButtonState(false);
    EXPECT_FALSE(exitButton->enabled());
}

// The defeat leaves the camera ready for a continue once the defeat screen is up, 2 s on.
TEST_F(FightHud, TheDefeatReadiesTheCameraForAContinue) {
    rig->SetCameraState(States::shoot);
    rig->SetIsReloading(true);
    hud->ShowLose();
    Seconds(1.9f);
    EXPECT_EQ(rig->CameraState(), States::shoot);
    Seconds(0.2f);
    EXPECT_EQ(rig->CameraState(), States::idle);
    EXPECT_FALSE(rig->IsReloading());
}
