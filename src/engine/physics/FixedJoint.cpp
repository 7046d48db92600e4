/*
 * Welds two bodies together with Bullet's btFixedConstraint, built from one frame per body already
 * expressed in that body's Bullet space, while Joint keeps the settings and the registration with
 * the physics world.
 */
#include "engine/physics/FixedJoint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"

namespace engine {

std::unique_ptr<btTypedConstraint> FixedJoint::MakeConstraint(btRigidBody& connected, btRigidBody& own,
                                                              const JointFrame& connectedFrame, const JointFrame& ownFrame) const {
    return std::make_unique<btFixedConstraint>(connected, own, detail::ToBullet(connectedFrame.position, connectedFrame.rotation),
                                               detail::ToBullet(ownFrame.position, ownFrame.rotation));
}

} // namespace engine
