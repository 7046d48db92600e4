#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/hero/HeroTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "game/hero/camera/FishEyePass.h"
#include "game/hero/camera/PostprocessingBehSingleCamera.h"

using herotest::HeroTest;

// Interference v lowers the threshold from 0.5 at 0 to none at 1; beyond the range it holds at
// the nearest end.
TEST(FishEyeView, InterferenceLowersTheNoiseThreshold) {
    struct Case {
        float v;
        float treshold;
    };
    for (const Case& c : {Case{-1.0f, 0.5f}, Case{0.0f, 0.5f}, Case{0.5f, 0.25f}, Case{1.0f, 0.0f}, Case{2.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(FishEyePass::TresholdFor(c.v), c.treshold) << c.v;
    }
    EXPECT_FLOAT_EQ(FishEyePass::TresholdFor(std::nanf("")), 0.5f) << "no number lets no noise through";
}

// With no interference only the excess above 0.5 shows; a step that ends above 0.5 is pulled
// down by 1 %.
TEST(FishEyeView, NoiseShowsOnlyAboveTheThresholdAndIsPulledDown) {
    struct Case {
        float average;
        float draw;
        float next;
        float shown; // at threshold 0.5
    };
    for (const Case& c : {Case{0.0f, 1.0f, 0.1f, 0.0f}, Case{0.5f, 0.5f, 0.5f, 0.0f}, Case{0.6f, 1.0f, 0.64f * 0.99f, 0.64f * 0.99f - 0.5f}}) {
        const float next = FishEyePass::NextNoiseLevel(c.average, c.draw);
        EXPECT_NEAR(next, c.next, 1e-6f) << c.average << " " << c.draw;
        EXPECT_NEAR(FishEyePass::ShownNoise(next, 0.5f), c.shown, 1e-6f);
    }
}

// "_PowMult" is (1/sqrt 2) / tan(pi x "_Pow"), so the lens keeps the picture's corners in place;
// "_ScreenProp" is height over width.
TEST(FishEyeView, TheLensValuesFollowPowAndTheScreen) {
    for (const float pow : {0.1f, 0.2f, 0.35f}) {
        const FishEyePass::Parameters values = FishEyePass::Compute(1080, 1920, pow, 0.25f);
        EXPECT_NEAR(values.powMult, 0.70710677f / std::tan(3.14159265f * pow), 1e-4f) << pow;
        EXPECT_NEAR(std::tan(0.70710677f * 4.442882f * pow) * values.powMult, 0.70710677f, 1e-4f) << "the corner stays";
        EXPECT_FLOAT_EQ(values.screenProp, 1920.0f / 1080.0f);
        EXPECT_FLOAT_EQ(values.noisePow, 0.25f);
    }
}

// Headless nothing is drawn, yet every render of the drone camera leaves the pass's values on
// its material and its two textures at a fraction of the screen.
TEST_F(HeroTest, TheDroneCameraKeepsItsFishEyeValuesHeadless) {
    engine::Screen::SetResolution(1080, 1920);
    auto material = std::make_unique<engine::Material>("Hidden/FishEye");
    material->SetFloat("_Pow", 0.2f);
    engine::GameObject* object = engine::GameObject::Create("Drone Camera");
    object->AddComponent<engine::Camera>();
    auto* pass = object->AddComponent<PostprocessingBehSingleCamera>();
    pass->material = material.get();
    pass->SetInterferencePower(1.0f);
    for (int i = 0; i < 30; ++i) Frame();

    EXPECT_NEAR(material->GetFloat("_PowMult"), 0.70710677f / std::tan(3.14159265f * 0.2f), 1e-4f);
    EXPECT_FLOAT_EQ(material->GetFloat("_ScreenProp"), 1920.0f / 1080.0f);
    EXPECT_GT(material->GetFloat("_NoisePow"), 0.0f) << "full interference shows all noise";
    ASSERT_NE(pass->rt.Get(), nullptr);
    EXPECT_EQ(pass->rt->width(), 540);
    EXPECT_EQ(pass->rt2->height(), 960);
    EXPECT_EQ(object->GetComponent<engine::Camera>()->targetTexture.Get(), nullptr) << "the target is let go after each render";
}
