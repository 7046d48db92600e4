#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/SlotList.h"

class btCollisionShape;
class btRigidBody;
class btTypedConstraint;

namespace engine {

class Collider;
class Joint;
class Rigidbody;

namespace detail {
class AwakeBodies;
class ColliderPlacer;
class ContactTracker;
class JointSet;
class PhysicsQueries;
class PhysicsScene;
class PoseSync;
struct PhysicsTables;
} // namespace detail

// The physics of one game world: the Bullet world, the records of every enabled Rigidbody and
// Collider, and the fixed step. Each fixed step (after the components' FixedUpdate) it takes up
// transforms the game moved, runs one Bullet step of the fixed delta time, writes the bodies'
// poses back to their transforms and then raises the contact and trigger messages. Around the
// Bullet step it does work only for what moved or can move: bodies that sleep, colliders that
// stand still and pairs nobody listens to cost nothing.
// No game code runs while Bullet steps, so Bullet is never changed under it: new and changed
// colliders and bodies are marked and built before the next step or query, and removals take
// their objects out of Bullet at once.
class PhysicsWorld final : public Subsystem {
public:
    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld() override;

    // The current world's physics, made on first use; null when there is no world.
    [[nodiscard]] static PhysicsWorld* Current();
    // The current world's physics if it was made; null otherwise.
    [[nodiscard]] static PhysicsWorld* Existing();

    // Stepping
    void OnPhase(FramePhase phase) override;
    // One physics step of `seconds` with its messages. The frame loop calls it; tools may too.
    void Simulate(float seconds);
    // Takes up moved transforms and pending changes now instead of at the next step.
    void SyncTransforms();

    // Settings
    [[nodiscard]] Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 gravity);

    // Queries: ray and sphere casts, overlaps.
    [[nodiscard]] const detail::PhysicsQueries& queries();

    // Counts, for tools and tests.
    [[nodiscard]] std::size_t bodyCount() const;
    [[nodiscard]] std::size_t colliderCount() const;
    [[nodiscard]] std::size_t touchingPairCount() const;
    // Joints whose constraint is in the Bullet world now.
    [[nodiscard]] std::size_t jointCount() const;

    // Engine internals used by Rigidbody and Collider.
    [[nodiscard]] detail::PhysicsId AddBody(Rigidbody& rigidbody);
    void RemoveBody(detail::PhysicsId id);
    // Mass, kinematic state or centre of mass changed, or the hierarchy did: rebuilt before
    // the next step or query.
    void BodyChanged(detail::PhysicsId id);
    // Drag, gravity use or constraints changed: applied at once.
    void BodySettingsChanged(detail::PhysicsId id);
    [[nodiscard]] detail::PhysicsId AddCollider(Collider& collider);
    void RemoveCollider(detail::PhysicsId id);
    // The shape (when `shapeChanged`), the trigger flag or the hierarchy changed.
    void ColliderChanged(detail::PhysicsId id, bool shapeChanged);
    // The Bullet body with every pending change applied; null for an unknown id.
    [[nodiscard]] btRigidBody* BulletBody(detail::PhysicsId id);
    [[nodiscard]] Vector3 CenterOfMass(detail::PhysicsId id);
    void SetMoveTarget(detail::PhysicsId id, std::optional<Vector3> position, std::optional<Quaternion> rotation);
    // Colliders moving with a body; raw pointers for this call only.
    [[nodiscard]] std::vector<Collider*> CollidersOf(detail::PhysicsId body);
    [[nodiscard]] Rigidbody* AttachedBody(detail::PhysicsId collider);
    [[nodiscard]] std::optional<Bounds> ColliderBounds(detail::PhysicsId collider);
    // Joints: joined before the next step or query once both their bodies are in.
    [[nodiscard]] detail::PhysicsId AddJoint(Joint& joint);
    void RemoveJoint(detail::PhysicsId id);
    void JointChanged(detail::PhysicsId id);
    [[nodiscard]] bool IsJointJoined(detail::PhysicsId id);
    // Null while the joint is not joined.
    [[nodiscard]] btTypedConstraint* JointConstraint(detail::PhysicsId id);

private:
    void Flush();
    void RebuildBody(detail::PhysicsId id);
    void MarkCollider(detail::PhysicsId id);
    void MarkBody(detail::PhysicsId id);
    void RefilterAll();
    void ReadPoses(float stepSeconds);

    std::unique_ptr<detail::PhysicsScene> scene_;
    std::unique_ptr<detail::PhysicsTables> tables_;
    std::unique_ptr<detail::AwakeBodies> awake_;
    std::unique_ptr<detail::ContactTracker> contacts_;
    std::unique_ptr<detail::PhysicsQueries> queries_;
    std::unique_ptr<detail::PoseSync> poses_;
    std::unique_ptr<detail::ColliderPlacer> placer_;
    std::unique_ptr<detail::JointSet> joints_;
    std::unique_ptr<btCollisionShape> placeholder_; // the shape of bodies with no solid collider
    std::vector<detail::PhysicsId> dirtyColliders_;
    std::vector<detail::PhysicsId> dirtyBodies_;
    Vector3 gravity_ = Vector3(0.0f, -9.81f, 0.0f);
    std::uint64_t matrixVersion_ = 0;
    float lastStepSeconds_ = 0.02f;
    float dampingStepSeconds_ = 0.02f; // the step length every body's damping was converted for
    bool simulating_ = false;
};

} // namespace engine
