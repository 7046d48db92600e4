#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/SlotList.h"

class btRigidBody;

namespace engine {

// How a force call changes a body.
enum class ForceMode {
    Force,          // newtons, applied over the next physics step
    Acceleration,   // metres per second squared over the next step, whatever the mass
    Impulse,        // newton-seconds, at once
    VelocityChange, // metres per second, at once, whatever the mass
};

// Axes the solver may not move or turn a body along (world axes). Values combine as flags.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

[[nodiscard]] constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
[[nodiscard]] constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// Puts its object under the physics solver: the colliders on the object and its children (down
// to the next Rigidbody) make its shape, and after every physics step the solver's pose is
// written to the transform. A kinematic body is moved only by the game (MovePosition or its
// transform) and pushes dynamic bodies out of its way. Settings may be changed at any time;
// forces and velocities only act while the body is in the physics world (enabled, active).
class Rigidbody final : public Component {
public:
    ~Rigidbody() override;
    [[nodiscard]] const char* TypeName() const override { return "Rigidbody"; }
    // Data fields: mass, drag, angularDrag, useGravity, isKinematic, constraints, centerOfMass
    // (null or absent: from the colliders).
    void VisitComponentFields(FieldVisitor& visitor) override;

    // Mass and damping
    // Kilograms; values of 0 or less, and infinite ones, are refused (and logged).
    [[nodiscard]] float mass() const { return mass_; }
    void SetMass(float mass);
    // Linear drag per second: 0 coasts forever; values below 0 are taken as 0.
    [[nodiscard]] float drag() const { return drag_; }
    void SetDrag(float drag);
    [[nodiscard]] float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    [[nodiscard]] bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    [[nodiscard]] bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool isKinematic);
    [[nodiscard]] RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    [[nodiscard]] bool freezeRotation() const { return HasConstraint(constraints_, RigidbodyConstraints::FreezeRotation); }
    void SetFreezeRotation(bool freeze);
    // In the object's frame (rotated, unscaled metres from its origin). Until set, it is the
    // volume-weighted centre of the body's solid colliders.
    [[nodiscard]] Vector3 centerOfMass() const;
    void SetCenterOfMass(Vector3 localCenter);
    void ResetCenterOfMass();
    [[nodiscard]] Vector3 worldCenterOfMass() const;

    // Motion
    // Metres per second; a kinematic body reports the speed of its last move.
    [[nodiscard]] Vector3 velocity() const;
    // Ignored by a kinematic body. Frozen axes keep their speed of 0.
    void SetVelocity(Vector3 velocity);
    // Radians per second about each world axis.
    [[nodiscard]] Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 angularVelocity);
    // The body's pose as the solver has it (the transform's after each step).
    [[nodiscard]] Vector3 position() const;
    [[nodiscard]] Quaternion rotation() const;
    // Moves the body to the pose at the next physics step: a kinematic body sweeps there and
    // pushes what is in its way; a dynamic one is placed there and keeps its velocity.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    // Forces (each wakes the body; ignored by kinematic bodies)
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    // A push away from `explosionPosition`, applied at the body's point nearest to it and
    // falling off linearly from full at the centre to nothing at `explosionRadius` (a radius of
    // 0 pushes at full strength at any distance). The direction is taken as if the centre were
    // `upwardsModifier` metres lower, which lifts what it throws.
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    // Sleep
    // Stops the body and lets it rest until something touches it or a force wakes it.
    void Sleep();
    void WakeUp();
    [[nodiscard]] bool IsSleeping() const;

    // Lifecycle: the body is in the physics world while it is enabled on an active object.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformParentChanged() override;

    // Engine internals used by the physics world.
    [[nodiscard]] detail::PhysicsId physicsId() const { return id_; }
    [[nodiscard]] bool hasCustomCenterOfMass() const { return customCenterOfMass_.has_value(); }
    [[nodiscard]] Vector3 customCenterOfMass() const { return customCenterOfMass_.value_or(Vector3::zero); }

private:
    [[nodiscard]] btRigidBody* Body() const;
    [[nodiscard]] btRigidBody* DynamicBody() const;
    void Rebuild();
    void SettingsChanged();
    // Settings written by data or a clone went past the setters' checks.
    void CheckSettings();
    void Unregister();
    void ApplyForce(Vector3 force, ForceMode mode, const Vector3* position);

    detail::PhysicsId id_;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    std::optional<Vector3> customCenterOfMass_;
    // Velocities set before the body entered the physics world; handed over when it does.
    Vector3 pendingVelocity_ = Vector3::zero;
    Vector3 pendingAngularVelocity_ = Vector3::zero;
};

} // namespace engine
