#pragma once
#include <optional>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "fight/arena/GameZone.h"
#include "game/hero/catalogue/WeaponTemplates.h"

// One bomblet of a top-view buckshot: thrown out where the shell struck, it blasts on its own
// fuse and reports a splash alone where it lies. Its object carries a rigid body and a sphere
// collider; child 1 is the visible bomblet.
class BuckTV : public engine::Behaviour {
public:
    float destroyTime = 0.0f; // seconds from start to the blast; set by the shell
    WeaponTemplates::PrefabContainer explosionPrefab; // the blast effect and its scale
    int damage = 1;
    // Set by the shell; the blast reaches as far as the serving splash check does, whatever this says.
    float explosionRadius = 0.0f;
    ENGINE_COMPONENT(BuckTV, destroyTime, explosionPrefab, damage, explosionRadius)

    static constexpr float blastScale = 0.7f;      // of the effect's scale
    static constexpr float blastSeconds = 2.0f;
    static constexpr float removeSeconds = 0.5f;   // the bomblet outlives its blast by this

    std::optional<GameZone::TankData> tankData;
    engine::Ref<engine::GameObject> cameraObj;

    // Properties
    [[nodiscard]] float DestroyTime() const { return destroyTime; }
    void SetDestroyTime(float value) { destroyTime = value; }
    [[nodiscard]] int Damage() const { return damage; }
    void SetDamage(int value) { damage = value; }
    [[nodiscard]] float ExplosionRadius() const { return explosionRadius; }
    void SetExplosionRadius(float value) { explosionRadius = value; }
    [[nodiscard]] const std::optional<GameZone::TankData>& TankData() const { return tankData; }
    void SetTankData(std::optional<GameZone::TankData> value) { tankData = std::move(value); }

    // The blast (also by name, "Explosion"): effect, sound, the bomblet hidden, the splash.
    void Explosion();

    // Lifecycle
    void Awake() override;
    void Start() override; // lights the fuse
};
