#include "engine/physics/PoseSync.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BodyAssembler.h"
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
    const btTransform pose = ToBullet(position + rotation * record.centerOfMass, rotation);
    body.setWorldTransform(pose);
    if (teleport) body.setInterpolationWorldTransform(pose);
    body.activate(true);
    scene.UpdateBounds(body);
}

bool LayerChanged(const ColliderRecord& record, const Collider& collider) {
    return collider.gameObject()->layer() != record.layer;
}

bool NeedsPlacing(const ColliderRecord& record, const Collider& collider) {
    return LayerChanged(record, collider) || !Same(collider.transform()->lossyScale(), record.builtScale);
}

} // namespace

std::vector<PhysicsId> PoseSync::ReadBodies(const std::vector<PhysicsId>& order, float stepSeconds) {
    std::vector<PhysicsId> changed;
    for (const PhysicsId id : order) {
        BodyRecord* record = tables_.bodies.Get(id);
        const Rigidbody* rigidbody = record != nullptr ? record->rigidbody.Get() : nullptr;
        if (rigidbody == nullptr || !record->inWorld) continue;
        if (record->dampingStep != stepSeconds) {
            record->body->setDamping(BodyAssembler::DragToDamping(rigidbody->drag(), stepSeconds),
                                     BodyAssembler::DragToDamping(rigidbody->angularDrag(), stepSeconds));
            record->dampingStep = stepSeconds;
        }
        const Transform* t = rigidbody->transform();
        const Vector3 position = t->position();
        const Quaternion rotation = t->rotation();
        if (!Same(position, record->posePosition) || !Same(rotation, record->poseRotation)) {
            Place(*record, scene_, position, rotation, true);
            record->posePosition = position;
            record->poseRotation = rotation;
        }
        if (record->movePosition || record->moveRotation) {
            Place(*record, scene_, record->movePosition.value_or(position), record->moveRotation.value_or(rotation),
                  !rigidbody->isKinematic());
            record->movePosition.reset();
            record->moveRotation.reset();
            record->moved = true;
        }
        ReadChildren(*record, changed);
    }
    return changed;
}

void PoseSync::ReadChildren(BodyRecord& record, std::vector<PhysicsId>& changed) {
    const Rigidbody* rigidbody = record.rigidbody.Get();
    const GameObject* own = rigidbody->gameObject();
    const Vector3 position = rigidbody->transform()->position();
    const Quaternion rotation = rigidbody->transform()->rotation();
    bool reshaped = false;
    for (std::size_t i = 0; i < record.children.size(); ++i) {
        ColliderRecord* child = tables_.colliders.Get(record.children[i]);
        const Collider* collider = child != nullptr ? child->collider.Get() : nullptr;
        if (collider == nullptr) continue;
        const auto& matrix = collider->transform()->localToWorldMatrix().values;
        if (matrix == child->lastMatrix) {
            if (LayerChanged(*child, *collider)) changed.push_back(record.children[i]);
            continue;
        }
        child->lastMatrix = matrix;
        if (NeedsPlacing(*child, *collider)) {
            changed.push_back(record.children[i]);
            continue;
        }
        // A collider on the body's own object cannot move within it.
        if (collider->gameObject() == own) continue;
        const Pose pose = RelativePose(*collider, position, rotation);
        if (Same(pose.position, child->lastPosition) && Same(pose.rotation, child->lastRotation)) continue;
        if (!record.usesCompound) {
            // The lone shape moved off the centre of mass: the body needs a compound now.
            changed.push_back(record.children[i]);
            continue;
        }
        record.compound->updateChildTransform(static_cast<int>(i), ToBullet(pose.position - record.centerOfMass, pose.rotation),
                                              false);
        child->lastPosition = pose.position;
        child->lastRotation = pose.rotation;
        reshaped = true;
    }
    if (!reshaped) return;
    record.compound->recalculateLocalAabb();
    record.body->activate(true);
    scene_.UpdateBounds(*record.body);
}

std::vector<PhysicsId> PoseSync::ReadColliders(bool followersOnly) {
    std::vector<PhysicsId> changed;
    for (int i = 0; i < tables_.colliders.capacity(); ++i) {
        ColliderRecord* record = tables_.colliders.At(i);
        if (record == nullptr || !record->object) continue;
        const bool follower = !record->body.IsNull();
        if (followersOnly && !follower) continue;
        const Collider* collider = record->collider.Get();
        if (collider == nullptr) continue;
        btCollisionObject& object = *record->object;
        const auto& matrix = collider->transform()->localToWorldMatrix().values;
        if (matrix == record->lastMatrix) {
            if (followersOnly) continue;
            if (LayerChanged(*record, *collider)) changed.push_back(record->info.record);
            // A static collider at rest again stops keeping the bodies around it awake.
            if (record->moving) {
                record->moving = false;
                object.setActivationState(ISLAND_SLEEPING);
            }
            continue;
        }
        record->lastMatrix = matrix;
        if (!followersOnly && NeedsPlacing(*record, *collider)) {
            changed.push_back(record->info.record);
            continue;
        }
        const Pose pose = ShapePose(*collider);
        if (Same(pose.position, record->lastPosition) && Same(pose.rotation, record->lastRotation)) continue;
        // What rested on a static collider must not be left hanging where it was.
        if (!follower) scene_.WakeAround(object);
        object.setWorldTransform(ToBullet(pose.position, pose.rotation));
        record->lastPosition = pose.position;
        record->lastRotation = pose.rotation;
        scene_.UpdateBounds(object);
        if (follower) continue;
        // Bullet wakes bodies that touch an active kinematic object, so what rests on a moving
        // static collider is carried along rather than left hanging.
        record->moving = true;
        object.setCollisionFlags((object.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                 btCollisionObject::CF_KINEMATIC_OBJECT);
        object.activate(true);
    }
    return changed;
}

void PoseSync::WriteBodies(const std::vector<PhysicsId>& order) {
    for (const PhysicsId id : order) {
        BodyRecord* record = tables_.bodies.Get(id);
        const Rigidbody* rigidbody = record != nullptr ? record->rigidbody.Get() : nullptr;
        if (rigidbody == nullptr || !record->inWorld) continue;
        const btRigidBody& body = *record->body;
        // A body that fell asleep in this step still moved in it.
        const bool awake = record->awakeBeforeStep || body.isActive();
        if (!record->moved && (rigidbody->isKinematic() || !awake)) continue;
        record->moved = false;
        const btTransform& pose = body.getWorldTransform();
        const Quaternion rotation = FromBullet(pose.getRotation()).normalized();
        const Vector3 position = FromBullet(pose.getOrigin()) - rotation * record->centerOfMass;
        Transform* t = rigidbody->transform();
        t->SetPositionAndRotation(position, rotation);
        record->posePosition = t->position();
        record->poseRotation = t->rotation();
    }
}

} // namespace engine::detail
