#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector4.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

// The beam and trail of laser and bullet objects, on the node that carries their line renderer.
// A trail (without the old laser system) draws its line from the trail start to the shot every
// frame, so a trail shot's streak follows it; a laser beam casts its own ray.
class Custom_Laser : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> HitEffect;     // the end of the beam (a trail: the shot)
    engine::Ref<engine::GameObject> startPointPos; // the start of the trail
    float HitOffset = 0.0f;        // units the end sits off the surface along its normal
    bool useLaserRotation = false; // the end turns like the beam, else towards the surface
    float MaxLength = 0.0f;        // units: the beam's reach
    float MainTextureLength = 1.0f; // texture repeats per unit of beam
    float NoiseTextureLength = 1.0f;
    engine::Vector4 Length{1.0f, 1.0f, 1.0f, 1.0f}; // texture scales of "_MainTex" (x, y) and "_Noise" (z, w)
    bool LaserSaver = false;       // the line was switched on once
    bool UpdateSaver = false;      // the beam stopped following its ray
    bool _oldLaserSystem = true;   // a ray-cast beam; false: a trail between two nodes
    ENGINE_COMPONENT(Custom_Laser, HitEffect, startPointPos, HitOffset, useLaserRotation, MaxLength, MainTextureLength,
                     NoiseTextureLength, Length, LaserSaver, UpdateSaver, _oldLaserSystem)

    // Taken at start
    engine::Ref<engine::LineRenderer> Laser;
    std::vector<engine::Ref<engine::ParticleSystem>> Effects; // every system below this node
    std::vector<engine::Ref<engine::ParticleSystem>> Hit;     // every system below HitEffect

    // Bound in asset data: switches the beam off and stops its effects.
    void DisablePrepare();

    // Lifecycle
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void FollowTrail();
};
