#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"

// The enemy tank of the campaign levels. So far it carries only what its shells need of it: the
// kinds of shell its gun fires, which the shells read and the turret, the anti-aircraft gun and
// the naval guns borrow.
//
// TODO: the tank itself is not built yet: its gun and rocket mounts, health and health bar,
// route, alarm and the fire scheduler's contract (IEnemyTankGun). Until it is, levels use the
// stand-in enemy, and nothing registers this component for scene data.
class EnemyTank : public engine::Behaviour {
public:
    // The kinds of shell; the values are stored in scene and template data.
    enum class EnemyBulletTypes : int { Standart = 0, TwoShoots = 1, Fire = 2, Rocket = 3, Laser = 4 };

    ENGINE_COMPONENT(EnemyTank)
};
