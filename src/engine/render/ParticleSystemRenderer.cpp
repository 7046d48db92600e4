/*
 * Computes world bounds by moving each particle from simulation space to world space and merging
 * their boxes.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

Bounds ParticleSystemRenderer::bounds() const {
    const Transform* t = transform();
    const Vector3 origin = t != nullptr ? t->position() : Vector3::zero;
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (system == nullptr || system->particleCount() == 0) return Bounds(origin, Vector3::zero);
    const Matrix4x4 toWorld = system->simulationToWorldMatrix();
    bool first = true;
    Bounds box;
    for (const Particle& p : system->particles()) {
        // Only the position goes through the matrix; startSize is used as it is, whatever the
        // frame's scale.
        const Bounds one(toWorld.MultiplyPoint3x4(p.position), Vector3::one * p.startSize);
        // Merging into the default box instead would pull the world origin into the result.
        if (first) {
            box = one;
            first = false;
        } else {
            box.Encapsulate(one);
        }
    }
    return box;
}

} // namespace engine
