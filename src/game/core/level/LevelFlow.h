#pragma once

class GameManager;

// The level's way to its end as GameManager runs it: the level-end check with its slow-motion
// win pause, the immediate wins, and the continue after a defeat. The HUD, the aiming camera and
// the enemies are reached through the level's singletons and the registries' objects.
class LevelFlow {
public:
    static constexpr float slowestTimeScale = 0.2f;
    static constexpr float slowDownSeconds = 0.2f;  // game time, so stretched by the slow motion
    static constexpr float speedUpSeconds = 0.3f;
    static constexpr float winHoldSeconds = 0.5f;
    static constexpr float winZoomSeconds = 1.0f;

    // Whether a living enemy holds the level: any entry in tanks, soldiers, airEnemies or jeeps,
    // or a robot that is not the last one or still has health. An entry whose object is gone
    // counts as no enemy.
    [[nodiscard]] static bool AnyEnemyLeft();

    static void CheckLeftEnemys(GameManager& manager);
    static void NextLevel(GameManager& manager);
    static void DebugWin();
    static void FirstPlayerShootContinue();

    // The engine's time scale with the physics step scaled to match.
    static void SetTimeScale(float scale);

private:
    static void ZoomOutForWin(bool tweened);
    static void StartWinPause();
    static void FinishWinPause();
    static void ShowGameState();
};
