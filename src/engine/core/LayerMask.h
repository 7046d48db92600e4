#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of layers (bit i = layer i), and the process-wide table of layer names.
struct LayerMask {
    int value = 0;

    static constexpr int kLayerCount = 32;
    static constexpr int kEverything = -1;

    [[nodiscard]] bool Contains(int layer) const { return layer >= 0 && layer < kLayerCount && (value & (1 << layer)) != 0; }
    [[nodiscard]] static LayerMask FromLayer(int layer) { return LayerMask{layer >= 0 && layer < kLayerCount ? 1 << layer : 0}; }

    // -1 when no layer has that name.
    [[nodiscard]] static int NameToLayer(std::string_view name);
    // Empty for layers without a name.
    [[nodiscard]] static std::string LayerToName(int layer);
    // Unknown names are skipped (and logged).
    [[nodiscard]] static int GetMask(std::initializer_list<std::string_view> names);
    // The game names its layers once at start-up; 0..7 keep the engine's built-in names.
    static void SetLayerName(int layer, std::string name);
};

} // namespace engine
