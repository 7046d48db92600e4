#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {
class Button;
class Image;
class Sprite;
} // namespace engine

// The UI kit's pictures for screens that code builds (the stand-in ad and consent windows):
// sprites of the generated atlases under resources/UI/Kit, named "<atlas>/<sprite>". Screens in
// content name the same paths in their files; tools/artgen/ui_kit.py is their side of it.
class UiKit {
public:
    static constexpr const char* displayFont = "fonts/BebasNeue-Bold"; // titles, numbers, captions
    static constexpr const char* bodyFont = "fonts/DejaVuSans";        // sentences
    static constexpr const char* window = "UI/Kit/Frames/Window";
    static constexpr const char* backdrop = "UI/Kit/Frames/Backdrop";
    static constexpr const char* opaqueBackdrop = "UI/Kit/Frames/Backdrop_Opaque";
    static constexpr const char* ribbonGold = "UI/Kit/Frames/Ribbon_Gold";
    static constexpr const char* closeIcon = "UI/Kit/Icons/Close";
    static constexpr const char* adIcon = "UI/Kit/Icons/Ad";
    static constexpr const char* lockIcon = "UI/Kit/Icons/Lock";

    // A kit button's sprites by colour: "Green", "Blue", "Red", "Orange" or "Grey".
    [[nodiscard]] static std::string ButtonSprite(std::string_view colour, std::string_view state = "");

    // Every sprite path code asks for; the content check finds each in its atlas.
    [[nodiscard]] static std::vector<std::string> CodeSprites();
    // The sprite at `path`; null, with nothing logged, where the content folder has no kit (a
    // test's), so the picture falls back to its plain colour.
    [[nodiscard]] static engine::Sprite* Find(std::string_view path);
    // Draws `image` as the kit frame at `path`, nine-sliced with its corners kept round in `size`.
    static void Frame(engine::Image& image, std::string_view path, engine::Vector2 size);
    // Draws the button's image as a kit button of `colour` that shows its pressed and disabled pictures.
    static void Style(engine::Button& button, engine::Image& image, std::string_view colour, engine::Vector2 size);
    // Registers the content check's reading of the kit's atlases: each code sprite must be in one.
    static void RegisterContentCheck();
};
