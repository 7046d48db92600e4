/*
 * Adds an enabled light to the current render system and removes it again when it is disabled.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSystem.h"

namespace engine {

void Light::OnEnable() {
    if (RenderSystem* system = RenderSystem::Current()) system->Add(*this);
}

void Light::OnDisable() {
    if (RenderSystem* system = RenderSystem::Find()) system->Remove(*this);
}

} // namespace engine
