#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/LevelFlowTestSupport.h"
#include "game/core/level/ILevelHud.h"
#include "game/screens/UIManager.h"

using levelflowtest::LevelFlowTest;
using State = GameManager::GameState;

namespace {

class LevelHud : public LevelFlowTest {
protected:
    UIManager* AddLevelHud() {
        UIManager* hud = engine::GameObject::Create("Canvas")->AddComponent<UIManager>();
        Frame();
        return hud;
    }
};

} // namespace

// The HUD is the core's level HUD and keeps its counter by the core's level-end check: killed
// (started minus registered) "/" started.
TEST_F(LevelHud, TheCounterFollowsEveryLevelEndCheckInTheFight) {
    UIManager* hud = AddLevelHud();
    EXPECT_EQ(ILevelHud::Current(), hud);
    manager->maxEnemysOnLevel = 3;
    AddEnemy(GameManager::tanks());
    GameManager::SetGameState(State::InGame);
    manager->CheckLeftEnemys();
    EXPECT_EQ(hud->tanksLeftText, "2/3");
    GameManager::SetGameState(State::Lose);
    GameManager::ClearRegistries();
    manager->CheckLeftEnemys();
    EXPECT_EQ(hud->tanksLeftText, "2/3") << "after the defeat the check leaves the counter alone";
}

// "main_window" goes out once per level screen: at its start in the lobby, not when the lobby
// comes back on the same screen, and again from the next screen's HUD.
TEST_F(LevelHud, EachLevelScreenReportsItsMainWindowOnce) {
    UIManager* first = AddLevelHud();
    ASSERT_EQ(GameManager::gameState(), State::Lobby);
    first->HideLobby();
    EXPECT_EQ(GameManager::gameState(), State::InGame) << "the first aim begins the fight";
    GameManager::SetGameState(State::Lobby);
    Frame();
    EXPECT_EQ(Events("main_window").size(), 1u);

    engine::Object::Destroy(first->gameObject());
    Frame();
    AddLevelHud();
    EXPECT_EQ(Events("main_window").size(), 2u);
}
