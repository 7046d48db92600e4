/*
 * Checks two components that pick up changes in their source by themselves within a frame. Label
 * places a marker on the screen from its object's world position, and Options swaps the sound
 * pictures by the profile's audio flag. Each test wires the references by hand, then steps frames
 * and compares.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/core/profile/MainValues.h"
#include "game/core/ui/Label.h"
#include "game/core/ui/Options.h"

namespace {

TEST(ScreenFollowers, LabelFollowsItsWorldObjectAndStaysPutOnceItIsGone) {
    engine::World world;
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    engine::GameObject* enemy = engine::GameObject::Create("Enemy");
    enemy->transform()->SetPosition({0.0f, 2.0f, 10.0f});
    engine::GameObject* marker = engine::GameObject::Create("Marker");
    auto* label = engine::GameObject::Create("Label")->AddComponent<Label>();
    label->labelPosWorld = enemy->transform();
    label->UI_Element = marker->transform();
    label->mainCamera = camera;
    label->offsetLabel = {5.0f, 0.0f, 0.0f};
    world.RunFrames(1);

    // Only the viewport x is replaced; height and depth still come from the enemy. The offset is
    // added after the conversion, so it counts in screen units.
    engine::Vector3 expected = camera->WorldToViewportPoint(enemy->transform()->position());
    expected.x = 0.02f; // the left edge of the screen, in viewport units
    expected = camera->ViewportToScreenPoint(expected) + label->offsetLabel;
    const engine::Vector3 followed = marker->transform()->position();
    EXPECT_LT(engine::Vector3::Distance(followed, expected), 0.001f);

    engine::Object::Destroy(enemy);
    world.RunFrames(2);
    EXPECT_EQ(marker->transform()->position(), followed);
}

TEST(ScreenFollowers, OptionsPicturesFollowTheProfileWithinAFrame) {
    engine::World world;
    // SetMv takes ownership of the profile, which is put in place before Options runs its first
    // frame.
    MainValues::SetMv(std::make_unique<MainValues>());
    auto* options = engine::GameObject::Create("Options")->AddComponent<Options>();
    engine::GameObject* soundOn = engine::GameObject::Create("SoundOn");
    engine::GameObject* soundOff = engine::GameObject::Create("SoundOff");
    options->soundOn = soundOn;
    options->soundOff = soundOff;
    world.RunFrames(1);
    EXPECT_TRUE(soundOn->activeSelf());
    EXPECT_FALSE(soundOff->activeSelf());

    // Options is not told of this change and has to notice it on its own.
    MainValues::mv()->isAudioIsOn = false;
    world.RunFrames(1);
    EXPECT_FALSE(soundOn->activeSelf());
    EXPECT_TRUE(soundOff->activeSelf());
}

} // namespace
