#pragma once
#include <memory>
#include <string>

#include "engine/base/Fields.h"
#include "engine/base/JsonTypes.h"
#include "engine/math/Color.h"

namespace engine {
class Asset;
class JsonReader;
class Texture2D;
struct AssetLoadContext;
} // namespace engine

// The tanks' own colours, their pattern skins and their decals, drawn from a few numbers instead
// of art: a content file {"type": "SkinTexture", "fields": {...}} becomes a Texture2D whose pixels
// are the pattern in the file's colours. A decal's `base` is usually clear, so only its mark shows
// on the plate it is painted on.
class SkinTexture {
public:
    enum class Pattern : int {
        // Whole-surface patterns
        Plain, Panels, Stripes, Checks, Spots, Digital, Tiger, Waves,
        // Marks centred on a clear ground
        Star, Chevron, Bolt, Roundel, Cross, Diamond, Bars, Teeth,
    };

    struct Settings {
        int size = 64;            // pixels across and up (1..512)
        Pattern pattern = Pattern::Plain;
        engine::Color base = engine::Color::white;   // the ground
        engine::Color marks = engine::Color::black;  // the pattern's main colour
        engine::Color accent = engine::Color::gray;  // a third colour where the pattern has one
        float scale = 4.0f;       // how often a surface pattern repeats across the texture
        int seed = 0;             // varies the noisy patterns
        ENGINE_FIELDS(Settings, size, pattern, base, marks, accent, scale, seed)
    };

    // The texture of `settings` under that name.
    [[nodiscard]] static std::unique_ptr<engine::Texture2D> Make(const std::string& name, const Settings& settings);
    // The colour at (u, v) in 0..1 of the pattern, for tests and previews.
    [[nodiscard]] static engine::Color Sample(const Settings& settings, float u, float v);

    // The asset loader of "SkinTexture" files.
    [[nodiscard]] static std::unique_ptr<engine::Asset> Load(const engine::Json& file, engine::AssetLoadContext& context);
};

// Patterns read and write by name in content files.
[[nodiscard]] engine::Json ToJsonValue(SkinTexture::Pattern value);
bool FromJsonValue(const engine::Json& in, SkinTexture::Pattern& value, engine::JsonReader& reader);
