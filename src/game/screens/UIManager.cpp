#include "game/screens/UIManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/LevelFlow.h"
#include "game/hero/CameraController.h"
#include "game/hero/Hero.h"

UIManager* UIManager::Instance() { return dynamic_cast<UIManager*>(engine::Singleton<ILevelHud>::Get()); }

void UIManager::Awake() {
    engine::Singleton<ILevelHud>::ClaimForScene(*this);
    RegisterOperation("ExitButtonSkope", [this] { ExitButtonSkope(); });
    // The camera is ready for a continue once the defeat screen is up.
    RegisterOperation("ResetAimingCamera", [] {
        if (CameraController* rig = CameraController::Instance()) rig->ResetSettings();
    });
}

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
    ShowFightLayers(GameManager::gameState());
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
    Invoke("ResetAimingCamera", loseScreenSeconds);
}

// The fight layers

namespace {

void SetActive(const engine::Ref<engine::GameObject>& layer, bool active) {
    if (engine::GameObject* object = layer.Get()) object->SetActive(active);
}

bool IsTankHero() {
    const Hero* hero = Hero::Instance();
    return hero == nullptr || hero->GameType() == Hero::GameTypes::Tank;
}

engine::Image* ReloadFill(const engine::GameObject* bar) {
    if (bar == nullptr || bar->children().size() < 2) return nullptr;
    return bar->children()[1]->GetComponent<engine::Image>();
}

bool FightGoesOn() { return GameManager::RegisteredEnemyCount() > 0 && GameManager::gameState() == GameManager::GameState::InGame; }

} // namespace

void UIManager::ShowFightLayers(GameManager::GameState state) {
    using State = GameManager::GameState;
    switch (state) {
    case State::InGame:
        SetActive(optionsButton, true);
        SetActive(reloadButton, true);
        if (IsTankHero()) SetActive(helperLayer, true);
        break;
    case State::Lobby:
        SetActive(helperLayer, true);
        SetActive(optionsButton, true);
        SetActive(reloadButton, false);
        break;
    case State::Win:
    case State::Lose:
        for (const auto* layer : {&helperLayer, &optionsButton, &reloadButton, &scopeLayer}) SetActive(*layer, false);
        break;
    default: break;
    }
}

void UIManager::HideForSlowMo() {
    for (const auto* layer : {&helperLayer, &optionsButton, &scopeLayer, &reloadButton, &cross}) SetActive(*layer, false);
}

void UIManager::SetBulletNumberUI(int num) {
    engine::RectTransform* strip = bulletsRect.Get();
    if (strip == nullptr) return;
    strip->SetSizeDelta(engine::Vector2(bulletWidth * static_cast<float>(std::max(num, 0)), strip->sizeDelta().y));
}

void UIManager::MoveToShootPosUI() {
    if (engine::Button* exit = exitButton.Get()) exit->interactable = true;
    for (const auto* layer : {&helperLayer, &optionsButton, &reloadButton, &cross}) SetActive(*layer, false);
    scopeSequence.Kill();
    SetActive(scopeLayer, true);
    engine::GameObject* scope = scopeLayer.Get();
    if (engine::CanvasGroup* group = scope != nullptr ? scope->GetComponent<engine::CanvasGroup>() : nullptr)
        scopeSequence = engine::DOFade(group, 1.0f, scopeFadeSeconds);
}

void UIManager::MoveToCoverUI() {
    SetActive(cross, true);
    scopeSequence.Kill();
    engine::GameObject* scope = scopeLayer.Get();
    engine::CanvasGroup* group = scope != nullptr ? scope->GetComponent<engine::CanvasGroup>() : nullptr;
    // Without a scope to fade the camera still waits the fade's time before it is ready.
    scopeSequence = group != nullptr ? engine::DOFade(group, 0.0f, scopeFadeSeconds) : engine::Tweens::DelayedCall(scopeFadeSeconds, [] {});
    scopeSequence.OnComplete([self = engine::Ref<UIManager>(this)] {
        if (UIManager* hud = self.Get()) hud->ScopeFadedOut();
    });
}

void UIManager::ScopeFadedOut() {
    SetActive(scopeLayer, false);
    CameraController* rig = CameraController::Instance();
    if (rig != nullptr) rig->SetCameraState(CameraController::CameraStates::idle);
    if (!FightGoesOn()) return;
    SetActive(optionsButton, true);
    SetActive(reloadButton, true);
    if (rig == nullptr || !rig->IsReloading()) SetActive(helperLayer, true);
}

void UIManager::SetExitButtonState(bool state) {
    if (engine::Button* exit = exitButton.Get()) exit->SetEnabled(state);
}

void UIManager::SetRoloadButtonState(bool value) { SetActive(reloadButton, value); }

void UIManager::ExitButtonSkope() {
    if (CameraController* rig = CameraController::Instance()) rig->MoveToCover();
}

void UIManager::StartReload() {
    if (GameManager::RegisteredEnemyCount() == 0) return;
    const Hero* hero = Hero::Instance();
    StopCoroutine(reloadFill);
    reloadFill = StartCoroutine(FillReloadBar(hero != nullptr ? hero->heroTankReload : 0.0f));
}

engine::Routine UIManager::FillReloadBar(float seconds) {
    SetActive(reloadBar, true);
    const engine::Ref<engine::Image> fillRef(ReloadFill(reloadBar.Get()));
    const float start = engine::Time::time();
    while (engine::Time::time() - start < seconds) {
        if (GameManager::RegisteredEnemyCount() == 0) {
            SetActive(reloadBar, false);
            co_return;
        }
        if (engine::Image* image = fillRef.Get()) image->fillAmount = seconds > 0.0f ? (engine::Time::time() - start) / seconds : 1.0f;
        co_await engine::NextFrame{};
    }
    SetActive(reloadBar, false);
    if (GameManager::RegisteredEnemyCount() == 0) co_return;
    if (CameraController* rig = CameraController::Instance()) rig->ReloadEnd();
}
