/*
 * Builds a Bullet cone-twist constraint from limits held in degrees, and keeps those limits in the
 * range and order the constraint needs. The limit setters share SetLimit, which stores the value,
 * runs CheckSettings over all four limits and then calls Rejoin; a new swing axis calls Reanchor
 * instead. MakeConstraint reads the limits as they stand, so it relies on CheckSettings having
 * run.
 */
#include "engine/physics/CharacterJoint.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/math/Mathf.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/DataField.h"

namespace engine {
namespace {

constexpr float kWidestSwing = 177.0f;

float Twist(float degrees) { return Mathf::Clamp(degrees, -180.0f, 180.0f); }
float Swing(float degrees) { return Mathf::Clamp(degrees, 0.0f, kWidestSwing); }

} // namespace

void CharacterJoint::VisitComponentFields(FieldVisitor& visitor) {
    Joint::VisitComponentFields(visitor);
    detail::VisitDataField(visitor, "swingAxis", swingAxis_);
    detail::VisitDataField(visitor, "lowTwistLimit", lowTwistLimit_);
    detail::VisitDataField(visitor, "highTwistLimit", highTwistLimit_);
    detail::VisitDataField(visitor, "swing1Limit", swing1Limit_);
    detail::VisitDataField(visitor, "swing2Limit", swing2Limit_);
}

void CharacterJoint::SetSwingAxis(Vector3 axis) {
    swingAxis_ = axis;
    Reanchor();
}

void CharacterJoint::SetLowTwistLimit(SoftJointLimit limit) { SetLimit(lowTwistLimit_, limit); }

void CharacterJoint::SetHighTwistLimit(SoftJointLimit limit) { SetLimit(highTwistLimit_, limit); }

void CharacterJoint::SetSwing1Limit(SoftJointLimit limit) { SetLimit(swing1Limit_, limit); }

void CharacterJoint::SetSwing2Limit(SoftJointLimit limit) { SetLimit(swing2Limit_, limit); }

// `slot` is one of this joint's own limits, so it must be written before CheckSettings looks at
// it. As the twist limits are sorted there, setting low to 90 while high is 70 leaves low at 70
// and high at 90.
void CharacterJoint::SetLimit(SoftJointLimit& slot, SoftJointLimit limit) {
    slot = limit;
    CheckSettings();
    Rejoin();
}

std::unique_ptr<btTypedConstraint> CharacterJoint::MakeConstraint(btRigidBody& connected, btRigidBody& own,
                                                                  const JointFrame& connectedFrame, const JointFrame& ownFrame) const {
    // Bullet's cone twists evenly either side of its rest, so the connected frame is turned to
    // the middle of the twist range.
    const float middle = (lowTwistLimit_.limit + highTwistLimit_.limit) * 0.5f * Mathf::Deg2Rad;
    // Half the range, and not negative because low <= high. Limits of -20 and 70 give a middle of
    // 25 and a span of 45, so the twist runs 45 degrees either way from 25.
    const float twistSpan = (highTwistLimit_.limit - lowTwistLimit_.limit) * 0.5f * Mathf::Deg2Rad;
    // Multiplying on the right turns the frame about its own x axis, which is Bullet's twist axis,
    // and leaves its position alone.
    const btTransform connectedPose =
        detail::ToBullet(connectedFrame.position, connectedFrame.rotation) * btTransform(btQuaternion(btVector3(1, 0, 0), middle));
    auto cone = std::make_unique<btConeTwistConstraint>(connected, own, connectedPose,
                                                        detail::ToBullet(ownFrame.position, ownFrame.rotation));
    // Bullet's first swing span turns about the frame's z axis, the second about its y axis (the swing axis).
    cone->setLimit(swing2Limit_.limit * Mathf::Deg2Rad, swing1Limit_.limit * Mathf::Deg2Rad, twistSpan);
    return cone;
}

void CharacterJoint::CheckSettings() {
    Joint::CheckSettings();
    // Both values are clamped into locals first, since writing the low limit would otherwise lose
    // a value that the high limit still needs.
    const float low = Twist(lowTwistLimit_.limit);
    const float high = Twist(highTwistLimit_.limit);
    lowTwistLimit_.limit = std::min(low, high);
    highTwistLimit_.limit = std::max(low, high);
    swing1Limit_.limit = Swing(swing1Limit_.limit);
    swing2Limit_.limit = Swing(swing2Limit_.limit);
}

} // namespace engine
