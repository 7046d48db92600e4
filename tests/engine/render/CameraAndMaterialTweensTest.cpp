/*
 * Runs tweens on a camera's field of view and on material properties by advancing a World, and
 * compares the values part way and after the end. It then checks how tweens end when their target
 * is destroyed, and what comes back when there is no target to begin with. Tweens move only as the
 * World runs, so values are read after RunSeconds.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/CoreTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Tweens.h"

using namespace engine;

TEST(CameraAndMaterialTweens, ZoomColourAndGlowReachTheirEnds) {
    World world;
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->fieldOfView = 60.0f;
    Material* beam = GameObject::Create("Beam")->AddComponent<MeshRenderer>()->material();
    beam->SetColor(Color(1.0f, 0.0f, 0.0f, 1.0f));
    beam->SetColor("_Color2", Color(0.0f, 0.0f, 0.0f, 0.0f));
    beam->SetFloat("_Emission", 0.0f);

    (void)DOFieldOfView(camera, 26.0f, 1.0f).SetEase(Ease::Linear);
    (void)DOColor(beam, Color(0.0f, 0.0f, 1.0f, 1.0f), 1.0f).SetEase(Ease::Linear);
    (void)DOColor(beam, Color(1.0f, 1.0f, 1.0f, 1.0f), "_Color2", 1.0f).SetEase(Ease::Linear);
    (void)DOFloat(beam, 2.0f, "_Emission", 0.5f).SetEase(Ease::Linear);
    world.RunSeconds(0.25f);
    // A quarter of the way, linear easing gives 60 - 0.25 * 34 = 51.5. The emission tween lasts
    // half as long, so it is already midway between 0 and 2.
    EXPECT_NEAR(camera->fieldOfView, 51.5f, 0.01f);
    EXPECT_NEAR(beam->GetFloat("_Emission"), 1.0f, 0.01f);
    EXPECT_NEAR(beam->color().r, 0.75f, 0.01f);
    EXPECT_NEAR(beam->GetColor("_Color2").a, 0.25f, 0.01f);
    EXPECT_TRUE(Tweens::IsTweening(camera));
    EXPECT_TRUE(Tweens::IsTweening(beam));

    world.RunSeconds(1.0f);
    // By now 1.25 s have passed, more than any of the durations, and the values must rest on their
    // targets without overshooting.
    EXPECT_FLOAT_EQ(camera->fieldOfView, 26.0f);
    EXPECT_FLOAT_EQ(beam->GetFloat("_Emission"), 2.0f);
    EXPECT_TRUE(beam->color() == Color(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_TRUE(beam->GetColor("_Color2") == Color::white);
}

TEST(CameraAndMaterialTweens, AMaterialTweenDiesWithItsRendererAndANullTargetMakesNone) {
    World world;
    coretest::LogCapture log;
    GameObject* robot = GameObject::Create("Robot");
    Material* eyes = robot->AddComponent<MeshRenderer>()->material();
    (void)DOFloat(eyes, 1.0f, "_Emission", 1.0f);
    world.RunSeconds(0.1f);
    // Destroying the object is enough: the material came from the renderer's material() and goes
    // with it, which leaves the running tween without a target.
    Object::Destroy(robot);
    world.RunSeconds(0.2f);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0) << "its material went with the renderer";

    // A null target gives back a null tween and a logged error instead of a crash, so a caller can
    // test the result with IsNull.
    EXPECT_TRUE(DOFieldOfView(nullptr, 26.0f, 1.0f).IsNull());
    EXPECT_TRUE(DOColor(nullptr, Color::white, 1.0f).IsNull());
    EXPECT_TRUE(log.Contains("DOFieldOfView needs an object to tween"));
}
