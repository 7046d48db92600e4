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
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/ILevelHud.h"
#include "game/screens/MoneySpawn.h"

namespace engine {
class Animation;
}

// The canvas manager of a campaign level scene: it switches the level's layers (lobby, fight
// HUD, defeat and reward screens, options, pause, rate-us, no-internet) by the game state, starts
// the level's interface, keeps the coin and oil counters, pauses the game for its pop-ups, keeps
// the sound and vibration switches, runs the rate-us window and opens the consent windows and
// links. It is the level scene's singleton and the game core's HUD (ILevelHud): the hero, the
// camera and the enemies draw the fight HUD through it. It follows the game state, the enemy
// count and the win pause through the game core's events.
//
// Every layer is scene data and optional: a HUD without one leaves it out. The scene binds the
// controls to the operations registered under their own names (ShowOptions, ClickStar1 …).
class UIManager : public engine::Behaviour, public ILevelHud {
public:
    static constexpr float scopeFadeSeconds = 0.3f;
    static constexpr float specialScopeFadeSeconds = 0.4f;
    static constexpr float loseScreenSeconds = 2.0f; // from the hero's destruction to the defeat screen
    static constexpr float bulletWidth = 60.0f;      // units of the bullets strip per bullet left
    static constexpr float droneWidth = 44.0f;       // units of the drones strip per drone left
    static constexpr float lastHpShare = 0.25f;      // the warning shows at or below this share of health
    static constexpr const char* lastHpClip = "health";
    static constexpr const char* needShowCmpButtonKey = "NeedShowCMPButton";

    // Scene data: the layers and controls, in the order the level canvas lists them
    engine::Ref<engine::GameObject> lose;      // defeat screen of the tank, helicopter and plane
    engine::Ref<engine::GameObject> loseDrone; // defeat screen of the drone
    engine::Ref<engine::GameObject> winStandart;
    engine::Ref<engine::GameObject> winBonus;
    engine::Ref<engine::GameObject> shop;
    engine::Ref<engine::GameObject> lobby;
    engine::Ref<engine::GameObject> reloadBar; // its child 1 holds the fill image
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Text> oilBarrelsText;  // its parent is the oil bar
    engine::Ref<engine::Text> tanksLeftText;   // the enemies counter
    engine::Ref<engine::GameObject> loseButton;
    engine::Ref<engine::GameObject> moneyBar;
    engine::Ref<engine::GameObject> helperLayer;   // the aiming hint of the tank mode
    engine::Ref<engine::GameObject> shootHeader;   // children 0 and 1 switch separately
    engine::Ref<engine::GameObject> optionsButton;
    engine::Ref<engine::GameObject> reloadButton;  // the fight's pause button
    engine::Ref<engine::GameObject> scopeLayer;    // holds "Hit_bars" with the corners "1" … "4"
    engine::Ref<engine::GameObject> shopButton;
    engine::Ref<engine::GameObject> optionsLayer;
    engine::Ref<engine::GameObject> reloadLayer;   // the pause pop-up
    engine::Ref<engine::GameObject> arrowContainer;
    engine::Ref<engine::GameObject> attention;     // the dot: skins not yet opened
    engine::Ref<engine::GameObject> rateUs;        // "Window" / "Star_buttons" / "Star_1" … "Star_5"
    engine::Ref<engine::GameObject> lastHP;        // the low-health warning; child 0 plays "health"
    engine::Ref<engine::GameObject> cross;         // the crosshair
    engine::Ref<engine::Button> exitButton;        // the scope's way back into cover
    engine::Ref<engine::Image> fillHealthBar;
    engine::Ref<engine::RectTransform> bulletsRect;
    engine::Ref<engine::RectTransform> dronesRect;
    engine::Ref<engine::GameObject> specialScope;      // faded through its canvas group
    engine::Ref<engine::GameObject> specialScopeBar;   // one child image per charge cell
    engine::Ref<engine::GameObject> specialScopeBlink; // one child per charge
    engine::Ref<engine::GameObject> noInternet;
    engine::Ref<engine::GameObject> mergeLayer;
    engine::Ref<engine::GameObject> winDecalLayer;
    engine::Ref<engine::GameObject> droneCountLayer;
    engine::Ref<engine::GameObject> winHero;
    engine::Ref<engine::GameObject> helicopterAim; // the aim marker of the helicopter and plane
    engine::Ref<MoneySpawn> moneySpawn;
    ENGINE_COMPONENT(UIManager, lose, loseDrone, winStandart, winBonus, shop, lobby, reloadBar, moneyText, oilBarrelsText,
                     tanksLeftText, loseButton, moneyBar, helperLayer, shootHeader, optionsButton, reloadButton, scopeLayer,
                     shopButton, optionsLayer, reloadLayer, arrowContainer, attention, rateUs, lastHP, cross, exitButton,
                     fillHealthBar, bulletsRect, dronesRect, specialScope, specialScopeBar, specialScopeBlink, noInternet,
                     mergeLayer, winDecalLayer, droneCountLayer, winHero, helicopterAim, moneySpawn)

    // The level's HUD; null outside a level and once its scene has ended.
    [[nodiscard]] static UIManager* Instance();

    // Run-time state
    bool isOptionsOn = false;          // a pop-up is open: world input is blocked
    bool isMergeOpen = false;
    bool shopWasOpen = false;          // the in-level shop was opened in this scene; hides the dot
    bool isMainWindowsEventSend = false; // "main_window" was reported for this level screen
    bool openByUserRate = false;       // the rate-us window was opened by the player
    engine::Ref<engine::GameObject> leftTop, rightTop, leftDown, rightDown; // the damage corners

    // Properties
    [[nodiscard]] engine::GameObject* OptionsButton() const { return optionsButton.Get(); }
    [[nodiscard]] engine::GameObject* ShootHeader() const { return shootHeader.Get(); }
    [[nodiscard]] engine::GameObject* ReloadButton() const { return reloadButton.Get(); }
    [[nodiscard]] MoneySpawn* GetMoneySpawn() const { return moneySpawn.Get(); }
    void SetIsOptionsOn(bool value) { isOptionsOn = value; }
    void SetArrowContainer(engine::GameObject* value) { arrowContainer = value; }
    void SetCross(engine::GameObject* value) { cross = value; }

    // Layers by game state
    // Switches the layers for GameManager::gameState(); SlowMo, PreWin, Merge and GetMergeNewTank
    // change nothing. In the lobby it reports the main window once per level screen.
    void UpdateUIForGameState();
    // The attention dot: on while the shop was not opened here and a skin is not yet opened
    // (any decal, any pattern but pattern 0).
    void UpdateAttention();
    void UpdateCoinsText();
    // Shows or hides the coin bar; hiding also hides the oil bar. Nothing without a coin bar.
    void SetActiveMoneyBar(bool value);
    // The reward screens a won level may open.
    enum class WinScreen { Standart, Bonus, Hero, DecalLayer };
    // The screen for a global level: three fixed tables up to level 27, a cycle of ten from 28 on.
    [[nodiscard]] static WinScreen ChooseWinScreen(int globalLevel);
    // Shows the reward screen of the profile's global level.
    void ShowWin();
    void GoToNextLevel();

    // Pop-ups and pauses
    void ShowOptions();
    void ShowReload();
    void CloseOptionsNPause();
    void RestartLevelButton();
    void PauseGame();
    void ResumeGame();
    void Restart();
    // The drone defeat window's continue: a fresh supply of drones, and the fight goes on.
    void ContinueWithDrones();
    void Hide();
    void SetMusicState(bool state); // writes the profile, the mixer follows, saves
    void SetVibroState(bool state); // writes the profile, saves
    void ShowRateUs(bool byUser = false);
    void ClickStarRate(int star);
    void RateClick();
    void CloseRateUs(bool isRated = false);
    void ShowGDPR();
    void OpenGdprLink(bool privacy);
    void ShowCMPWindow();
    void ShowNoInternet();
    void CloseNoInternet();
    void UpdateLevelText() {}
    void SetTutorialState(bool /*value*/) {}
    // The scope's exit button: back into cover.
    void ExitButtonSkope();

    // The game core's HUD
    [[nodiscard]] bool IsOptionsOn() const override { return isOptionsOn; }
    [[nodiscard]] engine::GameObject* ArrowContainer() const override { return arrowContainer.Get(); }
    [[nodiscard]] engine::GameObject* HelperLayer() const override { return helperLayer.Get(); }
    [[nodiscard]] engine::GameObject* HelicopterAim() const override { return helicopterAim.Get(); }
    [[nodiscard]] engine::GameObject* Cross() const override { return cross.Get(); }
    // Killed "/" the level's maximum; the killed are the hero's kills, plus a last robot that is
    // down but still listed.
    void UpdateLeftTanksText() override;
    void HideLobby() override;
    void HideForSlowMo() override;
    void HideAll() override;
    // The cease-fire, state Lose, the vehicle's end (tank and helicopter), and 2 s of game time
    // on the aiming camera made ready for a continue and the defeat layer of the mode.
    void ShowLose() override;
    void UpdateHealthBar() override;
    void UpdateLastHpUi() override;
    void ShowDamageHeroUI(engine::Transform* attacker) override;
    void UpdateCharge(int current, int maxValue) override;
    void SetBulletNumberUI(int num) override;
    void ShowSpecialScope() override;
    void HideSpecialScope() override;
    void MoveToShootPosUI() override;
    // The scope fades out; once it is gone the camera is ready again and, while the fight goes
    // on, the fight buttons (and, unless reloading, the hint) come back.
    void MoveToCoverUI() override;
    void SetExitButtonState(bool state) override;
    void SetRoloadButtonState(bool value) override;
    // The reload bar fills over the hero's reload time and then ends the camera's reload; it
    // goes as soon as no enemy is left.
    void StartReload() override;
    void SetDroneCountState(bool value) override;
    void UpdateDroneCountText(int count) override;

    // The corner a hit from viewport point (x, y) flashes: 0 none, else 1 left top, 2 right top,
    // 3 left down, 4 right down (the children of "Hit_bars").
    [[nodiscard]] static int DamageCorner(float x, float y);

    // Lifecycle
    UIManager();
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ApplyRateUsRule();
    void CloseOptionsLayerForPopUp();
    void ScopeFadedOut();
    [[nodiscard]] std::string RateShowReason() const;
    engine::Routine FillReloadBar(float seconds);
    engine::Routine LosePause();

    engine::Tween scopeSequence; // the running fade of the scope layer
    engine::Tween specialScopeFade;
    engine::RoutineHandle reloadFill;
    engine::Ref<engine::Animation> lastHpAnim;
    bool scopeAlphaCached = false;
    engine::ScopedSubscription gameStateChanged;
    engine::ScopedSubscription enemyCountChanged;
    engine::ScopedSubscription winPauseStarted;
};
