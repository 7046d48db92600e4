#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/physics/BoxCollider.h"

// The hero plane of plane levels, the level's singleton. Of the mode it holds so far what the
// hero tells it: the short invulnerability after each hit.
class PlaneController : public engine::Behaviour {
public:
    // Scene data
    engine::Ref<engine::BoxCollider> hitBox; // the collider through which enemy fire hits the plane
    float hitTimeOut = 0.15f;       // seconds: fixed part of the invulnerability after a hit
    float hitRandomTimeOut = 0.15f; // seconds: random extra part, 0 up to this
    ENGINE_COMPONENT(PlaneController, hitBox, hitTimeOut, hitRandomTimeOut)

    float mainTimeOut = 0.15f; // game time at which the current invulnerability ends

    // The level's plane; null outside a plane level.
    [[nodiscard]] static PlaneController* Instance();

    // Every hit on the hero while it is the plane: the hit box rests for a moment.
    void HeroHit();

    // Lifecycle
    void Awake() override;
    void OnDestroy() override;
};
