/*
 * Checks that a new screen fade replaces the running one along with its callback. CameraFadeOut
 * reveals and CameraFadeIn covers, raising alpha from 0 to 1, while SetFade goes to a given alpha,
 * at once when the time is 0. The tests step the world and read alpha partway and at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/ui/Fade.h"

namespace {

class ScreenFade : public testing::Test {
protected:
    void SetUp() override {
        engine::Tweens::Init();
        engine::GameObject* object = engine::GameObject::Create("Fade");
        group = object->AddComponent<engine::CanvasGroup>();
        fade = object->AddComponent<Fade>();
        fade->canvasGroup = group;
    }

    engine::World world;
    engine::CanvasGroup* group = nullptr;
    Fade* fade = nullptr;
};

TEST_F(ScreenFade, CoveringDuringARevealDropsTheRevealsCallback) {
    int revealed = 0;
    int covered = 0;
    fade->CameraFadeOut([&revealed] { ++revealed; });
    world.RunSeconds(0.1f);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);

    fade->CameraFadeIn([&covered] { ++covered; });
    EXPECT_EQ(group->alpha, 0.0f) << "the cover starts from alpha 0 at once";
    world.RunSeconds(0.15f);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    world.RunSeconds(0.15f);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(covered, 1);
    // Long enough for the replaced reveal to have finished, so a callback left alive would have
    // counted by now.
    world.RunSeconds(0.5f);
    EXPECT_EQ(revealed, 0);
}

TEST_F(ScreenFade, SetFadeWithoutTimeSetsAlphaAndKillsTheRunningFade) {
    int covered = 0;
    fade->CameraFadeIn([&covered] { ++covered; });
    world.RunSeconds(0.1f);
    fade->SetFade(0.4f, 0.0f);
    EXPECT_EQ(group->alpha, 0.4f);
    world.RunSeconds(0.5f);
    EXPECT_EQ(group->alpha, 0.4f);
    EXPECT_EQ(covered, 0);

    fade->SetFade(1.0f, 0.5f);
    world.RunSeconds(0.25f);
    EXPECT_GT(group->alpha, 0.4f) << "a timed fade starts from the alpha it finds";
    EXPECT_LT(group->alpha, 1.0f);
    // 0.25 + 0.3 = 0.55 s, just past the 0.5 s asked for.
    world.RunSeconds(0.3f);
    EXPECT_EQ(group->alpha, 1.0f);
}

} // namespace
