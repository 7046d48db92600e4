#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"

namespace engine {

class Collider;
class Rigidbody;

// A breakable wall piece. It holds still (inactive or kinematic) until the game activates it,
// typically when a blast reaches it, and then falls and tumbles as a dynamic body. A connected
// cluster is one body made of the shards below it (each a child object with its colliders);
// demolishing it breaks the touched shards off as pieces of their own. The game reads
// `unyielding` to leave a piece uncut. Subclasses that add their own start-up call
// DemolitionRigid::Awake first.
class DemolitionRigid : public Behaviour {
public:
    enum class SimulationType {
        Dynamic,   // falls and can be pushed
        Sleeping,  // dynamic, resting until something touches or pushes it
        Inactive,  // holds still until activated
        Kinematic, // holds still (or is moved by the game) until activated
    };
    enum class ObjectType {
        Mesh,             // one piece
        ConnectedCluster, // shards held together until demolished
    };

    // Settings from scene data, read when the piece wakes.
    SimulationType simulationType = SimulationType::Dynamic;
    ObjectType objectType = ObjectType::Mesh;
    bool activateByImpact = true; // whether an impact's activation applies to this piece
    bool unyielding = false;      // never cut into fragments

    ENGINE_COMPONENT(DemolitionRigid, simulationType, objectType, activateByImpact, unyielding)

    // Lifecycle: gives the object a Rigidbody (when it has none) in the starting state.
    void Awake() override;
    void Start() override;

    // State
    [[nodiscard]] SimulationType state() const { return state_; }
    [[nodiscard]] bool IsInactiveOrKinematic() const {
        return state_ == SimulationType::Inactive || state_ == SimulationType::Kinematic;
    }
    [[nodiscard]] Rigidbody* body() const;

    // Commands
    // Lets an inactive or kinematic piece fall; false when it was not held still.
    bool Activate();
    // Breaks the shards of this cluster that `colliders` belong to off into dynamic pieces of
    // their own (moved beside the cluster in the hierarchy); the other shards stay together.
    // Returns the new pieces; empty for a piece that is not a connected cluster.
    std::vector<DemolitionRigid*> DemolishCluster(const std::vector<Collider*>& colliders);

private:
    void ApplyState(SimulationType state);
    [[nodiscard]] GameObject* ShardOf(const Collider& collider) const;

    SimulationType state_ = SimulationType::Dynamic;
};

} // namespace engine
