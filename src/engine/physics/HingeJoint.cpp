/*
 * Builds a Bullet hinge from the frames Joint supplies, with optional limits, and reads the turn
 * back in degrees. Limits are kept in degrees and become radians only when the constraint is made,
 * so changing them has to go through Rejoin.
 */
#include "engine/physics/HingeJoint.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/math/Mathf.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/DataField.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Bullet's hinge turns about the z axis of its frames; ours about x.
btTransform HingeFrame(const JointFrame& frame) {
    // Multiplied on the right, the quarter turn about y acts within the frame and lays its z axis
    // along the joint's x.
    return detail::ToBullet(frame.position, frame.rotation) * btTransform(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI));
}

// Clamps before sorting: min 200 and max -30 become 180 and -30, then -30 and 180.
JointLimits Ordered(JointLimits limits) {
    const float low = Mathf::Clamp(limits.min, -180.0f, 180.0f);
    const float high = Mathf::Clamp(limits.max, -180.0f, 180.0f);
    return JointLimits{std::min(low, high), std::max(low, high)};
}

} // namespace

void HingeJoint::VisitComponentFields(FieldVisitor& visitor) {
    Joint::VisitComponentFields(visitor);
    detail::VisitDataField(visitor, "useLimits", useLimits_);
    detail::VisitDataField(visitor, "limits", limits_);
}

void HingeJoint::SetUseLimits(bool useLimits) {
    useLimits_ = useLimits;
    // Rejoin rather than Reanchor keeps the rest rotation, so the angle still counts from the same
    // pose.
    Rejoin();
}

void HingeJoint::SetLimits(JointLimits limits) {
    limits_ = Ordered(limits);
    Rejoin();
}

float HingeJoint::angle() const {
    PhysicsWorld* world = PhysicsWorld::Existing();
    // The cast relies on the id being this joint's own, whose constraint MakeConstraint builds as
    // a btHingeConstraint.
    auto* hinge = world != nullptr && !physicsId().IsNull() ? static_cast<btHingeConstraint*>(world->JointConstraint(physicsId())) : nullptr;
    return hinge != nullptr ? hinge->getHingeAngle() * Mathf::Rad2Deg : 0.0f;
}

std::unique_ptr<btTypedConstraint> HingeJoint::MakeConstraint(btRigidBody& connected, btRigidBody& own,
                                                              const JointFrame& connectedFrame, const JointFrame& ownFrame) const {
    // Measured from the connected body's frame, so the angle is the own body's turn.
    auto hinge = std::make_unique<btHingeConstraint>(connected, own, HingeFrame(connectedFrame), HingeFrame(ownFrame), true);
    if (useLimits_) hinge->setLimit(limits_.min * Mathf::Deg2Rad, limits_.max * Mathf::Deg2Rad);
    return hinge;
}

void HingeJoint::CheckSettings() {
    Joint::CheckSettings();
    limits_ = Ordered(limits_);
}

} // namespace engine
