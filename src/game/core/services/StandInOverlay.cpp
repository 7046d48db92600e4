/*
 * Assembles overlay windows from plain engine objects and dresses them with kit sprites and fonts.
 * A caller first makes a canvas, then adds windows, texts and buttons under a transform of its
 * choice; each of these goes through AddRect for its rectangle. The class keeps no state, so the
 * returned pointers are the caller's only direct handles. Where a sprite or font can't be found,
 * the backdrop and windows fall back to flat colours and texts keep the font they were created
 * with.
 */
#include "game/core/services/StandInOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ContentResources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UiKit.h"

namespace {

constexpr float kCaptionLift = 10.0f; // canvas units: a kit button's face sits above its lip

// Without the font provider (a test world) the text simply has no font; no error per window.
engine::Font* OverlayFont(const char* path) {
    // Comes before the lookup, since TryLoad can only find the font through an installed provider.
    engine::ContentResources::Install();
    return dynamic_cast<engine::Font*>(engine::Resources::TryLoad(path));
}

engine::RectTransform* AddRect(engine::Transform* parent, const std::string& name, engine::Vector2 position, engine::Vector2 size) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

} // namespace

engine::GameObject* StandInOverlay::CreateCanvas(const std::string& name, engine::Color backdrop) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::CanvasScaler>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    // Marking the root is enough: its children stay with it across a scene load.
    engine::SceneManager::DontDestroyOnLoad(root);
    engine::RectTransform* panel = engine::RectTransform::Create("Backdrop", root->transform());
    panel->StretchToParent();
    auto* image = panel->gameObject()->AddComponent<engine::Image>();
    image->color = backdrop;
    // The kit's backdrop darkens the edges; an opaque one hides the game below entirely.
    const bool opaque = backdrop.a >= 1.0f;
    // An alpha of 0.8 asks for the edge-darkening sprite and 1.0 for the opaque one. If the sprite
    // is missing, the image stays a flat fill in the requested colour.
    if (engine::Sprite* sprite = UiKit::Find(opaque ? UiKit::opaqueBackdrop : UiKit::backdrop)) {
        image->sprite = sprite;
        // An image's colour multiplies its sprite, so white shows the opaque art unchanged. The
        // translucent sprite keeps the caller's tint and alpha.
        if (opaque) image->color = engine::Color::white;
    }
    return root;
}

engine::Image* StandInOverlay::AddWindow(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                         engine::Vector2 size) {
    auto* image = AddRect(parent, name, position, size)->gameObject()->AddComponent<engine::Image>();
    UiKit::Frame(*image, UiKit::window, size);
    // Without a frame sprite the window would be a plain white box, on which the white text could
    // not be read.
    if (image->sprite.Get() == nullptr) image->color = engine::Color(0.15f, 0.2f, 0.32f, 1.0f);
    return image;
}

engine::Text* StandInOverlay::AddText(engine::Transform* parent, const std::string& name, const std::string& text,
                                      engine::Vector2 position, engine::Vector2 size, int fontSize, bool display) {
    auto* label = AddRect(parent, name, position, size)->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = engine::Color::white;
    // The label lies over its button or window; as a raycast target it would take the taps meant
    // for what is underneath.
    label->raycastTarget = false;
    if (engine::Font* font = OverlayFont(display ? UiKit::displayFont : UiKit::bodyFont)) label->font = engine::AssetRef<engine::Font>(font);
    return label;
}

engine::Button* StandInOverlay::AddButton(engine::Transform* parent, const std::string& name, const std::string& label,
                                          engine::Vector2 position, engine::Vector2 size, std::string_view colour) {
    engine::RectTransform* rect = AddRect(parent, name, position, size);
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    UiKit::Style(*button, *image, colour, size);
    // The caption gets the button's full size, so it is centred on the button and then raised by
    // kCaptionLift.
    AddText(rect->transform(), "Label", label, engine::Vector2(0.0f, kCaptionLift), size, 64, true);
    return button;
}
