#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/PhysicsObjectInfo.h"
#include "engine/physics/SlotList.h"

namespace engine {
class Component;
class Transform;
} // namespace engine

namespace engine::detail {

class AwakeBodies;
class PhysicsScene;
struct BodyRecord;
struct ColliderRecord;
struct PhysicsTables;

// Keeps Bullet's poses and the transforms in step: before a step it takes up what the game
// moved (transforms, MovePosition, colliders moving inside a body), after it writes the
// bodies' poses back. It hears of moved transforms from the transforms themselves
// (Transform::SetChangesTracked), so transforms that stand still cost nothing. Changes it
// cannot apply in place (a new layer or scale) come back as colliders to place again.
class PoseSync {
public:
    PoseSync(PhysicsScene& scene, PhysicsTables& tables, AwakeBodies& awake) : scene_(scene), tables_(tables), awake_(awake) {}
    ~PoseSync();

    // A record follows the transform of its component from now on / no longer.
    void Track(Component& component, PhysicsObjectKind kind, PhysicsId id);
    void Untrack(PhysicsObjectKind kind, PhysicsId id);

    // Takes up every tracked transform that changed since the last call. Before a step
    // (`beforeStep`) static colliders that stood still since the last such call also stop
    // waking what lies on them. Returns the colliders that must be placed again.
    [[nodiscard]] std::vector<PhysicsId> ReadChanges(bool beforeStep);
    // A body to be placed by MovePosition/MoveRotation at the next step.
    void MoveLater(PhysicsId body) { moves_.push_back(body); }
    // Places the bodies MovePosition/MoveRotation moved.
    void ReadMoves();
    // Writes the pose of each body of `moved` (parents first) to its transform.
    void WriteBodies(const std::vector<PhysicsId>& moved);

private:
    struct Follower {
        PhysicsObjectKind kind;
        PhysicsId id;
        friend bool operator==(const Follower&, const Follower&) = default;
    };
    struct Tracked {
        Ref<Transform> transform;        // null for a free entry
        std::vector<Follower> followers; // the records on this transform's object
    };

    [[nodiscard]] Tracked* Find(const Transform& transform);

    void ReadBody(BodyRecord& record);
    void ReadChild(ColliderRecord& child, std::vector<PhysicsId>& changed);
    void ReadStandalone(ColliderRecord& record, bool beforeStep, std::vector<PhysicsId>& changed);
    void FinishReshaped();
    void SettleStatics();

    PhysicsScene& scene_;
    PhysicsTables& tables_;
    AwakeBodies& awake_;
    // Tracked transforms, found through their handle's index: the registry keeps indices dense.
    std::vector<Tracked> tracked_;
    std::vector<std::uint32_t> trackedAt_; // handle index -> 1 + place in tracked_; 0 for none
    std::vector<std::uint32_t> freeTracked_;
    std::vector<PhysicsId> moves_;
    std::vector<PhysicsId> reshaped_;      // bodies whose compound children moved in this read
    std::vector<PhysicsId> movingStatics_; // static colliders the game moved lately
    std::uint64_t reads_ = 0;              // reads before a step so far
};

} // namespace engine::detail
