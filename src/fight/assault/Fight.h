#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"

namespace BaseCamp {

// The combat component of a base-assault vehicle, on either side. So far it holds the unit's
// side, which top-view bullets read to pass through their own side's units, and its hit
// operation, which the template-only projectiles and the hit checks call.
class Fight : public engine::Behaviour {
public:
    enum class Types : int {
        Green = 0, // the player's side
        Red = 1,   // the defenders
    };

    Types botSide = Types::Green;
    ENGINE_COMPONENT(Fight, botSide)

    // The hit operation: the health on the unit's TankParamsTV drops by `hitPower`.
    // TODO: death, the side lists and the health bar; until they stand a unit only loses health.
    void SetDamage(float hitPower);
};

} // namespace BaseCamp
