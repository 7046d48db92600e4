#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"

// The infantry enemy. So far it carries only what the soldiers' bullets need of it: the kinds
// of soldier, which tell a rifle bullet from a rocket.
//
// TODO: the soldier itself is not built yet: its idle and attack logic, the burst fired on the
// animation's firing frame, ground contact, the ragdoll death and its registration. Until it is,
// nothing registers this component for scene data.
class Soldier : public engine::Behaviour {
public:
    // The kinds of soldier; the values are stored in scene data. Rifle and RifleBoat fire rifle
    // bullets, RPG and RPGHelicopter rockets; RifleHelicopter never fights.
    enum class SoldierTypes : int { Rifle = 0, RPG = 1, RifleHelicopter = 2, RPGHelicopter = 3, RifleBoat = 4 };

    ENGINE_COMPONENT(Soldier)
};
