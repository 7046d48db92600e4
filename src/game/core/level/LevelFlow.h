#pragma once
#include "engine/core/Action.h"

class GameManager;

// The level's way to its end as GameManager runs it: the level-end check with its slow-motion
// win pause, the immediate wins, and the continue after a defeat. It tells the level what
// happened through its events, so the HUD and the aiming camera above the game core follow
// without being called; the enemies are reached through the registries' objects.
class LevelFlow {
public:
    static constexpr float slowestTimeScale = 0.2f;
    static constexpr float slowDownSeconds = 0.2f;  // game time, so stretched by the slow motion
    static constexpr float speedUpSeconds = 0.3f;
    static constexpr float winHoldSeconds = 0.5f;
    static constexpr float winZoomSeconds = 1.0f;

    // Raised by every level-end check while the level is fought, before it looks for enemies:
    // the HUD counts the enemies again.
    [[nodiscard]] static engine::Event<LevelFlow>& EnemyCountChanged();
    // Raised once when the last enemy is gone and the win pause begins (state PreWin): the HUD
    // hides its aiming layers, the aiming camera takes the tank back into cover.
    [[nodiscard]] static engine::Event<LevelFlow>& WinPauseStarted();

    // Whether a living enemy holds the level: any entry in tanks, soldiers, airEnemies or jeeps,
    // or a robot that is not the last one or still has health. An entry whose object is gone
    // counts as no enemy.
    [[nodiscard]] static bool AnyEnemyLeft();

    void CheckLeftEnemys(GameManager& manager);
    void NextLevel(GameManager& manager);
    void DebugWin();
    void FirstPlayerShootContinue();

    // The engine's time scale with the physics step scaled to match.
    static void SetTimeScale(float scale);

private:
    static void ZoomOutForWin(bool tweened);
    static void StartWinPause();
    static void FinishWinPause();
};
