#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"

// The crash trigger of the hero helicopter's body: the first thing it touches, a standing
// soldier figure aside, ends the fall. It then takes its own rigid body and box collider away, so
// it reports once.
class HeroHitCollider : public engine::Behaviour {
public:
    ENGINE_COMPONENT(HeroHitCollider)

    void OnTriggerEnter(engine::Collider* other) override;
};
