/*
 * Enters layers 8 to 15 in the engine's table, each under a fixed name.
 */
#include "game/core/level/GameLayers.h"

#include "engine/core/LayerMask.h"

void GameLayers::NameAll() {
    engine::LayerMask::SetLayerName(ForNotBULLET, "ForNotBULLET");
    engine::LayerMask::SetLayerName(MissCollider, "MissCollider");
    engine::LayerMask::SetLayerName(BrknParts, "BrknParts");
    engine::LayerMask::SetLayerName(LightHitEffect, "LightHitEffect");
    // This name contains a space, unlike its constant; look-ups by name must use it exactly so.
    engine::LayerMask::SetLayerName(ExplosionInteraction, "Explosion interaction");
    engine::LayerMask::SetLayerName(ScreenQuad, "ScreenQuad");
    engine::LayerMask::SetLayerName(Ground, "Ground");
    engine::LayerMask::SetLayerName(Water, "Water");
}
