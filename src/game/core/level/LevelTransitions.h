#pragma once
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

class GameManager;

// The level changes GameManager runs: the restart after a defeat (with a possible interstitial),
// the restart from the options, and the road from a won level to the base scene with the
// advance of the profile's counters. Each ignores a second request while the scene it asked for
// has not come yet, so a double tap can't restart twice or advance two levels.
class LevelTransitions {
public:
    void RestartLevel(GameManager& manager);
    void RestartLevelNoAds(GameManager& manager);
    void GoToNextLevel(GameManager& manager);
    // Saves the profile as the advance will leave it, then puts the in-memory counters back.
    static void DeltaGameSave();
    // The index of the tank catalogue's last template, which the tank offered next wraps after.
    [[nodiscard]] static int LastTankTemplateIndex();
    // Whether a change asked for a scene that has not come yet.
    [[nodiscard]] bool IsLevelChangePending() const;

private:
    [[nodiscard]] bool BeginLevelChange(const char* operation);
    static void ShowInterstitialThen(GameManager& manager, void (*next)(engine::Ref<GameManager>));
    static void ReportLoseAndReload(engine::Ref<GameManager> manager);
    static void ReloadLevel(GameManager& manager);
    static void StartAdvance(engine::Ref<GameManager> manager);
    static engine::Routine NextLevelCor(engine::Ref<GameManager> manager);
    static void AdvanceProfile(GameManager& manager);
    static void LoadScene(GameManager& manager, int buildIndex);
    static void ClearLevelObjects();
    static void SendInterstitialNotAvailable();

    // The scene that was active when a level change was asked for; the change is pending while
    // that scene is still the active one.
    std::optional<engine::Scene> levelChangeFrom;
};
