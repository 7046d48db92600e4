#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"

// A proximity mine: when `tankToCheck` comes closer than `senseDistance`, it breaks every
// destructible prop within `radius` (damage 1000, chained, pushed with `power`) and is gone. It
// shows and plays nothing of its own; without `tankToCheck` it never goes off.
class SenseBomb : public engine::Behaviour {
public:
    static constexpr int propDamage = 1000;

    engine::Ref<engine::GameObject> tankToCheck;
    float senseDistance = 3.0f; // metres; exactly this far does not set it off
    float radius = 3.0f;        // blast radius, metres
    float power = 5.0f;         // push handed to the props it breaks
    ENGINE_COMPONENT(SenseBomb, tankToCheck, senseDistance, radius, power)

    bool isBoom = false;

    // Sets the mine off, once.
    void Boom();

    void Update() override;
};
