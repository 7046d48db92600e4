#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "game/hero/contracts/IExplosion.h"

// A burnt-out jeep standing in the scenery. It is not an enemy (it never registers and its hit
// counts no kill), but the first hit that reaches it blows it apart into burnt parts.
class DestroyJeep : public engine::Behaviour, public IExplosion {
public:
    engine::AssetRef<engine::Material> crashTankMaterial;
    ENGINE_COMPONENT(DestroyJeep, crashTankMaterial)

    bool isHit = false; // blown apart

    // Only the first call acts; the damage value is not used.
    void HitByBullet(const engine::RaycastHit& hit, int damage) override;
    // One physics step later every part is pushed from `explosionCenter` and joins the debris.
    engine::Routine ExplosionEffect(engine::Vector3 explosionCenter);
};
