#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

// The font the game ships, loaded once for all tests.
inline engine::Font& ShippedFont() {
    static std::unique_ptr<engine::Font> font =
        engine::Font::LoadFromFile(std::string(TANK_SOURCE_DIR) + "/content/fonts/DejaVuSans.ttf");
    return *font;
}

// A world with an event system and a portrait overlay canvas scaled from 1080 x 1920. The
// screen size is process-wide, so it is put back after each test.
class UiWorld : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(1080, 1920);
        engine::EventSystem::Install(world);
        canvas = MakeCanvas("Canvas", 0);
    }
    void TearDown() override { engine::Screen::SetResolution(1080, 1920); }

    engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<engine::RectTransform>();
        auto* scaler = object->AddComponent<engine::CanvasScaler>();
        scaler->matchWidthOrHeight = 0.0f;
        auto* c = object->AddComponent<engine::Canvas>();
        c->sortingOrder = sortingOrder;
        return c;
    }

    // A child rect of `parent` at `anchored` (pivot and anchors at the centre) of the given size.
    static engine::RectTransform* MakeRect(const std::string& name, engine::Component* parent, engine::Vector2 anchored,
                                           engine::Vector2 size) {
        engine::RectTransform* rect = engine::RectTransform::Create(name, parent->transform());
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(anchored);
        return rect;
    }

    static engine::Image* MakeImage(const std::string& name, engine::Component* parent, engine::Vector2 anchored,
                                    engine::Vector2 size) {
        return MakeRect(name, parent, anchored, size)->gameObject()->AddComponent<engine::Image>();
    }

    engine::InputSystem& input() { return world.GetSubsystem<engine::InputSystem>(); }

    void Tap(engine::Vector2 at, int finger = 0) {
        input().QueuePointer({finger, engine::PointerAction::Down, at});
        world.Step(1.0f / 60.0f);
        input().QueuePointer({finger, engine::PointerAction::Up, at});
        world.Step(1.0f / 60.0f);
    }

    engine::World world;
    engine::Canvas* canvas = nullptr;
};

} // namespace uitest
