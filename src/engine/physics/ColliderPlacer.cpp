/*
 * Moves a collider between its possible places in Bullet. Place detaches it, refreshes its shape
 * if needed, then either lists it with the owning body for the compound or gives it a collision
 * object of its own. Compounds are not rebuilt here: the returned ids name the bodies that need
 * it, and the caller must act on them, because Detach takes a body it has changed out of the
 * scene.
 */
#include "engine/physics/ColliderPlacer.h"

#include <string>

#include <btBulletDynamicsCommon.h>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsPose.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

ColliderPlacer::Rebuilds ColliderPlacer::Place(PhysicsId id) {
    ColliderRecord* record = tables_.colliders.Get(id);
    if (record == nullptr) return {};
    record->dirty = false;
    const Collider* collider = record->collider.Get();
    if (collider == nullptr) return {};
    // Must come before the shape is replaced below, as the old object or compound still points at
    // the old shape, which that assignment destroys.
    const PhysicsId left = Detach(*record);
    const Vector3 scale = collider->transform()->lossyScale();
    if (record->shapeDirty || !Same(scale, record->builtScale)) {
        record->shape = collider->BuildShape(scale);
        record->builtScale = scale;
        record->shapeDirty = false;
    }
    record->layer = collider->gameObject()->layer();
    // A collider with no shape stays detached, with neither body nor object; only the body it left
    // needs rebuilding.
    if (!record->shape.shape) return {left, {}};
    const PhysicsId ownerId = OwnerBody(*collider);
    BodyRecord* owner = tables_.bodies.Get(ownerId);
    record->body = ownerId;
    // Triggers and concave meshes are listed too, although they get an object of their own below.
    if (owner != nullptr) owner->colliders.push_back(id);
    // Solid convex shapes alone join the compound, so this is the one return that names a joined
    // body.
    if (owner != nullptr && !collider->isTrigger() && !record->shape.isConcave) return {left, ownerId};
    if (owner != nullptr && record->shape.isConcave && !collider->isTrigger() && !owner->rigidbody->isKinematic()) {
        Debug::LogWarning("PhysicsWorld: the non-convex MeshCollider of '" + collider->name() +
                          "' cannot move with a non-kinematic Rigidbody; it follows the body but adds no shape. "
                          "Make it convex.");
    }
    AttachStandalone(id, *record, owner);
    return {left, {}};
}

PhysicsId ColliderPlacer::Detach(ColliderRecord& record) {
    PhysicsId left;
    if (record.object) {
        // The scene must let go of the object before the reset destroys it.
        scene_.Remove(*record.object);
        record.object.reset();
    }
    // A trigger or concave follower is on the body's list with childIndex -1, so removing it
    // leaves the compound alone and `left` stays null.
    if (BodyRecord* body = tables_.bodies.Get(record.body)) {
        std::erase(body->colliders, record.info.record);
        if (record.childIndex >= 0) {
            // The compound still points at this collider's shape: Bullet must not see the body
            // until it is rebuilt.
            if (body->inWorld) scene_.Remove(*body->body);
            body->inWorld = false;
            left = record.body;
        }
    }
    record.body = {};
    record.childIndex = -1;
    return left;
}

void ColliderPlacer::AttachStandalone(PhysicsId id, ColliderRecord& record, const BodyRecord* owner) {
    const Collider& collider = *record.collider.Get();
    const Pose pose = ShapePose(collider);
    record.lastPosition = pose.position;
    record.lastRotation = pose.rotation;
    record.lastMatrix = collider.transform()->localToWorldMatrix().values;
    record.moving = false;
    record.info.kind = PhysicsObjectKind::Collider;
    record.info.record = id;
    record.info.owner = collider.handle();
    record.info.bodyIndex = owner != nullptr ? record.body.index : -1;
    // One bit per layer: layer 3 gives 8.
    record.info.layerBits = 1 << record.layer;
    record.info.isTrigger = collider.isTrigger();
    record.info.hasRigidbody = owner != nullptr;
    record.info.isDynamic = owner != nullptr && !owner->rigidbody->isKinematic();
    record.info.isSolid = true;
    record.info.listenerVersion = 0;

    auto object = scene_.MakeObject();
    object->setCollisionShape(record.shape.shape.get());
    object->setWorldTransform(ToBullet(pose.position, pose.rotation));
    // An owned collider is kinematic to Bullet, so the solver never moves it. The trigger flag
    // added next keeps overlap detection but drops the push.
    int flags = owner != nullptr ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (collider.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    // Static objects rest from the start, so resting bodies on them cost nothing.
    if (owner == nullptr) object->setActivationState(ISLAND_SLEEPING);
    PhysicsTables::Bind(*object, record.info);
    record.object = std::move(object);
    scene_.AddObject(*record.object);
}

// The search starts at the collider's own object. A Rigidbody without a record in the tables is
// passed over, so a registered one further up can still be the owner.
PhysicsId ColliderPlacer::OwnerBody(const Collider& collider) const {
    for (const GameObject* object = collider.gameObject(); object != nullptr; object = object->parent()) {
        const Rigidbody* rigidbody = object->GetComponent<Rigidbody>();
        if (rigidbody != nullptr && tables_.bodies.Get(rigidbody->physicsId()) != nullptr) return rigidbody->physicsId();
    }
    return {};
}

} // namespace engine::detail
