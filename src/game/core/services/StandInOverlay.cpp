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

namespace {

constexpr const char* kFontPath = "fonts/DejaVuSans";

// Without the font provider (a test world) the text simply has no font; no error per window.
engine::Font* OverlayFont() {
    engine::ContentResources::Install();
    return dynamic_cast<engine::Font*>(engine::Resources::TryLoad(kFontPath));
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
    engine::SceneManager::DontDestroyOnLoad(root);
    engine::RectTransform* panel = engine::RectTransform::Create("Backdrop", root->transform());
    panel->StretchToParent();
    panel->gameObject()->AddComponent<engine::Image>()->color = backdrop;
    return root;
}

engine::Text* StandInOverlay::AddText(engine::Transform* parent, const std::string& name, const std::string& text,
                                      engine::Vector2 position, engine::Vector2 size, int fontSize) {
    auto* label = AddRect(parent, name, position, size)->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = engine::Color::white;
    label->raycastTarget = false;
    if (engine::Font* font = OverlayFont()) label->font = engine::AssetRef<engine::Font>(font);
    return label;
}

engine::Button* StandInOverlay::AddButton(engine::Transform* parent, const std::string& name, const std::string& label,
                                          engine::Vector2 position, engine::Vector2 size, engine::Color color) {
    engine::RectTransform* rect = AddRect(parent, name, position, size);
    rect->gameObject()->AddComponent<engine::Image>()->color = color;
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    AddText(rect->transform(), "Label", label, engine::Vector2(0.0f, 0.0f), size, 56)->color = engine::Color::black;
    return button;
}
