#pragma once

#include "engine/data/ComponentFields.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleSystemRenderMode { Billboard, Stretch, HorizontalBillboard, VerticalBillboard };

// Draws the particles of the ParticleSystem on the same object with its material.
class ParticleSystemRenderer final : public Renderer {
public:
    ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
    ENGINE_COMPONENT(ParticleSystemRenderer, sharedMaterials, shadowCastingMode, receiveShadows, sortingOrder, renderMode)

    // Around every live particle; empty at the object without a system or particles.
    [[nodiscard]] Bounds bounds() const override;
};

} // namespace engine
