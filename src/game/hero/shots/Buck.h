#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "game/hero/catalogue/WeaponTemplates.h"

namespace engine {
class DemolitionRigid;
class ExploderOption;
} // namespace engine

// One pellet of a buckshot: a small body thrown out of the shell's impact that explodes on its
// own fuse, with its own blast effect, camera shake and area damage. Its object also carries a
// rigid body, a sphere collider and at least two children, child 1 being the visible pellet.
// Outside a level (no level container) it only shows its blast and plays its sound.
class Buck : public engine::Behaviour {
public:
    float destroyTime = 0.0f; // seconds from start to the blast; set by the thrower
    WeaponTemplates::PrefabContainer explosionPrefab; // the blast effect and its scale
    WeaponTemplates::ShakeParams shakeParams;         // this pellet's own camera shake
    int damage = 1;            // dealt to each victim
    float explosionRadius = 0.0f; // set by the thrower
    bool noShake = false;      // the blast leaves the camera still
    ENGINE_COMPONENT(Buck, destroyTime, explosionPrefab, shakeParams, damage, explosionRadius, noShake)

    static constexpr float effectSeconds = 2.0f;  // the blast effect is removed this long after it shows
    static constexpr float removeSeconds = 0.5f;  // the pellet goes this long after its blast
    static constexpr float fadedShake = 0.5f;     // rotation shake from 100 units off the hero

    // Properties
    [[nodiscard]] float DestroyTime() const { return destroyTime; }
    void SetDestroyTime(float value) { destroyTime = value; }
    [[nodiscard]] int DamagePower() const { return damage; }
    void SetDamagePower(int value) { damage = value; }
    [[nodiscard]] float ExplosionRadius() const { return explosionRadius; }
    void SetExplosionRadius(float value) { explosionRadius = value; }
    void SetNoShake(bool value) { noShake = value; }

    // The blast (also by name, "Explosion"): effect, shake, sound, the pellet hidden, area damage.
    void Explosion();
    // Wall demolition at `point`, cut along the pellet's heading (`direction` is not used).
    void ImpactHit(engine::DemolitionRigid& rigid, const engine::RaycastHit& hit, engine::Vector3 point, engine::Vector3 direction);
    static void UpdateFragmentCrushMaterial(engine::ExploderOption& option);

    // Lifecycle
    void Awake() override;
    void Start() override; // lights the fuse

private:
    [[nodiscard]] engine::GameObject* ShowBlast() const;
    void Shake();
};
