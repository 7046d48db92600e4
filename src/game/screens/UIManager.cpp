#include "game/screens/UIManager.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/LevelFlow.h"
#include "game/hero/Hero.h"

UIManager* UIManager::Instance() { return dynamic_cast<UIManager*>(engine::Singleton<ILevelHud>::Get()); }

void UIManager::Awake() { engine::Singleton<ILevelHud>::ClaimForScene(*this); }

void UIManager::OnEnable() {
    const engine::Ref<UIManager> self(this);
    gameStateChanged = engine::ScopedSubscription(GameManager::GameStateChanged(), [self](GameManager::GameState) {
        if (UIManager* hud = self.Get()) hud->UpdateUIForGameState();
    });
    enemyCountChanged = engine::ScopedSubscription(LevelFlow::EnemyCountChanged(), [self] {
        if (UIManager* hud = self.Get()) hud->UpdateLeftTanksText();
    });
    winPauseStarted = engine::ScopedSubscription(LevelFlow::WinPauseStarted(), [self] {
        if (UIManager* hud = self.Get()) hud->HideForSlowMo();
    });
}

void UIManager::Start() { UpdateUIForGameState(); }

void UIManager::OnDisable() {
    gameStateChanged.Reset();
    enemyCountChanged.Reset();
    winPauseStarted.Reset();
}

void UIManager::OnDestroy() { engine::Singleton<ILevelHud>::Release(*this); }

void UIManager::UpdateLeftTanksText() {
    const GameManager* manager = GameManager::Instance();
    const int started = manager != nullptr ? manager->maxEnemysOnLevel : 0;
    const int left = GameManager::RegisteredEnemyCount();
    tanksLeftText = std::to_string(started > left ? started - left : 0) + "/" + std::to_string(started);
}

void UIManager::UpdateUIForGameState() {
    if (GameManager::gameState() != GameManager::GameState::Lobby) return;
    if (!isMainWindowsEventSend) {
        if (GameManager* manager = GameManager::Instance()) manager->EventMainWindow();
        isMainWindowsEventSend = true;
    }
    if (engine::GameObject* tapToStart = engine::GameObject::Find("TapToStart")) tapToStart->SetActive(true);
}

void UIManager::HideLobby() { GameManager::SetGameState(GameManager::GameState::InGame); }

void UIManager::HideAll() { engine::Debug::Log("Hide all"); }

void UIManager::ShowLose() {
    GameManager::RaiseStopShoot();
    GameManager::SetGameState(GameManager::GameState::Lose);
    Hero* hero = Hero::Instance();
    if (hero != nullptr && hero->GameType() == Hero::GameTypes::Tank) hero->DestroyHeroTank();
}
