#include "game/core/level/GameLayers.h"

#include <array>

#include "engine/core/LayerMask.h"

namespace {

constexpr int firstGameLayer = 8; // 0..7 keep the engine's built-in names

} // namespace

void GameLayers::Name() {
    constexpr std::array names{ForNotBULLET, MissCollider, BrknParts, LightHitEffect, ExplosionInteraction, ScreenQuad};
    for (std::size_t i = 0; i < names.size(); ++i) engine::LayerMask::SetLayerName(firstGameLayer + static_cast<int>(i), names[i]);
}

int GameLayers::ShotLayers() {
    const int layer = engine::LayerMask::NameToLayer(ForNotBULLET);
    return layer < 0 ? engine::LayerMask::kEverything : ~(1 << layer);
}
