/*
 * Takes hit damage off the health held by a neighbouring component.
 */
#include "fight/assault/Fight.h"

#include "fight/kit/TankParamsTV.h"

namespace BaseCamp {

void Fight::SetDamage(float hitPower) {
    // Without a TankParamsTV the hit does nothing; health may drop below zero.
    if (auto* params = GetComponent<TankParamsTV>()) params->health -= hitPower;
}

} // namespace BaseCamp
