#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "fight/assault/Fight.h"

// One hop of a chain laser, made where the chain last struck: a tenth of a second on it jumps
// to the nearest red unit the chain has not struck, strikes it for half the damage it came with
// (a splash alone) and leaves the next hop there, for three hops in all. Its template holds it
// two levels below the root, under the beam (Custom_Laser) whose line runs from where the hop
// was made to the hop.
class LaserChainTV : public engine::Behaviour {
public:
    // Carried on the template; no step reads them.
    engine::Vector3 laserOffset;
    engine::Vector3 hitOffset;
    float delay = 0.3f;
    BaseCamp::Fight::Types botSide = BaseCamp::Fight::Types::Green;
    ENGINE_COMPONENT(LaserChainTV, laserOffset, hitOffset, delay, botSide)

    static constexpr int lastHopCount = 3;           // a hop whose count is this or less makes the next
    static constexpr float beamEmission = 2.0f;
    static constexpr float beamRiseSeconds = 0.1f;
    static constexpr float findTargetSeconds = 0.1f;
    static constexpr float fireSeconds = 0.05f;      // from choosing the target to the strike
    static constexpr float lifeSeconds = 1.4f;       // from choosing the target; also the beam's fade
    static constexpr const char* emission = "_Emission";

    float showTrailAfter = 0.5f; // set to 0 at start; not otherwise read
    float damage = 0.0f;         // halved (truncated) at start
    int chainCount = 0;          // hops so far, counting this one from its start
    std::vector<engine::Ref<engine::GameObject>> tanksInChain; // struck or left out
    engine::Ref<engine::GameObject> targetObject;
    engine::RaycastHit raycastHit; // not read
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::Material> lineMat;
    engine::Ref<engine::GameObject> cameraObj;

    // Properties
    [[nodiscard]] float Damage() const { return damage; }
    void SetDamage(float value) { damage = value; }
    [[nodiscard]] int ChainCount() const { return chainCount; }
    void SetChainCount(int value) { chainCount = value; }
    [[nodiscard]] const std::vector<engine::Ref<engine::GameObject>>& TanksInChain() const { return tanksInChain; }
    void SetTanksInChain(std::vector<engine::Ref<engine::GameObject>> value) { tanksInChain = std::move(value); }

    // The steps of a hop, also reachable by name ("ShowTrail", "FindTarget", "LaserFire").
    void ShowTrail();
    void FindTarget();
    void LaserFire();

    // Lifecycle
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void AddChainLaser();
    [[nodiscard]] bool InChain(const engine::GameObject* unit) const;
    [[nodiscard]] engine::GameObject* Root() const;
    [[nodiscard]] engine::GameObject* BeamNode() const { return gameObject()->parent(); }
};
