/*
 * Keeps a Bullet world matched to the game's rigidbodies, colliders and joints, and advances it on
 * the fixed step. Structural changes mark a record dirty, and Flush later places the marked
 * colliders, rebuilds the marked bodies and then builds joints. Accessors that depend on placement
 * flush first, so they see pending changes. Simulate reads the game's transforms, flushes, steps
 * Bullet, writes body poses back and then dispatches contacts. A PhysicsId may outlive its record,
 * so lookups check for null and stale ids are ignored.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <string>

#include <btBulletDynamicsCommon.h>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/AwakeBodies.h"
#include "engine/physics/BodyAssembler.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderPlacer.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/JointSet.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PhysicsPose.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PoseSync.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using detail::BodyRecord;
using detail::ColliderRecord;
using detail::PhysicsId;

namespace {

constexpr float kPlaceholderRadius = 0.05f;
// Flushing a change may reveal another (a collider placed into a body that must be rebuilt);
// a few rounds always settle it.
constexpr int kMaxFlushRounds = 4;

// Counts the ancestors: a root gives 0, its grandchild gives 2.
int DepthOf(const Transform* transform) {
    int depth = 0;
    for (const Transform* t = transform->parent(); t != nullptr; t = t->parent()) ++depth;
    return depth;
}

} // namespace

PhysicsWorld::PhysicsWorld()
    : scene_(std::make_unique<detail::PhysicsScene>()),
      tables_(std::make_unique<detail::PhysicsTables>()),
      awake_(std::make_unique<detail::AwakeBodies>(*tables_)),
      contacts_(std::make_unique<detail::ContactTracker>()),
      queries_(std::make_unique<detail::PhysicsQueries>(scene_->world(), *tables_)),
      poses_(std::make_unique<detail::PoseSync>(*scene_, *tables_, *awake_)),
      placer_(std::make_unique<detail::ColliderPlacer>(*scene_, *tables_)),
      joints_(std::make_unique<detail::JointSet>(*scene_, *tables_)),
      placeholder_(std::make_unique<btSphereShape>(kPlaceholderRadius)),
      matrixVersion_(detail::LayerCollisionMatrix::version()) {
    scene_->world().setGravity(detail::ToBullet(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
    // Bullet must let go of every object before the records that own them are freed.
    joints_->RemoveAll();
    for (int i = 0; i < tables_->bodies.capacity(); ++i) {
        BodyRecord* record = tables_->bodies.At(i);
        if (record != nullptr && record->inWorld) scene_->Remove(*record->body);
    }
    for (int i = 0; i < tables_->colliders.capacity(); ++i) {
        ColliderRecord* record = tables_->colliders.At(i);
        if (record != nullptr && record->object) scene_->Remove(*record->object);
    }
}

PhysicsWorld* PhysicsWorld::Current() {
    World* world = World::Current();
    return world != nullptr ? &world->GetSubsystem<PhysicsWorld>() : nullptr;
}

PhysicsWorld* PhysicsWorld::Existing() {
    const World* world = World::Current();
    return world != nullptr ? world->FindSubsystem<PhysicsWorld>() : nullptr;
}

// Stepping

void PhysicsWorld::OnPhase(FramePhase phase) {
    if (phase == FramePhase::FixedStep) Simulate(Time::fixedDeltaTime());
}

void PhysicsWorld::Simulate(float seconds) {
    if (simulating_) {
        Debug::LogError("PhysicsWorld: a step was asked for from inside a step's messages; ignored");
        return;
    }
    // Written as a negation so that NaN is turned away along with zero and negative lengths.
    if (!(seconds > 0.0f)) return;
    // Stays set until Dispatch returns, because contact messages run game code that could ask for
    // another step.
    simulating_ = true;
    // Set before ReadPoses, whose flushes rebuild bodies with damping for this length.
    lastStepSeconds_ = seconds;
    ReadPoses(seconds);
    // Flushing can remove objects and so wake their neighbours; those bodies must be touched
    // before BeforeStep runs.
    for (const PhysicsId id : scene_->TakeWoken()) awake_->Touch(id);
    awake_->BeforeStep();
    scene_->Step(seconds);
    // Body poses are written first, so the transforms of colliders below them have moved by the
    // time changes are read.
    poses_->WriteBodies(awake_->Moved());
    // Colliders that stand alone but move with a body follow it now, so queries between steps
    // find them where the body is.
    for (const PhysicsId id : poses_->ReadChanges(false)) MarkCollider(id);
    const World* world = World::Current();
    contacts_->Collect(scene_->dispatcher(), *tables_, world != nullptr ? world->contactListenerVersion() : 1,
                       world != nullptr ? world->contactListenerCount() : 0);
    contacts_->Dispatch();
    simulating_ = false;
}

// Reusing the last step length keeps the damping from being converted again between steps.
void PhysicsWorld::SyncTransforms() { ReadPoses(lastStepSeconds_); }

void PhysicsWorld::ReadPoses(float stepSeconds) {
    // This first flush settles pending work before poses are compared; the second places the
    // colliders that the comparison marked.
    Flush();
    if (stepSeconds != dampingStepSeconds_) {
        // Drag is converted to Bullet's damping for one step length.
        dampingStepSeconds_ = stepSeconds;
        for (int i = 0; i < tables_->bodies.capacity(); ++i) {
            BodyRecord* record = tables_->bodies.At(i);
            const Rigidbody* rigidbody = record != nullptr ? record->rigidbody.Get() : nullptr;
            // A body rebuilt by the flush above may already have the new damping: if the step goes
            // from 0.02 to 0.01, its dampingStep reads 0.01 and it is skipped.
            if (rigidbody == nullptr || record->dampingStep == stepSeconds) continue;
            record->body->setDamping(detail::BodyAssembler::DragToDamping(rigidbody->drag(), stepSeconds),
                                     detail::BodyAssembler::DragToDamping(rigidbody->angularDrag(), stepSeconds));
            record->dampingStep = stepSeconds;
        }
    }
    for (const PhysicsId id : poses_->ReadChanges(true)) MarkCollider(id);
    poses_->ReadMoves();
    Flush();
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    gravity_ = gravity;
    // Bullet also writes this gravity into active bodies that don't opt out, so the loop below
    // must come after it to apply each rigidbody's own setting.
    scene_->world().setGravity(detail::ToBullet(gravity));
    for (int i = 0; i < tables_->bodies.capacity(); ++i) {
        BodyRecord* record = tables_->bodies.At(i);
        const Rigidbody* rigidbody = record != nullptr ? record->rigidbody.Get() : nullptr;
        if (rigidbody == nullptr) continue;
        detail::BodyAssembler::ApplyGravity(*record->body, *rigidbody, gravity);
        // A sleeping body would hang where it is until something woke it; kinematic ones don't
        // respond to gravity.
        if (!rigidbody->isKinematic()) record->body->activate(true);
    }
    awake_->TouchAll();
}

const detail::PhysicsQueries& PhysicsWorld::queries() {
    // Pending changes are applied, but transforms moved since the last sync are not read here;
    // that takes SyncTransforms or a step.
    Flush();
    return *queries_;
}

std::size_t PhysicsWorld::bodyCount() const { return tables_->bodies.size(); }

std::size_t PhysicsWorld::colliderCount() const { return tables_->colliders.size(); }

std::size_t PhysicsWorld::touchingPairCount() const { return contacts_->pairCount(); }

std::size_t PhysicsWorld::jointCount() const { return joints_->joinedCount(); }

// Bodies

PhysicsId PhysicsWorld::AddBody(Rigidbody& rigidbody) {
    auto record = std::make_unique<BodyRecord>();
    record->rigidbody = Ref<Rigidbody>(&rigidbody);
    record->compound = std::make_unique<btCompoundShape>();
    btVector3 inertia(0, 0, 0);
    // Inertia of the placeholder as a solid sphere, 0.4 * mass * radius squared: a mass of 1 gives
    // 0.4 * 0.05 * 0.05 = 0.001. RebuildBody assembles the body from its colliders before it
    // enters the world.
    placeholder_->calculateLocalInertia(rigidbody.mass(), inertia);
    record->body = scene_->MakeBody(
        btRigidBody::btRigidBodyConstructionInfo(rigidbody.mass(), nullptr, placeholder_.get(), inertia));
    record->depth = DepthOf(rigidbody.transform());
    // The record stays at one heap address while its owner changes, so this reference holds after
    // Add, as does the pointer to info that Bind gives Bullet.
    BodyRecord& body = *record;
    const PhysicsId id = tables_->bodies.Add(std::move(record));
    body.info.owner = rigidbody.handle();
    body.info.kind = detail::PhysicsObjectKind::Body;
    body.info.record = id;
    body.info.bodyIndex = id.index;
    // Binding copies the owner's handle into Bullet's user indices, so the owner must be filled in
    // by now.
    detail::PhysicsTables::Bind(*body.body, body.info);
    body.motion = awake_->MakeMotionState(id);
    // The motion state is just prepared here; RebuildBody hands it to Bullet once it knows whether
    // the body is kinematic.
    static_cast<detail::AwakeBodies::MotionState&>(*body.motion).Attach(body.body.get());
    poses_->Track(rigidbody, detail::PhysicsObjectKind::Body, id);
    MarkBody(id);
    // Colliders below that belonged to a body further up, or to none, now belong to this one.
    for (const Collider* collider : rigidbody.GetComponentsInChildren<Collider>()) MarkCollider(collider->physicsId());
    return id;
}

void PhysicsWorld::RemoveBody(PhysicsId id) {
    joints_->BodyLeaving(id);
    poses_->Untrack(detail::PhysicsObjectKind::Body, id);
    // From here the id finds nothing, while the local pointer keeps the Bullet body alive until it
    // has left the world.
    std::unique_ptr<BodyRecord> record = tables_->bodies.Remove(id);
    if (!record) return;
    if (record->inWorld) scene_->Remove(*record->body);
    for (const PhysicsId colliderId : record->colliders) {
        ColliderRecord* collider = tables_->colliders.Get(colliderId);
        if (collider == nullptr) continue;
        // The old link is dropped before marking, so the next flush places the collider without
        // reference to the removed body.
        collider->body = {};
        collider->childIndex = -1;
        collider->info.bodyIndex = -1;
        MarkCollider(colliderId);
    }
}

void PhysicsWorld::BodyChanged(PhysicsId id) {
    BodyRecord* record = tables_->bodies.Get(id);
    if (record == nullptr) return;
    if (const Rigidbody* rigidbody = record->rigidbody.Get()) record->depth = DepthOf(rigidbody->transform());
    MarkBody(id);
}

void PhysicsWorld::BodySettingsChanged(PhysicsId id) {
    BodyRecord* record = tables_->bodies.Get(id);
    const Rigidbody* rigidbody = record != nullptr ? record->rigidbody.Get() : nullptr;
    if (rigidbody == nullptr) return;
    // Applied straight to the live body with no rebuild, so it stays in the world with its joints.
    detail::BodyAssembler::ApplySettings(*record->body, *rigidbody, gravity_, lastStepSeconds_);
    record->dampingStep = lastStepSeconds_;
    if (!rigidbody->isKinematic()) record->body->activate(true);
    awake_->Touch(id);
}

btRigidBody* PhysicsWorld::BulletBody(PhysicsId id) {
    Flush();
    BodyRecord* record = tables_->bodies.Get(id);
    if (record == nullptr) return nullptr;
    // The caller may push, wake or stop it.
    awake_->Touch(id);
    return record->body.get();
}

Vector3 PhysicsWorld::CenterOfMass(PhysicsId id) {
    Flush();
    const BodyRecord* record = tables_->bodies.Get(id);
    return record != nullptr ? record->centerOfMass : Vector3::zero;
}

void PhysicsWorld::SetMoveTarget(PhysicsId id, std::optional<Vector3> position, std::optional<Quaternion> rotation) {
    BodyRecord* record = tables_->bodies.Get(id);
    if (record == nullptr) return;
    // Position and rotation are stored apart: a call with just one leaves the other's earlier
    // target in place, and a repeated one replaces it.
    if (position) record->movePosition = position;
    if (rotation) record->moveRotation = rotation->normalized();
    poses_->MoveLater(id);
}

std::vector<Collider*> PhysicsWorld::CollidersOf(PhysicsId body) {
    Flush();
    std::vector<Collider*> result;
    const BodyRecord* record = tables_->bodies.Get(body);
    if (record == nullptr) return result;
    for (const PhysicsId id : record->colliders) {
        const ColliderRecord* collider = tables_->colliders.Get(id);
        if (collider != nullptr && collider->collider) result.push_back(collider->collider.Get());
    }
    return result;
}

// Colliders

PhysicsId PhysicsWorld::AddCollider(Collider& collider) {
    auto record = std::make_unique<ColliderRecord>();
    record->collider = Ref<Collider>(&collider);
    ColliderRecord& added = *record;
    const PhysicsId id = tables_->colliders.Add(std::move(record));
    added.info.owner = collider.handle();
    added.info.record = id;
    poses_->Track(collider, detail::PhysicsObjectKind::Collider, id);
    MarkCollider(id);
    return id;
}

void PhysicsWorld::RemoveCollider(PhysicsId id) {
    poses_->Untrack(detail::PhysicsObjectKind::Collider, id);
    std::unique_ptr<ColliderRecord> record = tables_->colliders.Remove(id);
    // Detach returns the body that has to be rebuilt without this collider; MarkBody ignores an id
    // that finds no record.
    if (record) MarkBody(placer_->Detach(*record));
}

void PhysicsWorld::ColliderChanged(PhysicsId id, bool shapeChanged) {
    ColliderRecord* record = tables_->colliders.Get(id);
    if (record == nullptr) return;
    // Kept once set, so a later change of pose alone can't cancel a shape rebuild still waiting.
    record->shapeDirty = record->shapeDirty || shapeChanged;
    MarkCollider(id);
}

Rigidbody* PhysicsWorld::AttachedBody(PhysicsId collider) {
    Flush();
    const ColliderRecord* record = tables_->colliders.Get(collider);
    const BodyRecord* body = record != nullptr ? tables_->bodies.Get(record->body) : nullptr;
    return body != nullptr ? body->rigidbody.Get() : nullptr;
}

std::optional<Bounds> PhysicsWorld::ColliderBounds(PhysicsId collider) {
    Flush();
    const ColliderRecord* record = tables_->colliders.Get(collider);
    if (record == nullptr || !record->shape.shape) return std::nullopt;
    btTransform pose;
    if (record->object) {
        pose = record->object->getWorldTransform();
    } else if (const BodyRecord* body = tables_->bodies.Get(record->body); body != nullptr && record->childIndex >= 0) {
        pose = body->body->getWorldTransform();
        // The child's pose is relative to Bullet's body origin: an unrotated body at x = 10 with a
        // child at x = 2 puts the shape at 12. Without a compound the shape is the body's own, so
        // the body's pose serves as it is.
        if (body->usesCompound) pose = pose * body->compound->getChildTransform(record->childIndex);
    } else {
        return std::nullopt;
    }
    btVector3 min;
    btVector3 max;
    record->shape.shape->getAabb(pose, min, max);
    Bounds bounds;
    bounds.SetMinMax(detail::FromBullet(min), detail::FromBullet(max));
    return bounds;
}

// Joints

PhysicsId PhysicsWorld::AddJoint(Joint& joint) { return joints_->Add(joint); }

void PhysicsWorld::RemoveJoint(PhysicsId id) { joints_->Remove(id); }

void PhysicsWorld::JointChanged(PhysicsId id) { joints_->Changed(id); }

bool PhysicsWorld::IsJointJoined(PhysicsId id) {
    // Joints are built at the end of a flush, so one just added can already count as joined here.
    Flush();
    return joints_->IsJoined(id);
}

btTypedConstraint* PhysicsWorld::JointConstraint(PhysicsId id) {
    Flush();
    return joints_->ConstraintOf(id);
}

// Pending changes

void PhysicsWorld::MarkCollider(PhysicsId id) {
    ColliderRecord* record = tables_->colliders.Get(id);
    // The dirty flag keeps a record from being queued twice. Null and stale ids end here too, so
    // callers pass them unchecked.
    if (record == nullptr || record->dirty) return;
    record->dirty = true;
    dirtyColliders_.push_back(id);
}

void PhysicsWorld::MarkBody(PhysicsId id) {
    BodyRecord* record = tables_->bodies.Get(id);
    // A body that ten colliders join in one flush is queued once, and rebuilt once for all of
    // them.
    if (record == nullptr || record->dirty) return;
    record->dirty = true;
    dirtyBodies_.push_back(id);
}

void PhysicsWorld::Flush() {
    if (detail::LayerCollisionMatrix::version() != matrixVersion_) {
        matrixVersion_ = detail::LayerCollisionMatrix::version();
        RefilterAll();
    }
    // Each round takes the queues into locals, so marks made while working go to a fresh queue.
    // Colliders come first because placing them can mark bodies, which are then rebuilt in the
    // same round. Anything left after the last round stays queued for the next flush.
    for (int round = 0; round < kMaxFlushRounds && (!dirtyColliders_.empty() || !dirtyBodies_.empty()); ++round) {
        std::vector<PhysicsId> colliders;
        colliders.swap(dirtyColliders_);
        for (const PhysicsId id : colliders) {
            const detail::ColliderPlacer::Rebuilds rebuilds = placer_->Place(id);
            MarkBody(rebuilds.left);
            MarkBody(rebuilds.joined);
        }
        std::vector<PhysicsId> bodies;
        bodies.swap(dirtyBodies_);
        for (const PhysicsId id : bodies) RebuildBody(id);
    }
    // Comes last, so joints are built against bodies that have finished their rebuild.
    joints_->Build();
}

void PhysicsWorld::RefilterAll() {
    // Bullet only pairs objects as they start to overlap, so each is put in again.
    for (int i = 0; i < tables_->colliders.capacity(); ++i) {
        if (const ColliderRecord* record = tables_->colliders.At(i)) MarkCollider(record->info.record);
    }
}

void PhysicsWorld::RebuildBody(PhysicsId id) {
    BodyRecord* record = tables_->bodies.Get(id);
    if (record == nullptr) return;
    record->dirty = false;
    const Rigidbody* rigidbody = record->rigidbody.Get();
    if (rigidbody == nullptr) return;
    // Joints let go before the body leaves the world and is reassembled; BodyJoined below tells
    // them that one is back.
    joints_->BodyLeaving(id);
    if (record->inWorld) scene_->Remove(*record->body);
    detail::BodyAssembler::Assemble(*record, *rigidbody, *tables_, *placeholder_);
    detail::BodyAssembler::ApplySettings(*record->body, *rigidbody, gravity_, lastStepSeconds_);
    record->dampingStep = lastStepSeconds_;
    // Only a body the solver moves hears from Bullet that it is awake.
    record->body->setMotionState(rigidbody->isKinematic() ? nullptr : record->motion.get());
    scene_->AddBody(*record->body);
    // Bullet hands every body the world's gravity as it comes in.
    detail::BodyAssembler::ApplyGravity(*record->body, *rigidbody, gravity_);
    record->body->activate(true);
    record->inWorld = true;
    joints_->BodyJoined();
    awake_->Touch(id);
    // Colliders that stand alone but move with the body are filtered by its kinematic state.
    for (const PhysicsId colliderId : record->colliders) {
        ColliderRecord* collider = tables_->colliders.Get(colliderId);
        if (collider == nullptr || !collider->object) continue;
        collider->info.bodyIndex = id.index;
        collider->info.hasRigidbody = true;
        collider->info.isDynamic = !rigidbody->isKinematic();
        // Bullet asks the pair filter when an overlap begins, so the object goes out and in again
        // to have its pairs judged by the flags just set. Remove also wakes the bodies around it.
        scene_->Remove(*collider->object);
        scene_->AddObject(*collider->object);
    }
}

} // namespace engine
