#pragma once
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/SlotList.h"

class btRigidBody;
class btTypedConstraint;

namespace engine {

class Rigidbody;

// A pose of a joint in the frame of one of its bodies (Bullet's: origin at the centre of mass).
struct JointFrame {
    Vector3 position;
    Quaternion rotation;
};

// Ties the Rigidbody on its own object to another body, or to a fixed point of the world when it
// has none (ragdoll limbs, a gunner's arms). `anchor` and `axis` are in the object's local space;
// `connectedAnchor` in the connected body's (the world's when there is none). With
// autoConfigureConnectedAnchor the connected anchor is taken, when the joint first joins, as the
// point where the anchor then is, so the bodies hold the pose they were built in.
//
// The joint holds while both bodies are in the physics world: a body that is disabled or
// destroyed takes the joint out, and it joins again when that body is back. A connected body
// that is destroyed breaks the joint for good (it does not fall back to the world). Settings may
// change at any time; the joint joins again with them before the next physics step.
class Joint : public Component {
public:
    ~Joint() override;
    // Data fields: connectedBody, anchor, axis, autoConfigureConnectedAnchor, connectedAnchor,
    // enableCollision; each kind adds its own.
    void VisitComponentFields(FieldVisitor& visitor) override;

    // Bodies
    // Null for a joint to the world, and once the connected body is destroyed.
    [[nodiscard]] Rigidbody* connectedBody() const { return connectedBody_.Get(); }
    void SetConnectedBody(Rigidbody* body);
    // Whether the joined bodies still collide with each other (not by default).
    [[nodiscard]] bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);

    // Placement
    [[nodiscard]] Vector3 anchor() const { return anchor_; }
    void SetAnchor(Vector3 anchor);
    // The main axis: a hinge turns about it, a character joint twists about it. A zero axis is
    // refused (logged).
    [[nodiscard]] Vector3 axis() const { return axis_; }
    void SetAxis(Vector3 axis);
    [[nodiscard]] bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void SetAutoConfigureConnectedAnchor(bool autoConfigure);
    [[nodiscard]] Vector3 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vector3 anchor);

    // State
    // The joint's constraint is in the physics world now.
    [[nodiscard]] bool isJoined() const;

    // Lifecycle: the joint takes part while it is enabled on an active object.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Engine internals used by the physics world.
    struct WorldPoses {
        JointFrame own;       // where the joint sits on its own body, in the world
        JointFrame connected; // where it sits on the connected body (or the world), in the world
    };
    // The joint's poses as the bodies stand now. The first call after a change of settings takes
    // the connected side as it is (see autoConfigureConnectedAnchor); later ones keep it.
    [[nodiscard]] WorldPoses CurrentPoses(const Rigidbody* connected);
    // Was given a connected body that is now gone.
    [[nodiscard]] bool lostConnectedBody() const { return !connectedBody_.handle().IsNull() && connectedBody_.IsNull(); }
    // The Bullet constraint between the two bodies, each frame in its body's Bullet frame.
    // `connected` is Bullet's fixed body for a joint to the world.
    [[nodiscard]] virtual std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& connected, btRigidBody& own,
                                                                            const JointFrame& connectedFrame,
                                                                            const JointFrame& ownFrame) const = 0;
    [[nodiscard]] detail::PhysicsId physicsId() const { return id_; }

protected:
    // The second axis of the joint's frame (squared up against `axis`); a character joint's swing axis.
    [[nodiscard]] virtual Vector3 SecondaryAxis() const { return Vector3::up; }
    // A setting changed: the joint joins again with it before the next step.
    void Rejoin();
    // A setting that moves the joint's rest pose changed: the connected side is taken afresh.
    void Reanchor();
    // Settings written by data or a clone went past the setters' checks.
    virtual void CheckSettings();

private:
    void Unregister();

    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_ = Vector3::zero;
    Vector3 axis_ = Vector3::right;
    Vector3 connectedAnchor_ = Vector3::zero;
    bool autoConfigureConnectedAnchor_ = true;
    bool enableCollision_ = false;
    // The joint's rotation in the connected body's frame (the world's without one), taken when it
    // first joins after a change; empty until then.
    std::optional<Quaternion> connectedRotation_;
    detail::PhysicsId id_;
};

} // namespace engine
