/*
 * Turns a Rigidbody and its solid colliders into the shape, mass, inertia, pose and settings of a
 * Bullet body. Assemble poses each usable collider in the body's frame as a Part, finds the centre
 * of mass, and shifts the children so that this centre becomes the Bullet body's origin. Volume
 * shares weigh both the computed centre and the inertia. ApplySettings adds damping, axis locks,
 * sleep thresholds and gravity; gravity depends on the mass, so the mass must be set first.
 */
#include "engine/physics/BodyAssembler.h"

#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsPose.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {
namespace {

// Below these a body counts as resting and may fall asleep (m/s and rad/s).
constexpr float kSleepLinearSpeed = 0.2f;
constexpr float kSleepAngularSpeed = 0.2f;

// Zero for an empty list or when every part is flat; ShareOf then falls back to even shares.
float TotalVolume(const std::vector<BodyAssembler::Part>& parts) {
    float total = 0.0f;
    for (const auto& part : parts) total += part.volume;
    return total;
}

// A part's share of the mass: by volume, or evenly when every part is flat.
float ShareOf(const BodyAssembler::Part& part, float totalVolume, std::size_t count) {
    // Volumes 3 and 1 give shares 0.75 and 0.25. The total must come from the same parts, so that
    // the shares add up to 1.
    if (totalVolume > 0.0f) return part.volume / totalVolume;
    return 1.0f / static_cast<float>(count);
}

// A lone collider posed at the body's centre of mass can be the body's shape as it is.
bool Centred(const std::vector<BodyAssembler::Part>& parts, Vector3 center) {
    constexpr float kTolerance = 1e-6f;
    if (parts.size() != 1) return false;
    // For a unit quaternion, x, y and z near zero mean no turn, whether w is 1 or -1, so w needs
    // no test.
    const Vector3 offset = parts.front().position - center;
    const Quaternion turn = parts.front().rotation;
    return offset.sqrMagnitude() <= kTolerance * kTolerance && Mathf::Abs(turn.x) <= kTolerance &&
           Mathf::Abs(turn.y) <= kTolerance && Mathf::Abs(turn.z) <= kTolerance;
}

// The Part only borrows the shape; the collider's record must keep it alive while the Part or a
// body uses it.
BodyAssembler::Part PartOf(const ColliderRecord& record, const Collider& collider, Vector3 position,
                           Quaternion rotation) {
    const Pose pose = RelativePose(collider, position, rotation);
    return {record.shape.shape.get(), pose.position, pose.rotation, record.shape.volume};
}

} // namespace

void BodyAssembler::Assemble(BodyRecord& record, const Rigidbody& rigidbody, const PhysicsTables& tables,
                             btCollisionShape& placeholder) {
    const Transform* t = rigidbody.transform();
    const Vector3 position = t->position();
    const Quaternion rotation = t->rotation();
    std::vector<Part> parts;
    record.children.clear();
    int layers = 0;
    // Drops ids whose collider no longer exists, which is what lets the loop below dereference Get
    // without a check.
    std::erase_if(record.colliders, [&tables](PhysicsId id) { return tables.colliders.Get(id) == nullptr; });
    for (const PhysicsId id : record.colliders) {
        ColliderRecord& collider = *tables.colliders.Get(id);
        const Collider* component = collider.collider.Get();
        // Skips colliders that have an object of their own, have lost their component or have no
        // shape; they stay in the list but add neither mass nor shape.
        if (collider.object || component == nullptr || !collider.shape.shape) continue;
        const Part part = PartOf(collider, *component, position, rotation);
        // Taken before the push, so it equals the collider's place in children, in parts and,
        // since the compound is filled in that order, in the compound.
        collider.childIndex = static_cast<int>(record.children.size());
        collider.lastPosition = part.position;
        collider.lastRotation = part.rotation;
        collider.lastMatrix = component->transform()->localToWorldMatrix().values;
        record.children.push_back(id);
        // One bit per layer in use: layers 0 and 3 give binary 1001.
        layers |= 1 << collider.layer;
        parts.push_back(part);
    }

    // A custom centre replaces the computed one and is likewise in the body's frame.
    const Vector3 center = rigidbody.hasCustomCenterOfMass() ? rigidbody.customCenterOfMass() : CenterOfVolume(parts);
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(parts.size()));
    for (const Part& part : parts) {
        // Bullet takes a body's origin as its centre of mass, so each child is placed relative to
        // that centre.
        compound->addChildShape(ToBullet(part.position - center, part.rotation), part.shape);
    }
    record.centerOfMass = center;
    const bool solid = !parts.empty();
    // The compound is built either way, but a single centred collider is used directly, sparing
    // Bullet the extra level.
    record.usesCompound = solid && !Centred(parts, center);
    btRigidBody& body = *record.body;
    btCollisionShape* shape = &placeholder;
    if (solid) shape = record.usesCompound ? compound.get() : parts.front().shape;
    // The body must switch to its new shape before record.compound is replaced below, as it may
    // still point at the old compound. Moving the pointer leaves the new compound's address
    // unchanged.
    body.setCollisionShape(shape);
    record.compound = std::move(compound);

    record.info.isSolid = solid;
    // With no solid colliders there are no layer bits to gather, so the Rigidbody's own object
    // supplies the layer.
    record.info.layerBits = solid ? layers : 1 << rigidbody.gameObject()->layer();
    record.info.hasRigidbody = true;
    record.info.isDynamic = !rigidbody.isKinematic();
    record.info.isTrigger = false;
    record.info.listenerVersion = 0;

    // Clears both kinds first, so a body that changes between kinematic and dynamic keeps no flag
    // from its former state.
    const int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (rigidbody.isKinematic()) {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet reads zero mass as infinite, so forces and contacts do not move a kinematic body.
        body.setMassProps(0, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        if (solid) {
            inertia = Inertia(parts, center, rigidbody.mass());
        } else {
            placeholder.calculateLocalInertia(rigidbody.mass(), inertia);
        }
        body.setCollisionFlags(flags);
        body.setMassProps(rigidbody.mass(), inertia);
    }
    body.updateInertiaTensor();
    // The Bullet pose is that of the centre of mass: a transform at (10, 0, 0) without rotation
    // and a centre of (0, 1, 0) put the body at (10, 1, 0).
    body.setWorldTransform(ToBullet(position + rotation * center, rotation));
    // Bullet derives a kinematic body's velocity from the gap between these two poses, so a stale
    // one would make the new placement look like motion.
    body.setInterpolationWorldTransform(body.getWorldTransform());
    // Remembers the transform's pose, not the shifted centre-of-mass pose given to Bullet.
    record.posePosition = position;
    record.poseRotation = rotation;
}

Vector3 BodyAssembler::CenterOfVolume(const std::vector<Part>& parts) {
    if (parts.empty()) return Vector3::zero;
    const float total = TotalVolume(parts);
    Vector3 sum = Vector3::zero;
    // Equal volumes at x = 0 and x = 4 balance at 2; volumes 3 and 1 balance at 0 * 0.75 + 4 *
    // 0.25 = 1.
    for (const auto& part : parts) sum += part.position * ShareOf(part, total, parts.size());
    return sum;
}

btVector3 BodyAssembler::Inertia(const std::vector<Part>& parts, Vector3 centerOfMass, float mass) {
    const float total = TotalVolume(parts);
    btMatrix3x3 sum(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (const auto& part : parts) {
        const float partMass = mass * ShareOf(part, total, parts.size());
        btVector3 local(0, 0, 0);
        part.shape->calculateLocalInertia(partMass, local);
        const btMatrix3x3 turn(ToBullet(part.rotation.normalized()));
        // Turns the part's own moments from its axes into the body's: R * diag(local) * R
        // transposed.
        const btMatrix3x3 own = turn.scaled(local) * turn.transpose();
        const btVector3 d = ToBullet(part.position - centerOfMass);
        const btScalar d2 = d.length2();
        // Parallel axis theorem: moving a mass away from the centre adds mass * (d² * identity - d
        // * d transposed). A 2 kg part at d = (3, 0, 0) adds 0 about x and 18 about y and z.
        const btMatrix3x3 shift(d2 - d.x() * d.x(), -d.x() * d.y(), -d.x() * d.z(),
                                -d.y() * d.x(), d2 - d.y() * d.y(), -d.y() * d.z(),
                                -d.z() * d.x(), -d.z() * d.y(), d2 - d.z() * d.z());
        sum = sum + own + shift * partMass;
    }
    // A body must turn at some rate however thin its parts, or Bullet divides by zero.
    const btScalar floor = btScalar(1e-6) * (mass > 0.0f ? mass : 1.0f);
    // The floor scales with mass, 1e-5 for 10 kg; a mass of zero or less counts as 1 so that the
    // floor stays positive.
    return {std::max(sum[0][0], floor), std::max(sum[1][1], floor), std::max(sum[2][2], floor)};
}

float BodyAssembler::DragToDamping(float drag, float stepSeconds) {
    // Written as negated comparisons so that NaN, like zero and negative input, yields no damping.
    if (!(drag > 0.0f) || !(stepSeconds > 0.0f)) return 0.0f;
    const double keptPerStep = 1.0 / (1.0 + static_cast<double>(drag) * stepSeconds);
    // Solves (1 - d)^dt = keptPerStep for d. Drag 1 at a 0.02 s step keeps 1 / 1.02 = 0.9804 per
    // step; raised to the 50th power that is about 0.372, so d is about 0.628.
    const double damping = 1.0 - std::pow(keptPerStep, 1.0 / stepSeconds);
    return static_cast<float>(std::min(std::max(damping, 0.0), 1.0));
}

// The damping is worked out for one step length, so it must be applied again if stepSeconds
// changes.
void BodyAssembler::ApplySettings(btRigidBody& body, const Rigidbody& rigidbody, Vector3 gravity, float stepSeconds) {
    body.setDamping(DragToDamping(rigidbody.drag(), stepSeconds), DragToDamping(rigidbody.angularDrag(), stepSeconds));
    const RigidbodyConstraints c = rigidbody.constraints();
    // Bullet multiplies motion along each axis by its factor: 0 freezes the axis, 1 leaves it
    // free.
    const auto free = [c](RigidbodyConstraints flag) { return HasConstraint(c, flag) ? btScalar(0) : btScalar(1); };
    body.setLinearFactor({free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                          free(RigidbodyConstraints::FreezePositionZ)});
    body.setAngularFactor({free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                           free(RigidbodyConstraints::FreezeRotationZ)});
    body.setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
    ApplyGravity(body, rigidbody, gravity);
}

void BodyAssembler::ApplyGravity(btRigidBody& body, const Rigidbody& rigidbody, Vector3 gravity) {
    const bool falls = rigidbody.useGravity() && !rigidbody.isKinematic();
    const int flags = body.getFlags();
    // Without this flag, adding a dynamic body to a Bullet world overwrites its gravity with the
    // world's, undoing a useGravity that is off.
    body.setFlags(falls ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
    // Bullet stores gravity as a force computed from the current mass, so apply it again after the
    // mass changes.
    body.setGravity(falls ? ToBullet(gravity) : btVector3(0, 0, 0));
}

} // namespace engine::detail
