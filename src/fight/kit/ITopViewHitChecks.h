#pragma once
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "fight/arena/GameZone.h"

// The hit checks that every top-view bullet reports its impacts to, whatever scene it flies in:
// the base assault's fight controller answers them in the fight scene, the arena zone in the
// arena, the target range its own. One implementer serves per world: a component claims the
// service from its Awake (Serve) and gives it up in its OnDestroy (StopServing); the newest
// claim serves. Bullets reach it through TopViewHits.
class ITopViewHitChecks {
public:
    // What a direct hit struck.
    struct DirectHit {
        engine::Ref<engine::GameObject> hitTank; // the unit or tank it damaged; none when it struck no tank
        bool hitHouse = false;                   // it broke a wall
    };

    virtual ~ITopViewHitChecks() = default;

    // The direct hit at `hit` with the bullet's damage and its shooter's score record (none from
    // a base-assault shooter). Called at the impact, right before the splash.
    virtual DirectHit BulletHitCheck(const engine::RaycastHit& hit, float damageValue,
                                     const std::optional<GameZone::TankData>& tankData) = 0;
    // The splash around the impact at `hit` (a splash alone has only the point filled in).
    // `hitTank` took the direct hit and is spared; `hitHouse` tells that a wall already broke.
    virtual void BulletHitCheckSpheraCast(const engine::RaycastHit& hit, float damageValue,
                                          const std::optional<GameZone::TankData>& tankData, const engine::GameObject* hitTank,
                                          bool hitHouse) = 0;
    // The red units, in list order, that homing bolts, chain hops and volleys look among; for
    // this call only.
    [[nodiscard]] virtual std::vector<engine::GameObject*> RedUnits() const = 0;

    // Serving
    // The checks serving the current world; null when no scene offers any.
    [[nodiscard]] static ITopViewHitChecks* Current();
    // From the implementer's Awake; false when it is not a component (it cannot serve).
    static bool Serve(ITopViewHitChecks& self);
    // From the implementer's OnDestroy; nothing when another one serves.
    static void StopServing(const ITopViewHitChecks& self);
};
