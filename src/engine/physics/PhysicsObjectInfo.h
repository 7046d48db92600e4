#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/physics/SlotList.h"

namespace engine::detail {

enum class PhysicsObjectKind : std::uint8_t {
    Body,     // a rigidbody: one Bullet body whose compound shape holds its solid colliders
    Collider, // one collider on its own: static, a trigger, or a mesh moved with a kinematic body
};

// What a Bullet collision object says about itself; its user pointer points here. It names its
// owner by handle, so a contact or hit can be turned back into a component that may be gone.
// The broadphase filter reads only these fields, so changing one means re-adding the object.
struct PhysicsObjectInfo {
    ObjectHandle owner;      // the Rigidbody (Body) or Collider (Collider) component
    PhysicsObjectKind kind = PhysicsObjectKind::Collider;
    PhysicsId record;        // the world's record of this object
    int bodyIndex = -1;      // slot of the rigidbody it belongs to, -1 for none; one body never meets itself
    int layerBits = 0;       // the layers of the colliders it carries (bit i = layer i)
    bool isTrigger = false;
    bool hasRigidbody = false;
    bool isDynamic = false;  // moved by the solver (a non-kinematic rigidbody)
    bool isSolid = true;     // false for a body with no solid collider: it never pairs and is never hit

    // Not read by the filter:
    bool wasActive = false;  // a body awake before the step that runs or ran last
    // Whether a behaviour that listens to contacts sits on an object this one reports to (its
    // colliders' objects and its rigidbody's object), as of World::contactListenerVersion()
    // `listenerVersion`; 0 when not worked out since the object was last placed.
    mutable bool hasListener = false;
    mutable std::uint64_t listenerVersion = 0;
};

// Whether Bullet should look at a pair at all: the layers collide and the pair can push or
// send a message. Contacts need a dynamic body and no trigger; a trigger needs a rigidbody on
// either side.
[[nodiscard]] bool PairCanInteract(const PhysicsObjectInfo& a, const PhysicsObjectInfo& b);

} // namespace engine::detail
