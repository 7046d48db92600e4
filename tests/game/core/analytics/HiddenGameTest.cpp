#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/analytics/FaceBookManager.h"

// While the app-event service covers the game the game clock stands still, and it runs at full
// speed again once the game shows, whatever slowed it before.
TEST(HiddenGame, TheAppEventHideNoticeStopsAndRestartsTheGameClock) {
    engine::World world;
    auto* manager = engine::GameObject::Create("FaceBook")->AddComponent<FaceBookManager>();
    engine::Time::SetTimeScale(0.4f);
    manager->OnHide(false);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    const float before = engine::Time::time();
    world.RunFrames(3);
    EXPECT_EQ(engine::Time::time(), before);
    manager->OnHide(true);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}
