#pragma once
#include "engine/physics/SlotList.h"

namespace engine {
class Collider;
}

namespace engine::detail {

class PhysicsScene;
struct BodyRecord;
struct ColliderRecord;
struct PhysicsTables;

// Puts a collider where it belongs in Bullet: into the compound shape of the nearest Rigidbody
// above it, or into an object of its own (static, a trigger, or a mesh that follows a kinematic
// body). Bodies whose compound changes are handed back for rebuilding.
class ColliderPlacer {
public:
    // Bodies to rebuild after a change; either may be null.
    struct Rebuilds {
        PhysicsId left;   // the body the collider was part of
        PhysicsId joined; // the body it is part of now
    };

    ColliderPlacer(PhysicsScene& scene, PhysicsTables& tables) : scene_(scene), tables_(tables) {}

    // Places the collider afresh, building its shape again when it or the scale changed.
    [[nodiscard]] Rebuilds Place(PhysicsId id);
    // Takes the collider out of Bullet and out of its body.
    [[nodiscard]] PhysicsId Detach(ColliderRecord& record);

private:
    void AttachStandalone(PhysicsId id, ColliderRecord& record, const BodyRecord* owner);
    [[nodiscard]] PhysicsId OwnerBody(const Collider& collider) const;

    PhysicsScene& scene_;
    PhysicsTables& tables_;
};

} // namespace engine::detail
