#pragma once
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"
#include "game/core/level/ILevelHud.h"

// The level HUD: the level scene's canvas of fight, lobby, win and defeat layers. It is the
// level scene's singleton, the game core's HUD (ILevelHud), and ends with that scene. It follows
// the game state, the enemy count and the win pause through the game core's events.
//
// Of its layers only the lobby's "TapToStart" object and the enemy counter exist yet; the
// operations of the hero's bars, the scope, the reload and the drone mode do nothing until the
// level screens bring their layers.
class UIManager : public engine::Behaviour, public ILevelHud {
public:
    ENGINE_COMPONENT(UIManager)

    // The level's HUD; null outside a level and once its scene has ended.
    [[nodiscard]] static UIManager* Instance();

    // True while the options window is open: the aiming camera, the vehicle modes and walking
    // soldiers ignore the finger or stand still meanwhile.
    bool isOptionsOn = false;
    // The enemy counter as the HUD shows it: killed "/" started.
    std::string tanksLeftText;
    // "main_window" was reported for this level screen.
    bool isMainWindowsEventSend = false;

    // Follows GameManager::gameState(): the lobby reports the main window once per level screen
    // and shows the scene's "TapToStart" object.
    void UpdateUIForGameState();

    // The game core's HUD
    [[nodiscard]] bool IsOptionsOn() const override { return isOptionsOn; }
    [[nodiscard]] engine::GameObject* ArrowContainer() const override { return nullptr; }
    [[nodiscard]] engine::GameObject* HelperLayer() const override { return nullptr; }
    [[nodiscard]] engine::GameObject* HelicopterAim() const override { return nullptr; }
    [[nodiscard]] engine::GameObject* Cross() const override { return nullptr; }
    // Until the hero counts its kills, the killed are the started enemies that left the registries.
    void UpdateLeftTanksText() override;
    void HideLobby() override;
    void HideForSlowMo() override {}
    void HideAll() override;
    // So far: the cease-fire, state Lose and the tank's explosion; the defeat screen comes with its layer.
    void ShowLose() override;
    void UpdateHealthBar() override {}
    void UpdateLastHpUi() override {}
    void ShowDamageHeroUI(engine::Transform* /*attacker*/) override {}
    void UpdateCharge(int /*current*/, int /*maxValue*/) override {}
    void SetBulletNumberUI(int /*num*/) override {}
    void ShowSpecialScope() override {}
    void HideSpecialScope() override {}
    void MoveToShootPosUI() override {}
    void MoveToCoverUI() override {}
    void SetExitButtonState(bool /*state*/) override {}
    void SetRoloadButtonState(bool /*value*/) override {}
    void StartReload() override {}
    void SetDroneCountState(bool /*value*/) override {}
    void UpdateDroneCountText(int /*count*/) override {}

    // Lifecycle
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::ScopedSubscription gameStateChanged;
    engine::ScopedSubscription enemyCountChanged;
    engine::ScopedSubscription winPauseStarted;
};
