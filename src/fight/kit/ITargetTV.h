#pragma once
#include <optional>

#include "engine/physics/RaycastHit.h"
#include "fight/arena/EnemyBot.h"
#include "fight/arena/GameZone.h"

namespace engine {
class GameObject;
}

// An arena tank as the arena's hit checks and shooters see it; the player's tank and the bots
// implement it. Only the arena zone's hit checks call AddDamage.
class ITargetTV {
public:
    virtual ~ITargetTV() = default;

    // Shooters drop a target whose state is Dead.
    [[nodiscard]] virtual EnemyBot::StateTypes GetState() const = 0;
    // The tank's scene object, for this call only.
    [[nodiscard]] virtual engine::GameObject* GetGameObject() const = 0;
    // The tank takes `damage` from the attacker `tankData` (none: no one is credited) at `hit`.
    virtual void AddDamage(float damage, const std::optional<GameZone::TankData>& tankData, const engine::RaycastHit& hit) = 0;
};
