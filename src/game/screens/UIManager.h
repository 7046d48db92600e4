#pragma once
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/ComponentFields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/ILevelHud.h"

// The level HUD: the level scene's canvas of fight, lobby, win and defeat layers. It is the
// level scene's singleton, the game core's HUD (ILevelHud), and ends with that scene. It follows
// the game state, the enemy count and the win pause through the game core's events.
//
// Of its layers the lobby's "TapToStart" object, the enemy counter and the tank's fight pieces
// exist yet: the hint layer, the crosshair, the scope layer with its exit button, the reload
// button and bar and the bullets strip. The operations of the hero's health and charge bars and
// of the drone mode do nothing until the level screens bring their layers. Every layer is
// optional: a HUD without one leaves it out.
class UIManager : public engine::Behaviour, public ILevelHud {
public:
    static constexpr float scopeFadeSeconds = 0.3f;
    static constexpr float loseScreenSeconds = 2.0f; // from the hero's destruction to the defeat screen
    static constexpr float bulletWidth = 60.0f; // units of the bullets strip per bullet left

    // Scene data
    engine::Ref<engine::GameObject> helperLayer;   // the aiming hint of the tank mode
    engine::Ref<engine::GameObject> optionsButton;
    engine::Ref<engine::GameObject> reloadButton;
    engine::Ref<engine::GameObject> reloadBar;     // its child 1 holds the fill image
    engine::Ref<engine::GameObject> scopeLayer;    // the scope view; faded through its canvas group
    engine::Ref<engine::Button> exitButton;        // the scope's way back into cover
    engine::Ref<engine::RectTransform> bulletsRect; // the bullets strip
    engine::Ref<engine::GameObject> cross;         // the crosshair
    ENGINE_COMPONENT(UIManager, helperLayer, optionsButton, reloadButton, reloadBar, scopeLayer, exitButton, bulletsRect, cross)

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
    [[nodiscard]] engine::GameObject* HelperLayer() const override { return helperLayer.Get(); }
    [[nodiscard]] engine::GameObject* HelicopterAim() const override { return nullptr; }
    [[nodiscard]] engine::GameObject* Cross() const override { return nullptr; }
    // Until the hero counts its kills, the killed are the started enemies that left the registries.
    void UpdateLeftTanksText() override;
    void HideLobby() override;
    void HideForSlowMo() override;
    void HideAll() override;
    // So far: the cease-fire, state Lose, the tank's explosion and, 2 s on, the aiming camera made
    // ready for a continue; the defeat screen comes with its layer.
    void ShowLose() override;
    void UpdateHealthBar() override {}
    void UpdateLastHpUi() override {}
    void ShowDamageHeroUI(engine::Transform* /*attacker*/) override {}
    void UpdateCharge(int /*current*/, int /*maxValue*/) override {}
    void SetBulletNumberUI(int num) override;
    void ShowSpecialScope() override {}
    void HideSpecialScope() override {}
    void MoveToShootPosUI() override;
    // The scope fades out; once it is gone the camera is ready again and, while the fight goes
    // on, the fight buttons (and, unless reloading, the hint) come back.
    void MoveToCoverUI() override;
    void SetExitButtonState(bool state) override;
    void SetRoloadButtonState(bool value) override;
    // The reload bar fills over the hero's reload time and then ends the camera's reload; it
    // goes as soon as no enemy is left.
    void StartReload() override;

    // The scope's exit button: back into cover.
    void ExitButtonSkope();
    void SetDroneCountState(bool /*value*/) override {}
    void UpdateDroneCountText(int /*count*/) override {}

    // Lifecycle
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The fight's buttons and layers that follow the game state.
    void ShowFightLayers(GameManager::GameState state);
    void ScopeFadedOut();
    engine::Routine FillReloadBar(float seconds);

    engine::Tween scopeSequence; // the running fade of the scope layer
    engine::RoutineHandle reloadFill;
    engine::ScopedSubscription gameStateChanged;
    engine::ScopedSubscription enemyCountChanged;
    engine::ScopedSubscription winPauseStarted;
};
