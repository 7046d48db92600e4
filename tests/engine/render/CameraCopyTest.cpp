/*
 * Gives one camera a distinctive set of values, copies it onto a camera of another object, and
 * compares the two through a shared lambda. The copy is then applied to itself, to show that
 * reading and writing the same object loses nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

using namespace engine;

// A fish-eye or kill camera copies the main one: every setting the camera declares comes along,
// with the layer and the world pose, and nothing of the copy's own object is touched beyond that.
TEST(CameraCopy, CopyFromTakesEveryDeclaredSettingTheLayerAndThePose) {
    World world;
    const auto target = std::make_unique<RenderTexture>(64, 32, 24);
    GameObject* mainObject = GameObject::Create("Main");
    mainObject->SetLayer(5);
    mainObject->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    mainObject->transform()->SetEulerAngles({10.0f, 20.0f, 0.0f});
    auto* main = mainObject->AddComponent<Camera>();
    // The second camera keeps its defaults until CopyFrom, so a value set here exposes a skipped
    // setting only if it differs from the default. Keep that in mind when changing or adding one.
    main->fieldOfView = 33.0f;
    main->orthographic = true;
    main->orthographicSize = 9.0f;
    main->nearClipPlane = 0.5f;
    main->farClipPlane = 700.0f;
    main->rect = Rect{0.1f, 0.2f, 0.5f, 0.6f};
    main->depth = 4.0f;
    main->cullingMask = 0x0F;
    main->clearFlags = CameraClearFlags::SolidColor;
    main->backgroundColor = Color{0.1f, 0.2f, 0.3f, 1.0f};
    main->targetTexture = target.get();
    main->depthTextureMode = DepthTextureMode::Depth;

    GameObject* copyObject = GameObject::Create("Copy");
    auto* copy = copyObject->AddComponent<Camera>();
    copy->CopyFrom(*main);

    // Flattens a camera into a tuple so that one comparison covers all the settings. Rect and
    // colour are split into floats, which makes the match exact for each component. The texture is
    // compared by pointer: both cameras must draw into the same one, not into a duplicate. A new
    // camera setting has to be added here to be checked.
    const auto settings = [](const Camera& c) {
        return std::tuple{c.fieldOfView, c.orthographic, c.orthographicSize, c.nearClipPlane, c.farClipPlane, c.rect.x,
                          c.rect.y, c.rect.width, c.rect.height, c.depth, c.cullingMask, c.clearFlags, c.backgroundColor.r,
                          c.backgroundColor.g, c.backgroundColor.b, c.backgroundColor.a, c.targetTexture.Get(), c.depthTextureMode};
    };
    EXPECT_EQ(settings(*copy), settings(*main));
    EXPECT_EQ(copyObject->layer(), 5);
    EXPECT_EQ(copyObject->transform()->position(), mainObject->transform()->position());
    // The name belongs to the object and not to the camera's settings, so it must survive the
    // copy.
    EXPECT_EQ(copyObject->name(), "Copy");
    copy->CopyFrom(*copy);
    EXPECT_EQ(settings(*copy), settings(*main)) << "a copy from itself changes nothing";
}
