#pragma once
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <LinearMath/btMotionState.h>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BulletPool.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsObjectInfo.h"
#include "engine/physics/SlotList.h"

namespace engine {
class Collider;
class Rigidbody;
} // namespace engine

namespace engine::detail {

// The physics world's side of one Rigidbody.
struct BodyRecord {
    PhysicsObjectInfo info;
    Ref<Rigidbody> rigidbody;
    std::unique_ptr<btCompoundShape> compound; // children are owned by their collider records
    BulletPool<btRigidBody>::Ptr body;
    std::unique_ptr<btMotionState> motion;     // tells which bodies are awake; dynamic bodies only
    std::vector<PhysicsId> colliders;          // every collider that moves with the body
    std::vector<PhysicsId> children;           // compound child i -> its collider
    // False when the body's one collider sits at its centre of mass and is Bullet's shape itself,
    // which spares Bullet the compound's extra pass over every contact.
    bool usesCompound = true;
    Vector3 centerOfMass = Vector3::zero;      // in the body's frame; Bullet's body origin sits here
    // The transform's pose as of the last sync; a difference means the game moved it.
    Vector3 posePosition = Vector3::zero;
    Quaternion poseRotation = Quaternion::identity;
    Vector3 velocityBeforeStep = Vector3::zero;
    std::optional<Vector3> movePosition;
    std::optional<Quaternion> moveRotation;
    float dampingStep = 0.0f;                  // the step length the damping was converted for
    int depth = 0;                             // of its object in the hierarchy: parents write first
    bool moved = false;                        // placed by MovePosition/MoveRotation since the last write
    bool awakeBeforeStep = false;
    std::uint64_t visitMark = 0;               // AwakeBodies' last pass over this body
    ObjectHandle transformHandle;              // of the transform it follows
    bool dirty = false;                        // waiting for a rebuild
    bool inWorld = false;
};

// The physics world's side of one Collider.
struct ColliderRecord {
    PhysicsObjectInfo info;                    // of `object`, when the collider stands alone
    Ref<Collider> collider;
    ColliderShape shape;
    Vector3 builtScale = Vector3::one;
    PhysicsId body;                            // the body it moves with; null when static
    int childIndex = -1;                       // in the body's compound; -1 when it stands alone
    BulletPool<btCollisionObject>::Ptr object; // when it stands alone
    // Standalone: the shape's world pose. Compound child: its pose in the body's frame.
    Vector3 lastPosition = Vector3::zero;
    Quaternion lastRotation = Quaternion::identity;
    // The transform's world matrix as of the last sync; while it reads the same, neither pose
    // nor scale can have changed, which spares the full test for the many colliders at rest.
    std::array<float, 16> lastMatrix{};
    int layer = 0;
    bool dirty = false;                        // waiting to be placed again
    bool shapeDirty = true;                    // the shape must be built again
    bool moving = false;                       // a static collider the game moved since the last step
    std::uint64_t movedInStep = 0;             // the read before a step in which it last moved
    ObjectHandle transformHandle;              // of the transform it follows
};

// The records of one physics world, and the lookups from Bullet objects back to them.
struct PhysicsTables {
    SlotList<BodyRecord> bodies;
    SlotList<ColliderRecord> colliders;

    // The collider a hit or contact on `object` touched; `childIndex` is the compound child
    // for bodies and is ignored otherwise.
    [[nodiscard]] ColliderRecord* ColliderAt(const btCollisionObject& object, int childIndex) const;
    [[nodiscard]] static const PhysicsObjectInfo* InfoOf(const btCollisionObject& object) {
        return static_cast<const PhysicsObjectInfo*>(object.getUserPointer());
    }
    // Whether a side of a contact with `object` has a behaviour that listens to contacts, as of
    // `listenerVersion` (World::contactListenerVersion()).
    [[nodiscard]] bool Listens(const PhysicsObjectInfo& info, std::uint64_t listenerVersion) const;
    // Makes `info` what the object says about itself; the user indices carry the owner's handle.
    static void Bind(btCollisionObject& object, PhysicsObjectInfo& info) {
        object.setUserPointer(&info);
        object.setUserIndex(static_cast<int>(info.owner.index));
        object.setUserIndex2(static_cast<int>(info.owner.generation));
    }
};

} // namespace engine::detail
