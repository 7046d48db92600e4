/*
 * Holds a body's settings and passes them, along with velocities, moves and forces, to the Bullet
 * body that the physics world keeps under id_. While id_ is null the settings live only in the
 * fields and velocities wait in pending fields, which OnEnable hands over after registering.
 * Setters either mark the body for a rebuild or have the settings applied at once. Forces go
 * through DynamicBody, so they do nothing on a kinematic or unregistered body.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <string>

#include <btBulletDynamicsCommon.h>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DataField.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Closer than this, an explosion's centre gives no direction of its own (metres squared).
constexpr float kNoDirection = 1e-10f;

// NaN fails the first comparison and infinity the second test.
[[nodiscard]] bool UsableMass(float mass) { return mass > 0.0f && std::isfinite(mass); }

void LogBadMass(const std::string& name, float mass, const char* outcome) {
    Debug::LogError("Rigidbody: mass of '" + name + "' must be above 0 and finite, not " + std::to_string(mass) + outcome);
}

} // namespace

// Disabling, destroying and destruction all end in Unregister, which does nothing once the id is
// null.
Rigidbody::~Rigidbody() { Unregister(); }

// Field data can hold values the setters would refuse, which is why OnEnable runs CheckSettings
// before the body is added.
void Rigidbody::VisitComponentFields(FieldVisitor& visitor) {
    detail::VisitDataField(visitor, "mass", mass_);
    detail::VisitDataField(visitor, "drag", drag_);
    detail::VisitDataField(visitor, "angularDrag", angularDrag_);
    detail::VisitDataField(visitor, "useGravity", useGravity_);
    detail::VisitDataField(visitor, "isKinematic", isKinematic_);
    detail::VisitDataField(visitor, "constraints", constraints_);
    detail::VisitDataField(visitor, "centerOfMass", customCenterOfMass_);
}

// Mass and damping

void Rigidbody::SetMass(float mass) {
    if (!UsableMass(mass)) {
        LogBadMass(name(), mass, "; the mass stays as it was");
        return;
    }
    mass_ = mass;
    Rebuild();
}

void Rigidbody::SetDrag(float drag) {
    // Written so that NaN, which fails every comparison, becomes 0 just as negative values do.
    drag_ = drag > 0.0f ? drag : 0.0f;
    SettingsChanged();
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    angularDrag_ = angularDrag > 0.0f ? angularDrag : 0.0f;
    SettingsChanged();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    SettingsChanged();
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    // An unchanged value returns early and spares the body a rebuild.
    if (isKinematic_ == isKinematic) return;
    isKinematic_ = isKinematic;
    Rebuild();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    SettingsChanged();
}

// Clears the rotation bits first and adds them back only when freezing, so frozen position axes
// stay as they were.
void Rigidbody::SetFreezeRotation(bool freeze) {
    const int rotation = static_cast<int>(RigidbodyConstraints::FreezeRotation);
    const int rest = static_cast<int>(constraints_) & ~rotation;
    SetConstraints(static_cast<RigidbodyConstraints>(freeze ? rest | rotation : rest));
}

// Once registered, the answer comes from the world; before that, only a centre set by hand is
// known, and zero stands in for none.
Vector3 Rigidbody::centerOfMass() const {
    PhysicsWorld* world = PhysicsWorld::Existing();
    if (world != nullptr && !id_.IsNull()) return world->CenterOfMass(id_);
    return customCenterOfMass_.value_or(Vector3::zero);
}

void Rigidbody::SetCenterOfMass(Vector3 localCenter) {
    customCenterOfMass_ = localCenter;
    Rebuild();
}

void Rigidbody::ResetCenterOfMass() {
    customCenterOfMass_.reset();
    Rebuild();
}

Vector3 Rigidbody::worldCenterOfMass() const { return position() + rotation() * centerOfMass(); }

// Motion

Vector3 Rigidbody::velocity() const {
    const btRigidBody* body = Body();
    return body != nullptr ? detail::FromBullet(body->getLinearVelocity()) : pendingVelocity_;
}

// Without a Bullet body the velocity is kept for OnEnable; on a registered kinematic body the call
// is ignored, since its speed comes from how it is moved.
void Rigidbody::SetVelocity(Vector3 velocity) {
    btRigidBody* body = Body();
    if (body == nullptr) {
        pendingVelocity_ = velocity;
        return;
    }
    if (isKinematic_) return;
    // Bullet does not apply the factor when a velocity is set directly, so it is done here: a
    // factor of (1, 0, 1) turns (2, 3, 4) into (2, 0, 4).
    body->setLinearVelocity(detail::ToBullet(velocity) * body->getLinearFactor());
    // A sleeping body would not move with its new velocity until something woke it.
    body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    const btRigidBody* body = Body();
    return body != nullptr ? detail::FromBullet(body->getAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 angularVelocity) {
    btRigidBody* body = Body();
    if (body == nullptr) {
        pendingAngularVelocity_ = angularVelocity;
        return;
    }
    if (isKinematic_) return;
    body->setAngularVelocity(detail::ToBullet(angularVelocity) * body->getAngularFactor());
    body->activate(true);
}

Vector3 Rigidbody::position() const {
    const btRigidBody* body = Body();
    if (body == nullptr) return transform()->position();
    // Bullet reports the centre of mass, so the rotated offset is taken off to get back to the
    // object's origin.
    return detail::FromBullet(body->getWorldTransform().getOrigin()) - rotation() * centerOfMass();
}

Quaternion Rigidbody::rotation() const {
    const btRigidBody* body = Body();
    if (body == nullptr) return transform()->rotation();
    return detail::FromBullet(body->getWorldTransform().getRotation()).normalized();
}

// A registered body only gets a target here and is placed at the next step; without one the
// transform moves at once.
void Rigidbody::MovePosition(Vector3 position) {
    PhysicsWorld* world = PhysicsWorld::Existing();
    if (world == nullptr || id_.IsNull()) {
        transform()->SetPosition(position);
        return;
    }
    world->SetMoveTarget(id_, position, std::nullopt);
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    PhysicsWorld* world = PhysicsWorld::Existing();
    if (world == nullptr || id_.IsNull()) {
        transform()->SetRotation(rotation);
        return;
    }
    world->SetMoveTarget(id_, std::nullopt, rotation);
}

// Forces

void Rigidbody::AddForce(Vector3 force, ForceMode mode) { ApplyForce(force, mode, nullptr); }

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) { ApplyForce(force, mode, &position); }

// Shared by all linear forces. The mode answers two questions: whether mass should count, and
// whether the change is immediate or acts over the step. A null position means the centre of mass.
void Rigidbody::ApplyForce(Vector3 force, ForceMode mode, const Vector3* position) {
    btRigidBody* body = DynamicBody();
    if (body == nullptr) return;
    const bool massless = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // Bullet divides by the mass, so multiplying first cancels it: a VelocityChange of 3 on a mass
    // of 4 becomes an impulse of 12, and 12 / 4 is 3 again.
    const btVector3 amount = detail::ToBullet(massless ? force * mass_ : force);
    const bool atOnce = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    // Bullet expects the point relative to the centre of mass. A zero arm gives no spin.
    const btVector3 arm = position != nullptr ? detail::ToBullet(*position) - body->getCenterOfMassPosition()
                                              : btVector3(0, 0, 0);
    if (atOnce) {
        body->applyImpulse(amount, arm);
    } else {
        body->applyForce(amount, arm);
    }
    body->activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    btRigidBody* body = DynamicBody();
    if (body == nullptr) return;
    btVector3 amount = detail::ToBullet(torque);
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        // The counterpart of multiplying by mass: Bullet applies the inverse inertia to a torque,
        // so applying the inertia first leaves the requested angular change.
        amount = body->getInvInertiaTensorWorld().inverse() * amount;
    }
    if (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange) {
        body->applyTorqueImpulse(amount);
    } else {
        body->applyTorque(amount);
    }
    body->activate(true);
}

// Finds the nearest point among the body's solid colliders, scales the force by its distance and
// pushes there. The centre of mass is the starting candidate, so a body without solid colliders is
// still pushed.
void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    PhysicsWorld* world = PhysicsWorld::Existing();
    if (world == nullptr || DynamicBody() == nullptr) return;
    // The push lands on the body's surface nearest the blast, so off-centre blasts spin it.
    Vector3 nearest = worldCenterOfMass();
    float nearestDistance = Vector3::Distance(nearest, explosionPosition);
    for (const Collider* collider : world->CollidersOf(id_)) {
        if (collider->isTrigger()) continue;
        const Vector3 point = collider->ClosestPoint(explosionPosition);
        const float distance = Vector3::Distance(point, explosionPosition);
        if (distance < nearestDistance) {
            nearest = point;
            nearestDistance = distance;
        }
    }
    // A radius of 0 or less means no limit and no falloff.
    if (explosionRadius > 0.0f && nearestDistance > explosionRadius) return;
    // Linear falloff: with a radius of 10 and a distance of 4 the factor is 0.6, so a force of 500
    // pushes with 300.
    const float falloff = explosionRadius > 0.0f ? 1.0f - nearestDistance / explosionRadius : 1.0f;
    // Lowering the source tilts the push upwards. Only the direction uses it; distance and falloff
    // were taken from the true centre.
    const Vector3 source = explosionPosition - Vector3::up * upwardsModifier;
    Vector3 direction = nearest - source;
    // Normalising a vector of almost no length gives no usable direction, so the centre of mass is
    // tried next and straight up last.
    if (direction.sqrMagnitude() < kNoDirection) direction = worldCenterOfMass() - source;
    if (direction.sqrMagnitude() < kNoDirection) direction = Vector3::up;
    ApplyForce(direction.normalized() * (explosionForce * falloff), mode, &nearest);
}

// Sleep

void Rigidbody::Sleep() {
    btRigidBody* body = Body();
    if (body == nullptr) return;
    // The speeds are cleared so that the body does not resume its old motion when woken.
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (btRigidBody* body = Body()) body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    const btRigidBody* body = Body();
    return body != nullptr && body->getActivationState() == ISLAND_SLEEPING;
}

// Lifecycle

void Rigidbody::OnEnable() {
    // Comes before AddBody, so the world sees only corrected settings.
    CheckSettings();
    // Current() makes the physics if needed. The other methods use Existing(), so that asking
    // about or removing a body never creates it.
    PhysicsWorld* world = PhysicsWorld::Current();
    if (world == nullptr || !id_.IsNull()) return;
    id_ = world->AddBody(*this);
    // Needs id_ to be set already: without it SetVelocity would only store the value as pending
    // again.
    if (pendingVelocity_ != Vector3::zero) SetVelocity(pendingVelocity_);
    if (pendingAngularVelocity_ != Vector3::zero) SetAngularVelocity(pendingAngularVelocity_);
    pendingVelocity_ = Vector3::zero;
    pendingAngularVelocity_ = Vector3::zero;
}

void Rigidbody::OnDisable() { Unregister(); }

void Rigidbody::OnDestroy() { Unregister(); }

void Rigidbody::OnTransformParentChanged() { Rebuild(); }

// Null unless registered. The world applies pending changes before it answers, so a read straight
// after SetMass sees the rebuilt body. The pointer is fetched for each use and not stored.
btRigidBody* Rigidbody::Body() const {
    PhysicsWorld* world = PhysicsWorld::Existing();
    return world != nullptr && !id_.IsNull() ? world->BulletBody(id_) : nullptr;
}

btRigidBody* Rigidbody::DynamicBody() const { return isKinematic_ ? nullptr : Body(); }

// Only marks the body, so several setters in a row lead to one rebuild before the next step, query
// or body access.
void Rigidbody::Rebuild() {
    if (PhysicsWorld* world = PhysicsWorld::Existing(); world != nullptr && !id_.IsNull()) world->BodyChanged(id_);
}

void Rigidbody::SettingsChanged() {
    if (PhysicsWorld* world = PhysicsWorld::Existing(); world != nullptr && !id_.IsNull()) world->BodySettingsChanged(id_);
}

// Repairs the fields in place, so later reads of the settings return the corrected values too.
void Rigidbody::CheckSettings() {
    if (!UsableMass(mass_)) {
        LogBadMass(name(), mass_, "; 1 is used");
        mass_ = 1.0f;
    }
    drag_ = drag_ > 0.0f ? drag_ : 0.0f;
    angularDrag_ = angularDrag_ > 0.0f ? angularDrag_ : 0.0f;
    // Bits outside the freeze flags mean nothing; data may still carry them.
    constraints_ = static_cast<RigidbodyConstraints>(static_cast<int>(constraints_) &
                                                     static_cast<int>(RigidbodyConstraints::FreezeAll));
}

void Rigidbody::Unregister() {
    if (id_.IsNull()) return;
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->RemoveBody(id_);
    // Cleared even when the physics is already gone, so the component can register again later.
    id_ = {};
}

} // namespace engine
