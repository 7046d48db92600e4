#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "game/hero/level/BrokenPart.h"

// The level's root for everything spawned at run time (effects, bullets, wrecks, dead enemies)
// and the clean-up of debris: pieces appended to partsList lie untouched for waitTime, then
// shrink away and are destroyed, one per frame at most so that a large break-up is spread over
// many frames. lastAddForce remembers the bodies that just got a break-up push, so that a late
// explosion does not push them a second time.
//
// Both lists hold weak handles, drop records whose piece is gone, and are emptied whenever a
// level container wakes or ends, so nothing of one level lingers into the next.
class LevelContainer : public engine::Behaviour {
public:
    // A body that just got its break-up push.
    struct LastAddForce {
        float time = 0.0f; // game time of the push
        engine::Ref<engine::Rigidbody> rb;
    };

    static constexpr float pushMemorySeconds = 0.5f;
    static constexpr float debrisMass = 30.0f;
    static constexpr float vanishScale = 0.02f; // a shrinking piece below this x scale is destroyed

    engine::Ref<engine::GameObject> partsContainer; // where debris is gathered
    float hideSpeed = 7.0f;                         // shrink blend per second of expired debris
    float waitTime = 3.0f;                          // seconds a piece lies before it shrinks
    engine::AssetRef<engine::Material> crashTankMaterial; // burnt-wreck material of destroyed vehicles
    ENGINE_COMPONENT(LevelContainer, partsContainer, hideSpeed, waitTime, crashTankMaterial)

    // The current level's container; null outside a level.
    [[nodiscard]] static LevelContainer* Instance() { return instance.Get(); }

    // Debris waiting for clean-up, and bodies pushed within the last half second.
    static inline std::vector<BrokenPart> partsList;
    static inline std::vector<LastAddForce> lastAddForce;

    // Properties
    [[nodiscard]] engine::GameObject* PartsContainer() const { return partsContainer.Get(); }
    void SetPartsContainer(engine::GameObject* container) { partsContainer = container; }
    [[nodiscard]] engine::Material* CrashTankMaterial() const { return crashTankMaterial.Get(); }

    // Debris
    // Appends a piece with the current game time; null is ignored.
    static void AddBrokenPart(engine::GameObject* part);
    // Remembers a pushed body with the current game time; null is ignored.
    static void AddLastForce(engine::Rigidbody* rb);
    // Whether the body got a break-up push within the last half second; late explosions skip it.
    [[nodiscard]] static bool IsRecentlyPushed(const engine::Rigidbody* rb);
    // The usual break-up of one piece: under partsContainer, into partsList, given a rigid body
    // (its own or a new one) that goes into lastAddForce with a mass of 30. Returns the body, or
    // null for a null piece.
    engine::Rigidbody* AddDebris(engine::GameObject* piece);
    static void ClearLists();

    // Null is ignored; with includeChildren every descendant, inactive ones too (one rule with
    // the game manager's).
    static void SetLayer(engine::GameObject* gameObject, int layer, bool includeChildren);

    // Lifecycle
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CleanUpDebris(float now, float deltaTime);
    static void ForgetOldPush(float now);

    static inline engine::Ref<LevelContainer> instance;
};
