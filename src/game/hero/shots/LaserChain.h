#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "game/hero/catalogue/WeaponTemplates.h"

// One hop of a chain laser: made where the previous link struck, it waits the weapon's chain
// delay, picks the nearest registered enemy this volley's chain has not struck yet, strikes it
// with its beam for its share of the damage and leaves the next hop there, until the weapon's
// links are used up. The hop's object template holds it two levels below its root, under the
// node with the beam's line renderer and Custom_Laser, whose line runs from the node's trail
// start (where the hop was made) to this object (the enemy struck).
class LaserChain : public engine::Behaviour {
public:
    int damage = 0;              // this hop's damage, after its own reduction at start
    engine::Vector3 laserOffset; // aimed above the target's origin, by enemy kind
    int chainCount = 0;          // the link number, 1 for the shot's own strike; set by the creator
    ENGINE_COMPONENT(LaserChain, damage, laserOffset, chainCount)

    engine::Ref<engine::Material> lineMat;          // the beam's own material, its glow animated
    engine::Ref<engine::LineRenderer> lineRenderer; // the beam node's line
    engine::Ref<engine::GameObject> targetObject;   // the object struck (an enemy or one of its parts)
    std::optional<WeaponTemplates::Weapon> weaponTemplate; // the chain weapon, set by the creator

    static constexpr float fireDelaySeconds = 0.05f;  // from choosing the target to the beam
    static constexpr float extraLifeSeconds = 0.2f;   // the hop outlives its beam's fade by this
    static constexpr float effectSeconds = 2.0f;      // the strike effect's life

    // Makes a hop of `weapon` at `position` under the level container. Null (logged) when the
    // weapon has no hop template or it holds no LaserChain.
    static LaserChain* Create(const WeaponTemplates::Weapon& weapon, engine::Vector3 position, int damage, int chainCount);

    // Properties
    [[nodiscard]] const WeaponTemplates::Weapon* WeaponTemplate() const { return weaponTemplate ? &*weaponTemplate : nullptr; }
    void SetWeaponTemplate(const WeaponTemplates::Weapon& value) { weaponTemplate = value; }
    [[nodiscard]] engine::Vector3 HitOffset() const { return laserOffset; }
    void SetHitOffset(engine::Vector3 value) { laserOffset = value; }
    [[nodiscard]] int Damage() const { return damage; }
    void SetDamage(int value) { damage = value; }
    [[nodiscard]] int ChainCount() const { return chainCount; }
    void SetChainCount(int value) { chainCount = value; }

    // The steps of a hop, also reachable by name ("ShowTrail", "FindTarget", "LaserFire").
    void ShowTrail();
    void FindTarget();
    void LaserFire();

    // Lifecycle
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetHomingOffset(engine::GameObject*& target);
    void AddChainLaser();
    void ShowStrike(engine::Vector3 point) const;
    void Strike(engine::GameObject& target, engine::Vector3 point);
    [[nodiscard]] engine::GameObject* Root() const;
    [[nodiscard]] engine::GameObject* BeamNode() const { return gameObject()->parent(); }
    [[nodiscard]] bool IsChainWeapon() const;
};
