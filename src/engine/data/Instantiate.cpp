/*
 * Makes a copy of an object or template and puts it into the current world. The overloads only
 * fill in a Placement, and the template ones pass on their root first; Place then clones the
 * original detached, gives the copy its pose, attaches it and returns it. The result is null when
 * there is no world or the copy could not be attached.
 */
#include "engine/data/Instantiate.h"

#include <memory>
#include <optional>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/BulkCreateScope.h"
#include "engine/data/ObjectCloner.h"
#include "engine/data/Template.h"

namespace engine {
namespace {

struct Placement {
    Transform* parent = nullptr;
    bool keepWorldPose = false;               // the original's world pose instead of its local one
    std::optional<Vector3> position;          // world
    std::optional<Quaternion> rotation;       // world
};


// The order matters: the pose is set while the copy is detached and its local pose equals its
// world pose, then the copy is attached, and a requested world pose comes last.
GameObject* Place(const GameObject& original, const Placement& placement) {
    World* world = World::Current();
    if (world == nullptr) {
        Debug::LogError("Instantiate: no world to put a copy of '" + original.name() + "' in");
        return nullptr;
    }
    std::unique_ptr<GameObject> copy = ObjectCloner::CloneDetached(original);
    copy->SetName(original.name() + "(Clone)");
    Transform& t = *copy->transform();
    // Skipped for a parent without keepWorldPose, where the original's local pose counts: local
    // position (1,0,0) under an unrotated, unscaled parent at (5,0,0) ends at (6,0,0).
    if (placement.keepWorldPose || placement.parent == nullptr) {
        // A detached template's local pose is its world pose.
        t.SetLocalPosition(original.transform()->position());
        t.SetLocalRotation(original.transform()->rotation());
        // An original of scale 1 under a parent of scale 2 has a world scale of 2, which the copy
        // takes over.
        if (placement.parent != nullptr) t.SetLocalScale(original.transform()->lossyScale());
    }
    // Waking waits until the copy is placed, so Awake already sees its final pose and parent.
    const BulkCreateScope bulk(*world);
    GameObject* placed = placement.parent != nullptr ? Transform::Adopt(std::move(copy), placement.parent, placement.keepWorldPose)
                                                     : GameObject::AttachToScene(std::move(copy));
    if (placed == nullptr) return nullptr;
    // These are world values, so they can be set only once the parent is known.
    if (placement.position) placed->transform()->SetPosition(*placement.position);
    if (placement.rotation) placed->transform()->SetRotation(*placement.rotation);
    return placed;
}

} // namespace

GameObject* Instantiate(const GameObject& original) { return Place(original, Placement{}); }

GameObject* Instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace) {
    return Place(original, Placement{parent, instantiateInWorldSpace, std::nullopt, std::nullopt});
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    // With keepWorldPose false, position and rotation are world values, but the scale stays
    // relative to the parent.
    return Place(original, Placement{parent, false, position, rotation});
}

GameObject* Instantiate(const Template& original) { return Instantiate(original.root()); }

GameObject* Instantiate(const Template& original, Transform* parent, bool instantiateInWorldSpace) {
    return Instantiate(original.root(), parent, instantiateInWorldSpace);
}

GameObject* Instantiate(const Template& original, Vector3 position, Quaternion rotation, Transform* parent) {
    return Instantiate(original.root(), position, rotation, parent);
}

} // namespace engine
