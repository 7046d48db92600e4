#pragma once
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/physics/DemolitionRigid.h"
#include "game/hero/contracts/IWallHealth.h"

class House;

// A demolition wall piece as the game uses it: it knows its house (for the texture patch of its
// cut faces), has a strength that only helicopter-mode hits wear down, and as a loose connected
// cluster it damps sudden jolts of its velocity so a falling chunk of wall does not bounce away.
class WallPiece : public engine::DemolitionRigid, public IWallHealth {
public:
    static constexpr float jolt = 1.0f;           // a velocity change above this (units per second) is damped
    static constexpr float joltBlendPerStep = 0.01f; // times the physics step: the share of the jolt let through

    engine::Vector4 colorUV;   // (u, v, u + 0.001, v + 0.001) from the house's coordUV; zero without a house
    float wallHealth = 300.0f; // left of the piece's strength in the helicopter mode
    ENGINE_COMPONENT_DECLARE(WallPiece, simulationType, objectType, activateByImpact, unyielding, colorUV, wallHealth)

    engine::Ref<House> house;   // the house this piece belongs to; null for a lone wall
    engine::Vector3 oldVelocity; // the velocity at the previous physics step

    // Commands
    // Takes `damage` off the strength and returns what is left; the caller cuts the piece at 0 or below.
    float HitWall(float damage) override;

    // Lifecycle
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
};
