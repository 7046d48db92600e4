#pragma once
#include "engine/core/Behaviour.h"

// The arena's bot tank. For now it holds the two kinds the top-view bullets and the arena's
// target contract already carry; the bot's driving and firing live with the arena.
class EnemyBot : public engine::Behaviour {
public:
    // The same names and values as TankParamsTV::TankType: a bullet's record carries the
    // shooter's type in this one, and values pass between the two unchanged.
    enum class TankType : int {
        Ranger = 0, Crusher = 1, Archer = 2, Tesla = 3, Thunder = 4, Chaos = 5, Annihilator = 6, Avenger = 7,
        Eagleeye = 8, Flicker = 9, Devastator = 10,
    };

    // What an arena tank is doing; shooters drop a target that is Dead.
    enum class StateTypes : int { Idle = 0, Moving = 1, Waiting = 2, Dead = 3 };
};
