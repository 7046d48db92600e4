#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"

// An older shake of the aiming camera's rig, kept for scenes that still carry it; nothing in the
// game calls it (the camera shake of the levels is CamShake).
class CameraShake : public engine::Behaviour {
public:
    static constexpr int Vibrato = 10;
    static constexpr float Randomness = 90.0f;

    bool shaking = false; // a shake runs

    ENGINE_COMPONENT(CameraShake, shaking)

    // Shakes the position of the main camera's parent for `duration` seconds by up to `strength`
    // units, then pulses the vibration (the lightest pop with `minVibro`) when the profile has it
    // on. Ignored while a shake runs.
    void Shakel(bool minVibro, float duration, float strength);
    void ShakeHouseFall() {}

    // Lifecycle
    void OnEnable() override;
    void Start() override;
};
