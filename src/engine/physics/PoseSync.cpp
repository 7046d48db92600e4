/*
 * Carries poses both ways between the transforms and Bullet. Changed transforms are looked up in a
 * table of tracked ones, and each record following them is moved in place or, if moving is not
 * enough, handed back to the caller. The last pose and matrix kept on each record decide whether
 * anything really moved, so a pose written back after a step is not taken for a move by the game.
 * Work shared by several colliders of one body is put off to the end of a read.
 */
#include "engine/physics/PoseSync.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/AwakeBodies.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsPose.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {
namespace {

// Puts a body at a transform pose. A teleport also resets where Bullet thinks the body came
// from, so it gains no speed; a kinematic sweep keeps it, and Bullet gives the body the speed
// of the move to push others with.
void Place(BodyRecord& record, PhysicsScene& scene, Vector3 position, Quaternion rotation, bool teleport) {
    btRigidBody& body = *record.body;
    // Bullet's body origin is the centre of mass, not the object's origin. With no rotation, a
    // position of y = 1 and a centre of mass at y = 0.5 put the body at y = 1.5. WriteBodies
    // undoes this offset.
    const btTransform pose = ToBullet(position + rotation * record.centerOfMass, rotation);
    body.setWorldTransform(pose);
    if (teleport) body.setInterpolationWorldTransform(pose);
    // Forced, because Bullet's plain activate() passes over kinematic objects.
    body.activate(true);
    scene.UpdateBounds(body);
}

bool LayerChanged(const ColliderRecord& record, const Collider& collider) {
    return collider.gameObject()->layer() != record.layer;
}

// True when moving the collider is not enough. The scale is compared with the one the shape was
// built at, not with that of the last read, so small changes cannot add up unnoticed.
bool NeedsPlacing(const ColliderRecord& record, const Collider& collider) {
    return LayerChanged(record, collider) || !Same(collider.transform()->lossyScale(), record.builtScale);
}

} // namespace

// Transforms may outlive this object, so the ones still alive are told to stop reporting. Free
// entries and destroyed transforms read as null and are skipped.
PoseSync::~PoseSync() {
    for (Tracked& tracked : tracked_) {
        if (Transform* t = tracked.transform.Get()) t->SetChangesTracked(false);
    }
}

// Looks up by handle index, then compares the whole handle, because a later object can reuse the
// index of a destroyed one. Places are stored plus one: a stored 3 means tracked_[2], and 0 means
// untracked.
PoseSync::Tracked* PoseSync::Find(const Transform& transform) {
    const std::uint32_t index = transform.handle().index;
    if (index >= trackedAt_.size() || trackedAt_[index] == 0) return nullptr;
    Tracked& tracked = tracked_[trackedAt_[index] - 1];
    return tracked.transform.handle() == transform.handle() ? &tracked : nullptr;
}

// Records on the same object share one entry, each as a follower of its own. The handle is also
// stored on the record, so that Untrack can find the entry without needing the component or its
// transform.
void PoseSync::Track(Component& component, PhysicsObjectKind kind, PhysicsId id) {
    Transform* transform = component.transform();
    if (transform == nullptr) return;
    const ObjectHandle handle = transform->handle();
    if (kind == PhysicsObjectKind::Body) {
        if (BodyRecord* body = tables_.bodies.Get(id)) body->transformHandle = handle;
    } else if (ColliderRecord* collider = tables_.colliders.Get(id)) {
        collider->transformHandle = handle;
    }
    Tracked* tracked = Find(*transform);
    if (tracked == nullptr) {
        std::uint32_t place = 0;
        if (!freeTracked_.empty()) {
            place = freeTracked_.back();
            freeTracked_.pop_back();
        } else {
            place = static_cast<std::uint32_t>(tracked_.size());
            tracked_.emplace_back();
        }
        if (handle.index >= trackedAt_.size()) trackedAt_.resize(handle.index + 1, 0);
        trackedAt_[handle.index] = place + 1;
        // Taken only after emplace_back, which may move the entries to new memory.
        tracked = &tracked_[place];
        tracked->transform = Ref<Transform>(transform);
    }
    tracked->followers.push_back(Follower{kind, id});
    transform->SetChangesTracked(true);
}

// Must run while the record is still in its table, since the transform's handle is read from
// there. The transform stops reporting only when its last follower leaves.
void PoseSync::Untrack(PhysicsObjectKind kind, PhysicsId id) {
    const BodyRecord* body = kind == PhysicsObjectKind::Body ? tables_.bodies.Get(id) : nullptr;
    const ColliderRecord* collider = kind == PhysicsObjectKind::Collider ? tables_.colliders.Get(id) : nullptr;
    const ObjectHandle handle = body != nullptr ? body->transformHandle : collider != nullptr ? collider->transformHandle : ObjectHandle{};
    if (handle.IsNull() || handle.index >= trackedAt_.size() || trackedAt_[handle.index] == 0) return;
    const std::uint32_t place = trackedAt_[handle.index] - 1;
    Tracked& tracked = tracked_[place];
    // The index may belong to another transform by now, whose followers must be left alone.
    if (!(tracked.transform.handle() == handle)) return;
    // Removes every equal entry, so a record tracked twice is released by one call.
    std::erase(tracked.followers, Follower{kind, id});
    if (!tracked.followers.empty()) return;
    if (Transform* t = tracked.transform.Get()) t->SetChangesTracked(false);
    tracked.transform.Reset();
    trackedAt_[handle.index] = 0;
    freeTracked_.push_back(place);
}

// Sends each changed transform to its followers: a body is teleported, a collider with its own
// Bullet object is moved by itself, and one that is part of a body's shape is moved within that
// body. The returned list can name a collider more than once if several reads or records lead to
// it only when each reports it.
std::vector<PhysicsId> PoseSync::ReadChanges(bool beforeStep) {
    std::vector<PhysicsId> changed;
    World* world = World::Current();
    if (world == nullptr) return changed;
    // Numbers this read, so that ReadStandalone can stamp colliders with it and SettleStatics can
    // tell which moved in it.
    if (beforeStep) ++reads_;
    for (const Ref<Transform>& ref : world->TakeChangedTransforms()) {
        Transform* transform = ref.Get();
        if (transform == nullptr) continue;
        // Read at once, whoever follows it: a tracked transform left dirty would hide its next move.
        (void)transform->localToWorldMatrix();
        const Tracked* tracked = Find(*transform);
        if (tracked == nullptr) continue;
        for (const Follower follower : tracked->followers) {
            if (follower.kind == PhysicsObjectKind::Body) {
                if (BodyRecord* body = tables_.bodies.Get(follower.id)) ReadBody(*body);
            } else if (ColliderRecord* collider = tables_.colliders.Get(follower.id)) {
                if (collider->object)
                    ReadStandalone(*collider, beforeStep, changed);
                else if (collider->childIndex >= 0)
                    ReadChild(*collider, changed);
            }
        }
    }
    // Done once after the loop: a body with five moved children gets its bounds computed once, not
    // five times.
    FinishReshaped();
    // Has to follow the loop, which stamps the colliders that moved in this read.
    if (beforeStep) SettleStatics();
    return changed;
}

void PoseSync::ReadBody(BodyRecord& record) {
    const Rigidbody* rigidbody = record.rigidbody.Get();
    if (rigidbody == nullptr || !record.inWorld) return;
    const Transform* t = rigidbody->transform();
    const Vector3 position = t->position();
    const Quaternion rotation = t->rotation();
    // After a step the transform holds the pose that WriteBodies recorded, so this test keeps the
    // write-back from teleporting the body.
    if (Same(position, record.posePosition) && Same(rotation, record.poseRotation)) return;
    Place(record, scene_, position, rotation, true);
    record.posePosition = position;
    record.poseRotation = rotation;
    awake_.Touch(record.info.record);
}

// Applies the stored move targets. A target with only a position takes its rotation from the
// transform, and the other way round. A body listed twice is placed once, as its targets are empty
// the second time.
void PoseSync::ReadMoves() {
    for (const PhysicsId id : moves_) {
        BodyRecord* record = tables_.bodies.Get(id);
        const Rigidbody* rigidbody = record != nullptr ? record->rigidbody.Get() : nullptr;
        if (rigidbody == nullptr || !record->inWorld || (!record->movePosition && !record->moveRotation)) continue;
        const Transform* t = rigidbody->transform();
        // The last argument is the teleport flag: a kinematic body is swept, so it pushes others
        // with the speed of the move, while a dynamic one jumps without gaining speed.
        Place(*record, scene_, record->movePosition.value_or(t->position()), record->moveRotation.value_or(t->rotation()),
              !rigidbody->isKinematic());
        record->movePosition.reset();
        record->moveRotation.reset();
        // Makes WriteBodies write this pose back even for a kinematic body, which it otherwise
        // skips.
        record->moved = true;
        awake_.Touch(id);
    }
    moves_.clear();
}

// Handles a collider that is part of its body's shape. Cheap tests come first: same object, then
// same world matrix, then same pose relative to the body. Only a real move within the body touches
// the shape.
void PoseSync::ReadChild(ColliderRecord& child, std::vector<PhysicsId>& changed) {
    BodyRecord* record = tables_.bodies.Get(child.body);
    const Collider* collider = child.collider.Get();
    const Rigidbody* rigidbody = record != nullptr ? record->rigidbody.Get() : nullptr;
    if (collider == nullptr || rigidbody == nullptr || !record->inWorld) return;
    const PhysicsId id = child.info.record;
    // A collider on the body's own object cannot move within it; only its layer or scale can
    // change.
    if (collider->gameObject() == rigidbody->gameObject()) {
        if (NeedsPlacing(child, *collider)) changed.push_back(id);
        return;
    }
    const auto& matrix = collider->transform()->localToWorldMatrix().values;
    if (matrix == child.lastMatrix) {
        if (LayerChanged(child, *collider)) changed.push_back(id);
        return;
    }
    child.lastMatrix = matrix;
    if (NeedsPlacing(child, *collider)) {
        changed.push_back(id);
        return;
    }
    // The world matrix also changes when the whole body moves. If the body goes from x = 0 to x =
    // 5 with a child 1 ahead of it, the matrix differs but the relative pose is still 1, and
    // nothing needs doing.
    const Pose pose = RelativePose(*collider, rigidbody->transform()->position(), rigidbody->transform()->rotation());
    if (Same(pose.position, child.lastPosition) && Same(pose.rotation, child.lastRotation)) return;
    if (!record->usesCompound) {
        // The lone shape moved off the centre of mass: the body needs a compound now.
        changed.push_back(id);
        return;
    }
    // Compound children are placed relative to the centre of mass: a child at y = 2 with the
    // centre at y = 0.5 goes to y = 1.5. The false puts off the compound's bounds to
    // FinishReshaped.
    record->compound->updateChildTransform(child.childIndex, ToBullet(pose.position - record->centerOfMass, pose.rotation), false);
    child.lastPosition = pose.position;
    child.lastRotation = pose.rotation;
    reshaped_.push_back(child.body);
}

void PoseSync::FinishReshaped() {
    if (reshaped_.empty()) return;
    // std::unique drops only neighbouring duplicates, so equal ids are first brought together.
    std::sort(reshaped_.begin(), reshaped_.end(), [](PhysicsId a, PhysicsId b) { return a.index < b.index; });
    reshaped_.erase(std::unique(reshaped_.begin(), reshaped_.end()), reshaped_.end());
    for (const PhysicsId id : reshaped_) {
        BodyRecord* record = tables_.bodies.Get(id);
        if (record == nullptr) continue;
        // Comes before UpdateBounds, because Bullet derives a compound's world box from this local
        // one.
        record->compound->recalculateLocalAabb();
        record->body->activate(true);
        scene_.UpdateBounds(*record->body);
        awake_.Touch(id);
    }
    reshaped_.clear();
}

// Moves a collider that has a Bullet object of its own. One that still belongs to a body is just
// moved; one without a body also wakes what is around it and acts as kinematic while it moves.
void PoseSync::ReadStandalone(ColliderRecord& record, bool beforeStep, std::vector<PhysicsId>& changed) {
    const Collider* collider = record.collider.Get();
    if (collider == nullptr) return;
    const bool follower = !record.body.IsNull();
    btCollisionObject& object = *record.object;
    const auto& matrix = collider->transform()->localToWorldMatrix().values;
    if (matrix == record.lastMatrix) {
        if (LayerChanged(record, *collider)) changed.push_back(record.info.record);
        return;
    }
    record.lastMatrix = matrix;
    if (NeedsPlacing(record, *collider)) {
        changed.push_back(record.info.record);
        return;
    }
    const Pose pose = ShapePose(*collider);
    if (Same(pose.position, record.lastPosition) && Same(pose.rotation, record.lastRotation)) return;
    // What rested on a static collider must not be left hanging where it was.
    if (!follower) scene_.WakeAround(object);
    object.setWorldTransform(ToBullet(pose.position, pose.rotation));
    record.lastPosition = pose.position;
    record.lastRotation = pose.rotation;
    scene_.UpdateBounds(object);
    if (follower) return;
    // Bullet wakes bodies that touch an active kinematic object, so what rests on a moving
    // static collider is carried along rather than left hanging.
    if (beforeStep) record.movedInStep = reads_;
    // The moving flag keeps the collider from being listed twice while it goes on moving.
    if (!record.moving) movingStatics_.push_back(record.info.record);
    record.moving = true;
    object.setCollisionFlags((object.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                             btCollisionObject::CF_KINEMATIC_OBJECT);
    object.activate(true);
}

void PoseSync::SettleStatics() {
    // A static collider at rest again stops keeping the bodies around it awake.
    std::erase_if(movingStatics_, [this](PhysicsId id) {
        ColliderRecord* record = tables_.colliders.Get(id);
        if (record == nullptr || !record->object || !record->moving) return true;
        if (record->movedInStep == reads_) return false;
        record->moving = false;
        record->object->setActivationState(ISLAND_SLEEPING);
        return true;
    });
}

// Parents go first because writing a parent's transform carries its children along; each child's
// own write then sets its final world pose.
void PoseSync::WriteBodies(const std::vector<PhysicsId>& moved) {
    for (const PhysicsId id : moved) {
        BodyRecord* record = tables_.bodies.Get(id);
        const Rigidbody* rigidbody = record != nullptr ? record->rigidbody.Get() : nullptr;
        if (rigidbody == nullptr || !record->inWorld) continue;
        // A kinematic body without a pending move follows its transform, so there is nothing to
        // write.
        if (!record->moved && rigidbody->isKinematic()) continue;
        record->moved = false;
        const btTransform& pose = record->body->getWorldTransform();
        const Quaternion rotation = FromBullet(pose.getRotation()).normalized();
        // The reverse of Place: an unrotated body at y = 1.5 with its centre of mass at y = 0.5
        // gives a position of y = 1.
        const Vector3 position = FromBullet(pose.getOrigin()) - rotation * record->centerOfMass;
        Transform* t = rigidbody->transform();
        t->SetPositionAndRotation(position, rotation);
        // Read back rather than copied from the locals, since passing through a parent's transform
        // can round the values. ReadBody compares with exactly what the transform reports.
        record->posePosition = t->position();
        record->poseRotation = t->rotation();
    }
}

} // namespace engine::detail
