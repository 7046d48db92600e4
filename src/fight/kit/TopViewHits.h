#pragma once
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "fight/arena/GameZone.h"

namespace engine {
class GameObject;
struct RaycastHit;
} // namespace engine

// How a top-view bullet reports to the hit checks serving its world (ITopViewHitChecks). Where
// none serve (a scene outside the arena and the base assault) a report does nothing: the
// bullet still stops, shows its hit and plays its sound, and the damage goes nowhere.
class TopViewHits {
public:
    // A direct hit: the direct check, then the splash around it with the tank it damaged and
    // whether it broke a wall.
    static void ReportDirect(const engine::RaycastHit& hit, float damage, const std::optional<GameZone::TankData>& tankData);
    // A splash alone at `point`: its hit record holds only the point, with no tank and no wall.
    static void ReportSplash(engine::Vector3 point, float damage, const std::optional<GameZone::TankData>& tankData);
    // The red units of the serving checks in their order, for this call only; none without checks.
    [[nodiscard]] static std::vector<engine::GameObject*> RedUnits();
};
