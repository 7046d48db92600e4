/*
 * Keeps a joint's settings, its registration with the physics world and the rest pose it holds on
 * the connected side. OnEnable checks the settings and registers the joint; the id it receives is
 * what later changes are reported under, until Unregister drops it. Setters that move the rest
 * pose clear connectedRotation_ through Reanchor, and the next CurrentPoses takes it again; other
 * changes only call Rejoin.
 */
#include "engine/physics/Joint.h"

#include <cmath>
#include <string>

#include <LinearMath/btMatrix3x3.h>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/DataField.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Shorter axes than this (squared) give no direction.
constexpr float kNoDirection = 1e-12f;

// The limit is on the squared length, so an axis must be longer than about 1e-6; NaN and infinity
// fail too.
bool Usable(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && v.sqrMagnitude() > kNoDirection; }

// The rotation whose x axis is `main` and whose y axis is `secondary` squared up against it.
Quaternion FrameRotation(Vector3 main, Vector3 secondary) {
    const Vector3 x = main.normalized();
    // Takes away the part of the secondary axis along x: main (1, 0, 0) with secondary (1, 1, 0)
    // leaves (0, 1, 0), and z becomes (0, 0, 1).
    Vector3 y = secondary - x * Vector3::Dot(secondary, x);
    if (y.sqrMagnitude() < 1e-6f) {
        // The secondary axis lies along the main one: any perpendicular will do.
        y = Vector3::Cross(x, Mathf::Abs(x.y) < 0.9f ? Vector3::up : Vector3::right);
    }
    y = y.normalized();
    const Vector3 z = Vector3::Cross(x, y);
    // btMatrix3x3 takes its values row by row, so the three axes stand in the columns.
    const btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    btQuaternion rotation;
    basis.getRotation(rotation);
    return detail::FromBullet(rotation).normalized();
}

} // namespace

Joint::~Joint() { Unregister(); }

void Joint::VisitComponentFields(FieldVisitor& visitor) {
    detail::VisitDataField(visitor, "connectedBody", connectedBody_);
    detail::VisitDataField(visitor, "anchor", anchor_);
    detail::VisitDataField(visitor, "axis", axis_);
    detail::VisitDataField(visitor, "autoConfigureConnectedAnchor", autoConfigureConnectedAnchor_);
    detail::VisitDataField(visitor, "connectedAnchor", connectedAnchor_);
    detail::VisitDataField(visitor, "enableCollision", enableCollision_);
}

// Bodies

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    Reanchor();
}

void Joint::SetEnableCollision(bool enable) {
    enableCollision_ = enable;
    Rejoin();
}

// Placement

void Joint::SetAnchor(Vector3 anchor) {
    anchor_ = anchor;
    Reanchor();
}

void Joint::SetAxis(Vector3 axis) {
    // A refused axis returns before Reanchor, so the current rest pose survives as well.
    if (!Usable(axis)) {
        Debug::LogError("Joint: the axis of '" + name() + "' must be a finite direction; it stays as it was");
        return;
    }
    axis_ = axis;
    Reanchor();
}

void Joint::SetAutoConfigureConnectedAnchor(bool autoConfigure) {
    autoConfigureConnectedAnchor_ = autoConfigure;
    Reanchor();
}

void Joint::SetConnectedAnchor(Vector3 anchor) {
    connectedAnchor_ = anchor;
    Reanchor();
}

// State

bool Joint::isJoined() const {
    PhysicsWorld* world = PhysicsWorld::Existing();
    return world != nullptr && !id_.IsNull() && world->IsJointJoined(id_);
}

Joint::WorldPoses Joint::CurrentPoses(const Rigidbody* connected) {
    const Transform* own = transform();
    const JointFrame ownPose{own->TransformPoint(anchor_), FrameRotation(own->TransformDirection(axis_), own->TransformDirection(SecondaryAxis()))};
    const Transform* other = connected != nullptr ? connected->transform() : nullptr;
    const Quaternion otherRotation = other != nullptr ? other->rotation() : Quaternion::identity;
    if (!connectedRotation_) {
        // Stored relative to the connected body, so it follows that body and not the joint's own:
        // with turns about one axis, bodies at 90 and 120 degrees store 30, and when the connected
        // body reaches 100 its side of the joint stands at 130.
        connectedRotation_ = Quaternion::Inverse(otherRotation) * ownPose.rotation;
        if (autoConfigureConnectedAnchor_) {
            // Replaces whatever connectedAnchor_ held; without auto-configuration only the
            // rotation is taken from the current pose.
            connectedAnchor_ = other != nullptr ? other->InverseTransformPoint(ownPose.position) : ownPose.position;
        }
    }
    const Vector3 connectedPoint = other != nullptr ? other->TransformPoint(connectedAnchor_) : connectedAnchor_;
    return WorldPoses{ownPose, JointFrame{connectedPoint, (otherRotation * *connectedRotation_).normalized()}};
}

// Lifecycle

void Joint::OnEnable() {
    // Runs before AddJoint so that the world is never handed a joint with an unusable axis.
    CheckSettings();
    // A joint that comes back joins the bodies as they stand now.
    connectedRotation_.reset();
    PhysicsWorld* world = PhysicsWorld::Current();
    // An id already held means the joint is registered, and a second AddJoint would lose track of
    // the first.
    if (world == nullptr || !id_.IsNull()) return;
    id_ = world->AddJoint(*this);
}

void Joint::OnDisable() { Unregister(); }

void Joint::OnDestroy() { Unregister(); }

void Joint::Rejoin() {
    // Without an id there is nothing to tell the world; the stored settings are there to be read
    // once the joint is added.
    if (PhysicsWorld* world = PhysicsWorld::Existing(); world != nullptr && !id_.IsNull()) world->JointChanged(id_);
}

void Joint::Reanchor() {
    connectedRotation_.reset();
    Rejoin();
}

void Joint::CheckSettings() {
    if (!Usable(axis_)) {
        Debug::LogError("Joint: the axis of '" + name() + "' must be a finite direction; (1, 0, 0) is used");
        axis_ = Vector3::right;
    }
}

void Joint::Unregister() {
    if (id_.IsNull()) return;
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->RemoveJoint(id_);
    // Clearing the id makes repeated calls harmless, as OnDisable, OnDestroy and the destructor
    // may each come here.
    id_ = {};
}

} // namespace engine
