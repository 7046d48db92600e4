/*
 * Keeps a collider's registration with the physics world in step with its lifecycle. A non-null
 * `id_` means registered: OnEnable obtains it, and disabling, destroying and the destructor all go
 * through Unregister, which does nothing the second time. TellWorld passes changes on only while
 * registered; otherwise they wait in the fields for the next OnEnable. Queries ask the world when
 * registered and otherwise fall back to the object hierarchy or the transform.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/DataField.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() { Unregister(); }

void Collider::VisitComponentFields(FieldVisitor& visitor) { detail::VisitDataField(visitor, "isTrigger", isTrigger_); }

void Collider::SetIsTrigger(bool isTrigger) {
    if (isTrigger_ == isTrigger) return;
    isTrigger_ = isTrigger;
    // False because becoming a trigger leaves the geometry as it was.
    TellWorld(false);
}

Rigidbody* Collider::attachedRigidbody() const {
    PhysicsWorld* world = PhysicsWorld::Existing();
    if (world != nullptr && !id_.IsNull()) return world->AttachedBody(id_);
    return gameObject() != nullptr ? GetComponentInParent<Rigidbody>() : nullptr;
}

Bounds Collider::bounds() const {
    PhysicsWorld* world = PhysicsWorld::Existing();
    if (world != nullptr && !id_.IsNull()) {
        if (const std::optional<Bounds> box = world->ColliderBounds(id_)) return *box;
    }
    const Vector3 position = transform() != nullptr ? transform()->position() : Vector3::zero;
    return Bounds(position, Vector3::zero);
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
    const Transform* t = transform();
    if (t == nullptr) return position;
    const Quaternion rotation = t->rotation();
    const Vector3 origin = t->TransformPoint(ShapeOffset());
    // Only the rotation is undone, not the scale, so distances stay in metres; TransformPoint has
    // already scaled the offset within `origin`.
    const Vector3 local = Quaternion::Inverse(rotation) * (position - origin);
    return origin + rotation * ClosestPointInShape(local, t->lossyScale());
}

void Collider::OnEnable() {
    // Runs before AddCollider so that the world is handed a collider whose settings are already
    // checked.
    CheckSettings();
    if (PhysicsWorld* world = PhysicsWorld::Current(); world != nullptr && id_.IsNull()) id_ = world->AddCollider(*this);
}

void Collider::OnDisable() { Unregister(); }

void Collider::OnDestroy() { Unregister(); }

void Collider::OnTransformParentChanged() { TellWorld(false); }

void Collider::ShapeChanged() { TellWorld(true); }

void Collider::TellWorld(bool shapeChanged) {
    if (PhysicsWorld* world = PhysicsWorld::Existing(); world != nullptr && !id_.IsNull()) world->ColliderChanged(id_, shapeChanged);
}

void Collider::Unregister() {
    if (id_.IsNull()) return;
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->RemoveCollider(id_);
    id_ = {};
}

} // namespace engine
