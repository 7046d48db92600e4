#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Collider;
class DemolitionRigid;
} // namespace engine
class IEnemyTank;

// The damage one impact of a hero shot deals where it lands: to the touched object first (the
// direct hit), then to everything within the blast radius (the area stage), with pushes on
// loose bodies, debris, props set off and walls demolished. It lives for that one impact and
// remembers which enemy tanks it has hit, so a tank takes one hit per impact however many of
// its colliders the blast covers, and whether a wall came down, so one impact demolishes once.
class ShotImpact {
public:
    struct Settings {
        // In the helicopter mode a shot asks a wall's health before it demolishes it; lasers never ask.
        bool askWallHealth = false;
        engine::Vector3 cutDirection; // the shot's heading, for the fragments of a demolished wall
    };

    static constexpr float propPower = 200.0f;    // push of a hit prop's broken pieces
    static constexpr float pushForce = 100.0f;    // impulse of the blast on loose bodies
    static constexpr float pushRadius = 2.0f;
    static constexpr float pushUpwards = 1.0f;
    static constexpr float ragdollSettleSeconds = 0.1f; // a soldier's ragdoll younger than this is not pushed
    static constexpr float debrisDrag = 0.1f;

    ShotImpact(const engine::RaycastHit& hit, Settings settings);

    // The touched object takes `damage`: an enemy tank among its parents once, then the first
    // of: the hit contract, a barrel on the object itself, a prop, a jet-pack trooper, a robot
    // part, an exploder object, a demolition wall.
    void Direct(int damage);
    // Every collider within `radius` of `center` (all layers), in the order found: props that
    // blasts set loose fall free and are pushed, and props, enemies, exploder objects and a
    // wall take `damage` (the caller halves it). Enemies get the direct hit record.
    void Area(engine::Vector3 center, float radius, int damage);

    [[nodiscard]] bool HasDemolishedWall() const { return wallDemolished; }

    // What a blast at `center` does to one collider on the layer "Explosion interaction": a
    // barrel above it goes off; a kinematic body of its own falls free (and becomes timed debris
    // when tagged "BrknParts"); the first body above it is pushed (100, radius 2, upwards 1),
    // a soldier's only 0.1 s after its death. Shared by every kind of blast.
    static void LetLooseAndPush(engine::Collider& collider, engine::Vector3 center);

private:
    void HitTankOnce(IEnemyTank& tank, int damage, const engine::RaycastHit& hit);
    void DemolishWall(engine::DemolitionRigid& piece, int damage);

    engine::RaycastHit hit;
    Settings settings;
    std::vector<engine::Ref<engine::Component>> hitTanks; // the enemy tanks this impact has hit
    bool wallDemolished = false;
};
