#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// The level HUD as the game core, the hero and the enemies see it: the level screens implement
// it (UIManager), the game core finds it here. The HUD also follows the core's events by itself:
// the game state (GameManager::GameStateChanged), the enemy count and the win pause
// (LevelFlow::EnemyCountChanged, LevelFlow::WinPauseStarted). Scene objects it hands out are for
// one call only.
class ILevelHud {
public:
    virtual ~ILevelHud() = default;

    // The level's HUD; null outside a level and once its scene has ended.
    [[nodiscard]] static ILevelHud* Current();

    // State read by the hero modes and the soldiers
    // True while the options window is open: the aiming camera, the vehicle modes and walking
    // soldiers ignore the finger or stand still meanwhile.
    [[nodiscard]] virtual bool IsOptionsOn() const = 0;
    // Where every enemy puts its off-screen arrow; null while the HUD has none.
    [[nodiscard]] virtual engine::GameObject* ArrowContainer() const = 0;
    [[nodiscard]] virtual engine::GameObject* HelperLayer() const = 0;    // the hint layer
    [[nodiscard]] virtual engine::GameObject* HelicopterAim() const = 0;  // crosshair of the helicopter and plane
    [[nodiscard]] virtual engine::GameObject* Cross() const = 0;          // crosshair of the drone

    // The fight
    // The enemy counter: killed "/" started. Every enemy calls it after counting itself in.
    virtual void UpdateLeftTanksText() = 0;
    // The first aim of every hero mode: the fight begins (state InGame, fight layout).
    virtual void HideLobby() = 0;
    // The aiming layers go at the kill camera (the level end hides them on its own event).
    virtual void HideForSlowMo() = 0;
    // The immediate win: writes "Hide all", changes nothing on screen.
    virtual void HideAll() = 0;
    // The hero is destroyed: cease-fire, state Lose, the vehicle's end, the defeat screen 2 s on.
    virtual void ShowLose() = 0;

    // The hero's bars and markers
    virtual void UpdateHealthBar() = 0;
    virtual void UpdateLastHpUi() = 0;
    // Flashes the screen-corner markers on the side of `attacker`.
    virtual void ShowDamageHeroUI(engine::Transform* attacker) = 0;
    virtual void UpdateCharge(int current, int maxValue) = 0;
    virtual void SetBulletNumberUI(int num) = 0;
    virtual void ShowSpecialScope() = 0;
    virtual void HideSpecialScope() = 0;

    // The aiming camera's scope and reload
    virtual void MoveToShootPosUI() = 0;
    virtual void MoveToCoverUI() = 0;
    virtual void SetExitButtonState(bool state) = 0;
    virtual void SetRoloadButtonState(bool value) = 0;
    virtual void StartReload() = 0;

    // The drone mode
    virtual void SetDroneCountState(bool value) = 0;
    virtual void UpdateDroneCountText(int count) = 0;
};
