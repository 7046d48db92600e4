/*
 * Reads and replaces an emission module's bursts by index; a bad index is logged and leaves the
 * list as it was, and neither method adds entries.
 */
#include "engine/render/ParticleSystemModules.h"

#include <string>

#include "engine/base/Log.h"

namespace engine {

ParticleBurst ParticleSystemEmissionModule::GetBurst(int index) const {
    // Valid indices end at burstCount() - 1: with 2 bursts, 0 and 1 pass and 2 is refused.
    if (index < 0 || index >= burstCount()) {
        Debug::LogError("ParticleSystem: no burst " + std::to_string(index) + " (" + std::to_string(burstCount()) + " set)");
        return ParticleBurst{};
    }
    return bursts[static_cast<std::size_t>(index)];
}

bool ParticleSystemEmissionModule::SetBurst(int index, const ParticleBurst& burst) {
    if (index < 0 || index >= burstCount()) {
        Debug::LogError("ParticleSystem: cannot set burst " + std::to_string(index) + " (" +
                        std::to_string(burstCount()) + " set); add it to the bursts first");
        return false;
    }
    bursts[static_cast<std::size_t>(index)] = burst;
    return true;
}

} // namespace engine
