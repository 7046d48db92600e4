/*
 * Sprite paths are built here, loaded through Find and applied to images by Frame and Style.
 * CodeSprites lists the same paths for the content check, so a path that code starts to use must
 * be added there to be checked. A sprite that cannot be loaded leaves the image's own look in
 * place.
 */
#include "game/core/ui/UiKit.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/data/ContentFolder.h"
#include "engine/data/ContentResources.h"
#include "engine/data/ContentValidator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

constexpr const char* kColours[] = {"Green", "Blue", "Red", "Orange", "Grey"};
constexpr const char* kStates[] = {"", "_Pressed", "_Disabled"};
constexpr float kCanvasUnitsPerPixel = 2.0f; // the atlases hold 50 pixels a unit, the canvases 100

// "UI/Kit/Icons/Ad" gives "UI/Kit/Icons"; a path without a slash gives an empty view. The result
// points into the argument, which must outlive it.
std::string_view AtlasOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

// The border scale that fits both borders of each axis inside `size`, alike on both axes.
float BorderFit(const engine::Sprite& sprite, engine::Vector2 size) {
    // x and z are the left and right borders, y and w the bottom and top. At 50 pixels a unit a
    // 20-pixel border becomes 40 canvas units.
    const engine::Vector4 b = sprite.border() * (100.0f / sprite.pixelsPerUnit());
    float fit = 1.0f;
    // Two borders of 40 in a width of 60 give 80 / 60, about 1.33, which shrinks each to 30.
    // Starting at 1 means borders are never enlarged, and an axis of size 0 is left out of the
    // division.
    if (size.x > 0.0f && b.x + b.z > size.x) fit = std::max(fit, (b.x + b.z) / size.x);
    if (size.y > 0.0f && b.y + b.w > size.y) fit = std::max(fit, (b.y + b.w) / size.y);
    return fit;
}

} // namespace

// "Green" with "_Pressed" gives "UI/Kit/Frames/Button_Green_Pressed"; the empty state is the
// normal picture.
std::string UiKit::ButtonSprite(std::string_view colour, std::string_view state) {
    return "UI/Kit/Frames/Button_" + std::string(colour) + std::string(state);
}

std::vector<std::string> UiKit::CodeSprites() {
    std::vector<std::string> paths{window, backdrop, opaqueBackdrop, ribbonGold, closeIcon, adIcon, lockIcon};
    // Five colours in three states add 15 paths to the seven fixed ones.
    for (const char* colour : kColours)
        for (const char* state : kStates) paths.push_back(ButtonSprite(colour, state));
    return paths;
}

engine::Sprite* UiKit::Find(std::string_view path) {
    engine::ContentResources::Install();
    // An asset of another type also comes back as null.
    return dynamic_cast<engine::Sprite*>(engine::Resources::TryLoad(path));
}

void UiKit::Frame(engine::Image& image, std::string_view path, engine::Vector2 size) {
    engine::Sprite* sprite = Find(path);
    if (sprite == nullptr) return;
    image.sprite = sprite;
    image.type = engine::Image::Type::Sliced;
    image.pixelsPerUnitMultiplier = BorderFit(*sprite, size);
}

void UiKit::Style(engine::Button& button, engine::Image& image, std::string_view colour, engine::Vector2 size) {
    Frame(image, ButtonSprite(colour), size);
    // An image that still has no sprite keeps its colour and the button its transition.
    if (image.sprite.Get() == nullptr) return;
    // White leaves the sprite's own colours untinted.
    image.color = engine::Color::white;
    button.transition = engine::Selectable::Transition::SpriteSwap;
    button.spriteState.pressedSprite = Find(ButtonSprite(colour, "_Pressed"));
    button.spriteState.disabledSprite = Find(ButtonSprite(colour, "_Disabled"));
}

void UiKit::RegisterContentCheck() {
    // Each atlas file that code sprites live in is read as usual, then asked for those sprites.
    std::vector<std::string> atlases;
    // The 22 paths come down to two atlases, Frames and Icons, so each file is registered once.
    for (const std::string& path : CodeSprites()) {
        const std::string atlas(AtlasOf(path));
        if (std::find(atlases.begin(), atlases.end(), atlas) == atlases.end()) atlases.push_back(atlas);
    }
    for (const std::string& atlas : atlases) {
        const std::string file = engine::ContentFolder::ResourceFileName(atlas);
        // The check holds its own copies of both strings, because the loop's variables are gone
        // when it runs later.
        engine::ContentValidator::RegisterFileCheck(file, [atlas, file](std::string_view) -> engine::ContentLoadResult {
            engine::ContentResources::FileResult read = engine::ContentResources::LoadFile(atlas);
            if (!read.result) return read.result;
            const auto* loaded = dynamic_cast<const engine::SpriteAtlas*>(read.asset.get());
            if (loaded == nullptr) return engine::ContentLoadResult::Failure({file, "", "", "is not a sprite atlas"});
            for (const std::string& path : CodeSprites()) {
                if (AtlasOf(path) != atlas) continue;
                // The extra 1 skips the slash between atlas and sprite name.
                const std::string name = path.substr(atlas.size() + 1);
                if (!loaded->Contains(name))
                    return engine::ContentLoadResult::Failure({file, "", "sprites", "has no sprite '" + name + "', which the game's code asks for"});
            }
            return {};
        });
    }
}
