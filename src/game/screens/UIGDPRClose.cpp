/*
 * Registers one named operation that resumes play through the level HUD; without a HUD, time scale
 * stays untouched.
 */
#include "game/screens/UIGDPRClose.h"

#include "engine/core/Time.h"
#include "game/screens/UIManager.h"

UIGDPRClose::UIGDPRClose() { RegisterOperation("CloseWindow", [this] { CloseWindow(); }); }

void UIGDPRClose::CloseWindow() {
    UIManager* hud = UIManager::Instance();
    if (hud == nullptr) return;
    hud->isOptionsOn = false;
    engine::Time::SetTimeScale(1.0f);
}
