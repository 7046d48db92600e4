/*
 * Steps a small world through time to check when damage numbers and fading panels change and
 * vanish. MakeNumber builds a number by hand, AddCamera supplies the aiming camera it orients
 * itself by, and HitTextFly starts its flight; the tests then read scale, height and alpha between
 * steps. The tween system is initialised before anything animates.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/AimingRigTestSupport.h"
#include "game/core/ui/HitText.h"
#include "game/core/ui/UiFade.h"

namespace {

using aimingtest::AimingRig;

class HitNumber : public testing::Test {
protected:
    void SetUp() override { engine::Tweens::Init(); }

    // A damage number over a hit at (2, 1, 3), as an enemy makes it.
    HitText* MakeNumber() {
        engine::GameObject* object = engine::GameObject::Create("HitText");
        group = object->AddComponent<engine::CanvasGroup>();
        value = object->AddComponent<engine::Text>();
        auto* number = object->AddComponent<HitText>();
        object->transform()->SetPosition({2.0f, 1.0f, 3.0f}); // the text made its transform a rect
        number->hitValue = value;
        number->canvasGroup = group;
        return number;
    }

    // The camera sits at the height the number starts from, 1 + 1.5 = 2.5, and 13 behind it along
    // z. A sideways shift of 0.5 then turns the number by little more than 2 degrees, which keeps
    // the facing check above 0.99.
    void AddCamera() {
        engine::Camera* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        camera->transform()->SetPosition({2.0f, 2.5f, -10.0f});
        engine::GameObject::Create("CameraRig")->AddComponent<AimingRig>()->mainCamera = camera;
    }

    engine::World world;
    // These point into the number made last, since each MakeNumber overwrites them.
    engine::CanvasGroup* group = nullptr;
    engine::Text* value = nullptr;
};

} // namespace

TEST_F(HitNumber, PopsUpRisesFadesAndRemovesItself) {
    AddCamera();
    HitText* number = MakeNumber();
    // A Ref reads as null once its object is destroyed, so it can still be checked when the raw
    // pointer has gone stale.
    const engine::Ref<engine::GameObject> object(number->gameObject());
    EXPECT_EQ(number->transform()->localScale(), engine::Vector3::zero) << "hidden until it flies";
    number->HitTextFly(345);
    EXPECT_EQ(value->text, "345");
    const engine::Vector3 start = number->transform()->position();
    EXPECT_FLOAT_EQ(start.y, 2.5f) << "1.5 above the hit";
    EXPECT_LE(std::abs(start.x - 2.0f), 0.5f);
    EXPECT_LE(std::abs(start.z - 3.0f), 0.5f);
    EXPECT_GT(engine::Vector3::Dot(number->transform()->forward(), {0.0f, 0.0f, 1.0f}), 0.99f) << "faces away from the camera";

    world.RunSeconds(0.31f);
    EXPECT_NEAR(number->transform()->localScale().x, 1.0f, 1e-4f);
    world.RunSeconds(0.7f);
    EXPECT_NEAR(number->transform()->position().y, 2.5f + 4.0f, 1e-4f) << "up by upValue in 1 s";
    EXPECT_EQ(group->alpha, 1.0f) << "held 0.7 s before it fades";
    // The steps add up to 1.01 s so far, then 1.61, 1.81 and 2.11 s. Full alpha at 1.61 and less
    // at 1.81 place the start of the fade between them.
    world.RunSeconds(0.6f);
    EXPECT_EQ(group->alpha, 1.0f);
    world.RunSeconds(0.2f);
    EXPECT_LT(group->alpha, 1.0f);
    world.RunSeconds(0.3f);
    EXPECT_TRUE(object.IsNull()) << "gone after 2 s, well before its 4 s life";
}

TEST_F(HitNumber, WithoutTheAimingCameraItGoesAtOnceAndUnflownItLastsFourSeconds) {
    const engine::Ref<engine::GameObject> unflown(MakeNumber()->gameObject());
    HitText* blind = MakeNumber();
    const engine::Ref<engine::GameObject> noCamera(blind->gameObject());
    blind->HitTextFly(10);
    world.RunFrames(1);
    EXPECT_TRUE(noCamera.IsNull());
    // One frame plus 3.9 s stays just short of the 4 s life; the next 0.2 s carries the clock past
    // it.
    world.RunSeconds(3.9f);
    EXPECT_FALSE(unflown.IsNull());
    world.RunSeconds(0.2f);
    EXPECT_TRUE(unflown.IsNull());
}

// A panel fades through the canvas group on its own object, also from a scene button's named
// operation; a fade started while the other runs takes over from its own start value.
TEST(PanelFade, FadesInAndOutInAQuarterSecondAndTheLaterFadeWins) {
    engine::World world;
    engine::Tweens::Init();
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    auto* fade = panel->AddComponent<UiFade>();
    // 0.6 is neither end of a fade, so reading 0 next shows that FadeIn set the start itself.
    group->alpha = 0.6f;
    ASSERT_TRUE(fade->CallOperation("FadeIn"));
    EXPECT_EQ(group->alpha, 0.0f) << "a fade in starts from nothing";
    world.RunSeconds(0.1f);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    world.RunSeconds(0.2f);
    EXPECT_EQ(group->alpha, 1.0f);

    fade->FadeIn();
    world.RunSeconds(0.1f);
    // The fade in is only 0.1 s old and alpha is still partway, so the 1 read next must come from
    // FadeOut.
    ASSERT_TRUE(fade->CallOperation("FadeOut"));
    EXPECT_EQ(group->alpha, 1.0f) << "a fade out starts from full";
    world.RunSeconds(0.3f);
    EXPECT_EQ(group->alpha, 0.0f) << "the fade in it replaced pulls no more";
}
