#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector4.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

// The beam and trail of laser and bullet objects: a line renderer on the same object drawn
// either as a beam cast forward from the object up to MaxLength, ending at the first thing it
// meets (the beam system), or as a trail from startPointPos to HitEffect (with _oldLaserSystem
// off), which is how bullets draw their streak from a trailing start point to the bullet.
class Custom_Laser : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> HitEffect;     // end of the beam; the bullet itself for a trail
    engine::Ref<engine::GameObject> startPointPos; // start of the trail
    float HitOffset = 0.0f;         // units the beam's end stands off the surface it meets
    bool useLaserRotation = false;  // the end effect turns like the beam, not towards the surface
    float MaxLength = 0.0f;         // units of the beam's forward cast
    float MainTextureLength = 1.0f; // "_MainTex" repeats per unit of beam length
    float NoiseTextureLength = 1.0f; // "_Noise" repeats per unit of beam length
    engine::Vector4 Length{1.0f, 1.0f, 1.0f, 1.0f}; // texture scales: "_MainTex" (x, y), "_Noise" (z, w)
    bool LaserSaver = false;  // the line renderer was switched on once
    bool UpdateSaver = false; // the beam stopped following its cast (DisablePrepare)
    bool _oldLaserSystem = true; // the beam system; false draws the trail between the two points
    ENGINE_COMPONENT(Custom_Laser, HitEffect, startPointPos, HitOffset, useLaserRotation, MaxLength, MainTextureLength,
                     NoiseTextureLength, Length, LaserSaver, UpdateSaver, _oldLaserSystem)

    // Taken at start: the line renderer, every particle system below this component and every
    // one below HitEffect.
    engine::Ref<engine::LineRenderer> Laser;
    std::vector<engine::Ref<engine::ParticleSystem>> Effects;
    std::vector<engine::Ref<engine::ParticleSystem>> Hit;

    // The beam goes out: its line off, its effects stop, and it no longer follows its cast.
    // Also reachable by name, "DisablePrepare", for animation data.
    void DisablePrepare();

    // Lifecycle
    void Awake() override;
    void Start() override;
    // After everything moved this frame, so the line meets a bullet where it is drawn.
    void LateUpdate() override;

private:
    void UpdateBeam(engine::LineRenderer& line);
    void UpdateTrail(engine::LineRenderer& line) const;
};
