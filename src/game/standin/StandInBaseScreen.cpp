/*
 * Settles the coin balance at start, then turns a press into a scene load. The label is written
 * once, after the coins are settled, and does not follow later profile changes.
 */
#include "game/standin/StandInBaseScreen.h"

#include <optional>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "game/core/level/LevelList.h"
#include "game/core/profile/MainValues.h"

void StandInBaseScreen::Start() {
    MainValues* profile = MainValues::mv();
    if (profile == nullptr) return;
    // A reward count-up cut short by the scene change is made good here.
    if (profile->coins < profile->coinsCheck) profile->coins = profile->coinsCheck;
    // Cleared even when no top-up was needed: with a coinsCheck of 150, 120 coins become 150 and
    // 200 stay 200.
    profile->coinsCheck = 0;
    engine::Text* status = statusText.Get();
    if (status == nullptr) return;
    status->text = "Base - level " + std::to_string(profile->globalLevel) + " next. Tap to play";
}

void StandInBaseScreen::Update() {
    if (engine::Input::GetMouseButtonDown(0)) Play();
}

void StandInBaseScreen::Play() {
    if (isLoading) return;
    const std::optional<int> scene = LevelList::CurrentLevelSceneId();
    if (!scene) return;
    // Keeps LoadScene's own answer, so a false leaves the next tap free to try again.
    isLoading = engine::SceneManager::LoadScene(*scene);
}
