#pragma once
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "game/core/level/GameManager.h"

// The level HUD: the level scene's canvas of fight, lobby, win and defeat layers. It is the
// level scene's singleton and ends with that scene.
//
// Game core components (the consent window's close button, the game state) reach Instance(),
// isOptionsOn and the HUD operations below from a library below this one, so those stay in this
// header. The operations are virtual so that the core's calls keep linking once their full
// versions, which switch the layers, move to this library's own source file.
class UIManager : public engine::Behaviour {
public:
    ENGINE_COMPONENT(UIManager)

    // The level's HUD; null outside a level and once its scene has ended.
    [[nodiscard]] static UIManager* Instance() { return instance.Get(); }

    // True while the options window is open: the aiming camera, the vehicle modes and walking
    // soldiers ignore the finger or stand still meanwhile.
    bool isOptionsOn = false;
    // The enemy counter as the HUD shows it: killed "/" started.
    std::string tanksLeftText;
    // "main_window" was reported for this level screen.
    bool isMainWindowsEventSend = false;

    // Operations of the game core
    // The enemy counter; until the hero counts its kills, the killed are the started enemies
    // that left the registries.
    virtual void UpdateLeftTanksText();
    // Follows GameManager::gameState: the lobby reports the main window once per level screen
    // and shows the scene's "TapToStart" object.
    virtual void UpdateUIForGameState();
    // The aiming layers go at the level end and the kill camera; no layer exists yet.
    virtual void HideForSlowMo() {}
    virtual void HideAll() { engine::Debug::Log("Hide all"); }
    // The first aim of every hero mode: the fight begins.
    virtual void HideLobby();

    // Lifecycle
    void Awake() override { instance = this; }
    void Start() override { UpdateUIForGameState(); }
    void OnDestroy() override {
        if (instance.Get() == this) instance.Reset();
    }

private:
    static inline engine::Ref<UIManager> instance;
};

inline void UIManager::UpdateLeftTanksText() {
    const GameManager* manager = GameManager::Instance();
    const int started = manager != nullptr ? manager->maxEnemysOnLevel : 0;
    const int left = GameManager::RegisteredEnemyCount();
    tanksLeftText = std::to_string(started > left ? started - left : 0) + "/" + std::to_string(started);
}

inline void UIManager::UpdateUIForGameState() {
    if (GameManager::gameState != GameManager::GameState::Lobby) return;
    if (!isMainWindowsEventSend) {
        if (GameManager* manager = GameManager::Instance()) manager->EventMainWindow();
        isMainWindowsEventSend = true;
    }
    if (engine::GameObject* tapToStart = engine::GameObject::Find("TapToStart")) tapToStart->SetActive(true);
}

inline void UIManager::HideLobby() {
    GameManager::gameState = GameManager::GameState::InGame;
    if (UIManager* hud = Instance()) hud->UpdateUIForGameState();
}
