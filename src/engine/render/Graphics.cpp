/*
 * Creates the destination before looking for a blitter, so the callback gets a prepared target and
 * the order must stay this way.
 */
#include "engine/render/Graphics.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace engine {

void Graphics::Blit(Texture* source, RenderTexture* destination, Material* material) {
    if (destination != nullptr) destination->Create();
    const RenderSystem* system = RenderSystem::Find();
    if (system != nullptr && system->blitter()) system->blitter()(source, destination, material);
}

} // namespace engine
