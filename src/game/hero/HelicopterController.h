#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/physics/BoxCollider.h"

// The hero helicopter of helicopter levels, the level's singleton. Of the mode it holds so far
// what the hero and the crash model tell it: the short invulnerability after each hit and the
// crash model touching the ground.
class HelicopterController : public engine::Behaviour {
public:
    // Scene data
    engine::Ref<engine::BoxCollider> hitBox; // the collider through which enemy fire hits the helicopter
    float hitTimeOut = 0.15f;       // seconds: fixed part of the invulnerability after a hit
    float hitRandomTimeOut = 0.15f; // seconds: random extra part, 0 up to this
    ENGINE_COMPONENT(HelicopterController, hitBox, hitTimeOut, hitRandomTimeOut)

    int fallStage = 0;          // 0 while the crashing helicopter falls, 1 once it has hit something
    float mainTimeOut = 0.15f;  // game time at which the current invulnerability ends

    // The level's helicopter; null outside a helicopter level.
    [[nodiscard]] static HelicopterController* Instance();

    // Every hit on the hero while it is the helicopter: the hit box rests for a moment.
    void HeroHit();
    // The crash model's trigger touched something.
    void HeroExplosionHelicopter() { fallStage = 1; }

    // Lifecycle
    void Awake() override;
    void OnDestroy() override;
};
