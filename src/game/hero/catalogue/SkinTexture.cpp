/*
 * Draws square textures from a handful of settings. Load reads and checks the settings, Make walks
 * the pixel grid and calls Sample at each pixel's centre, and Sample passes the point to
 * SurfacePattern or Mark according to the pattern's place in the enum. The colour depends only on
 * the settings and the point, with no state carried from pixel to pixel. A pixel takes one of the
 * three colours whole, so edges are not blended.
 */
#include "game/hero/catalogue/SkinTexture.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/anim/EnumJson.h"
#include "engine/data/AssetTypeRegistry.h"
#include "engine/math/Color32.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

namespace {

using Pattern = SkinTexture::Pattern;
using Settings = SkinTexture::Settings;
using engine::Color;
using engine::Vector2;

// Load enforces this limit, which holds a file's texture to 512 x 512 = 262144 pixels; Make does
// not check it.
constexpr int kLargestSize = 512;
constexpr float kTwoPi = 6.28318530718f;

// A new pattern needs a row here, and the table size raised, to be read and written by name.
constexpr engine::detail::EnumNameTable<Pattern, 16> kPatternNames{{
    {Pattern::Plain, "Plain"},     {Pattern::Panels, "Panels"}, {Pattern::Stripes, "Stripes"},
    {Pattern::Checks, "Checks"},   {Pattern::Spots, "Spots"},   {Pattern::Digital, "Digital"},
    {Pattern::Tiger, "Tiger"},     {Pattern::Waves, "Waves"},   {Pattern::Star, "Star"},
    {Pattern::Chevron, "Chevron"}, {Pattern::Bolt, "Bolt"},     {Pattern::Roundel, "Roundel"},
    {Pattern::Cross, "Cross"},     {Pattern::Diamond, "Diamond"}, {Pattern::Bars, "Bars"},
    {Pattern::Teeth, "Teeth"},
}};

// Floor, unlike truncation, keeps negative input in the 0..1 range: -0.25 gives 0.75.
float Frac(float x) { return x - std::floor(x); }

// A small integer hash, so blocky patterns are the same on every machine.
std::uint32_t Hash(int x, int y, int seed) {
    // The casts to unsigned make overflow wrap in a defined way; the same products in signed int
    // would be undefined.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

float Noise(const Settings& s, float u, float v) {
    // The seed slides the window over the noise field: seed 2 shifts it by 27.4 along u and about
    // 16.7 along v.
    const float offset = static_cast<float>(s.seed) * 13.7f;
    return engine::Mathf::PerlinNoise(u * s.scale + offset, v * s.scale + offset * 0.61f);
}

// Even-odd test against a closed outline in the centred square -1..1.
bool InsidePolygon(Vector2 p, const Vector2* points, std::size_t count) {
    bool inside = false;
    // j trails i by one and starts at the last point, so the closing edge is tested without
    // repeating the first point.
    for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
        const Vector2 a = points[i];
        const Vector2 b = points[j];
        // The first condition holds only for edges that straddle p.y, which also rules out a zero
        // divisor for horizontal edges.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

bool InsideStar(Vector2 p, float outer, float inner) {
    std::array<Vector2, 10> points{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Ten points 36 degrees apart alternate between the radii, making five tips; the added
        // quarter turn sets the first one straight up.
        const float angle = kTwoPi * static_cast<float>(i) / 10.0f + kTwoPi / 4.0f;
        const float radius = i % 2 == 0 ? outer : inner;
        points[i] = Vector2(std::cos(angle) * radius, std::sin(angle) * radius);
    }
    return InsidePolygon(p, points.data(), points.size());
}

Color SurfacePattern(const Settings& s, float u, float v) {
    switch (s.pattern) {
    case Pattern::Panels: {
        const float pu = Frac(u * s.scale);
        // Halving v makes panels twice as tall as wide: scale 4 gives four columns and two rows.
        const float pv = Frac(v * s.scale * 0.5f);
        if (pu < 0.04f || pv < 0.04f) return s.marks;
        const bool rivet = (pu > 0.08f && pu < 0.14f) && (pv > 0.08f && pv < 0.14f);
        return rivet ? s.accent : s.base;
    }
    case Pattern::Stripes: {
        // u + v is constant along a diagonal, hence slanted stripes: 40% marks, 10% accent and 50%
        // base.
        const float band = Frac((u + v) * s.scale);
        if (band < 0.4f) return s.marks;
        return band < 0.5f ? s.accent : s.base;
    }
    case Pattern::Checks:
        // Cell (1, 2) sums to 3 and takes the base. A negative odd sum leaves -1, which is still
        // not 0, so the alternation holds there too.
        return (static_cast<int>(std::floor(u * s.scale)) + static_cast<int>(std::floor(v * s.scale))) % 2 == 0 ? s.marks
                                                                                                                  : s.base;
    case Pattern::Spots: {
        const float n = Noise(s, u, v);
        if (n > 0.58f) return s.marks;
        return n < 0.40f ? s.accent : s.base;
    }
    case Pattern::Digital: {
        const float cells = s.scale * 4.0f;
        // Points in one cell share a hash, which makes solid blocks; at scale 4 there are 16 cells
        // across. Of the five remainders two give base, two marks and one accent.
        const std::uint32_t h = Hash(static_cast<int>(u * cells), static_cast<int>(v * cells), s.seed) % 5u;
        if (h < 2u) return s.base;
        return h < 4u ? s.marks : s.accent;
    }
    case Pattern::Tiger: {
        // The noise bends the stripes; without it they would be straight bands along v.
        const float wave = std::sin((u * s.scale + Noise(s, u, v) * 1.6f) * kTwoPi);
        if (wave > 0.45f) return s.marks;
        return wave < -0.85f ? s.accent : s.base;
    }
    case Pattern::Waves: {
        // The sine moves the bands up and down by a quarter of their period, in two full waves
        // across the texture.
        const float band = Frac(v * s.scale + 0.25f * std::sin(u * kTwoPi * 2.0f));
        if (band < 0.33f) return s.marks;
        return band < 0.66f ? s.base : s.accent;
    }
    // Plain ends here, filled with the base colour.
    default: return s.base;
    }
}

Color Mark(const Settings& s, Vector2 p) {
    const float radius = p.magnitude();
    switch (s.pattern) {
    case Pattern::Star:
        if (InsideStar(p, 0.9f, 0.38f)) return InsideStar(p, 0.55f, 0.23f) ? s.accent : s.marks;
        return s.base;
    case Pattern::Chevron:
        for (const float tip : {0.55f, 0.0f, -0.55f}) {
            // Height above an arm that falls 0.7 per unit of |x| from its tip. For tip 0.55, the
            // point (0.5, 0.3) has its arm at 0.2 and an edge of 0.1, so it is painted.
            const float edge = p.y - (tip - 0.7f * std::fabs(p.x));
            if (std::fabs(p.x) < 0.85f && edge > 0.0f && edge < 0.28f) return tip > 0.0f ? s.accent : s.marks;
        }
        return s.base;
    case Pattern::Bolt: {
        static constexpr std::array<Vector2, 7> bolt{Vector2(0.25f, 0.95f), Vector2(-0.45f, -0.05f), Vector2(0.0f, -0.05f),
                                                     Vector2(-0.3f, -0.95f), Vector2(0.5f, 0.15f), Vector2(0.05f, 0.15f),
                                                     Vector2(0.45f, 0.95f)};
        return InsidePolygon(p, bolt.data(), bolt.size()) ? s.marks : s.base;
    }
    case Pattern::Roundel:
        // Tested from the centre outwards, as each larger radius also contains the smaller ones.
        if (radius < 0.3f) return s.marks;
        if (radius < 0.6f) return s.accent;
        return radius < 0.9f ? s.marks : s.base;
    case Pattern::Cross: {
        const bool bar = (std::fabs(p.x) < 0.22f && std::fabs(p.y) < 0.85f) || (std::fabs(p.y) < 0.22f && std::fabs(p.x) < 0.85f);
        const bool edge = (std::fabs(p.x) < 0.32f && std::fabs(p.y) < 0.95f) || (std::fabs(p.y) < 0.32f && std::fabs(p.x) < 0.95f);
        // The bar lies wholly inside the edge shape, so it must be tested first; what remains is a
        // rim 0.1 wide.
        if (bar) return s.marks;
        return edge ? s.accent : s.base;
    }
    case Pattern::Diamond: {
        // This sum is constant along a diamond outline, so it serves as the distance from the
        // centre.
        const float d = std::fabs(p.x) + std::fabs(p.y);
        if (d < 0.4f) return s.accent;
        return d < 0.9f ? s.marks : s.base;
    }
    case Pattern::Bars:
        for (const float centre : {0.55f, 0.0f, -0.55f}) {
            if (std::fabs(p.y - centre) < 0.15f && std::fabs(p.x) < 0.85f) return s.marks;
        }
        return s.base;
    case Pattern::Teeth: {
        if (p.y > 0.35f || p.y < -0.65f || std::fabs(p.x) > 0.9f) return s.base;
        const float tooth = std::fabs(Frac((p.x + 0.9f) * 2.5f) - 0.5f) * 2.0f; // 1 at the gaps, 0 at the points
        // The accent hangs from 0.35 down to -0.25 where tooth is 0 and tapers to nothing where it
        // is 1. A width of 1.8 at 2.5 repeats per unit gives four and a half teeth.
        return p.y > 0.35f - 0.6f * (1.0f - tooth) ? s.accent : s.marks;
    }
    default: return s.base;
    }
}

} // namespace

Color SkinTexture::Sample(const Settings& settings, float u, float v) {
    // Relies on the enum's order: surface patterns must stay before Star and centred marks from
    // Star on, or they reach the wrong switch and come out as plain base.
    if (settings.pattern < Pattern::Star) return SurfacePattern(settings, u, v);
    return Mark(settings, Vector2(u * 2.0f - 1.0f, v * 2.0f - 1.0f));
}

std::unique_ptr<engine::Texture2D> SkinTexture::Make(const std::string& name, const Settings& settings) {
    const int size = settings.size;
    auto texture = std::make_unique<engine::Texture2D>(name, size, size);
    std::vector<engine::Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    // Needs a size of at least 1, which Load ensures for files and other callers must ensure
    // themselves.
    const float step = 1.0f / static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The half-pixel offset samples centres: size 4 gives 0.125, 0.375, 0.625 and 0.875,
            // which keeps centred marks symmetric.
            const float u = (static_cast<float>(x) + 0.5f) * step;
            const float v = (static_cast<float>(y) + 0.5f) * step;
            pixels.emplace_back(Sample(settings, u, v));
        }
    }
    (void)texture->SetPixels32(std::move(pixels));
    texture->Apply();
    return texture;
}

std::unique_ptr<engine::Asset> SkinTexture::Load(const engine::Json& file, engine::AssetLoadContext& context) {
    Settings settings;
    if (!engine::AssetTypeRegistry::ReadFields(file, settings, context)) return nullptr;
    // Checked before Make, which reserves size x size pixels and divides by the size.
    if (settings.size < 1 || settings.size > kLargestSize) {
        context.Fail("size", "a skin is 1 to " + std::to_string(kLargestSize) + " pixels across");
        return nullptr;
    }
    // The texture is named after the path's last part, and NameSkins later copies that name into
    // the skin records.
    const std::size_t slash = context.path.rfind('/');
    return Make(slash == std::string::npos ? context.path : context.path.substr(slash + 1), settings);
}

engine::Json ToJsonValue(SkinTexture::Pattern value) { return engine::detail::EnumToJson(value, kPatternNames); }

bool FromJsonValue(const engine::Json& in, SkinTexture::Pattern& value, engine::JsonReader& reader) {
    return engine::detail::EnumFromJson(in, value, reader, kPatternNames);
}
