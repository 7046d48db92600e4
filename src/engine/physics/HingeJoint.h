#pragma once
#include "engine/base/Fields.h"
#include "engine/physics/Joint.h"

namespace engine {

// How far a hinge may turn, in degrees from the pose it joined in (-180..180, min <= max).
struct JointLimits {
    float min = 0.0f;
    float max = 0.0f;
    ENGINE_FIELDS(JointLimits, min, max)
};

// A hinge: the body turns about `axis` through `anchor` and nothing else (doors, turrets on a
// wreck, a gunner's elbow), within `limits` when useLimits is set.
class HingeJoint final : public Joint {
public:
    [[nodiscard]] const char* TypeName() const override { return "HingeJoint"; }
    // Data fields: the joint's, useLimits, limits.
    void VisitComponentFields(FieldVisitor& visitor) override;

    [[nodiscard]] bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool useLimits);
    [[nodiscard]] JointLimits limits() const { return limits_; }
    // Clamped to -180..180 and put in order.
    void SetLimits(JointLimits limits);
    // Degrees the body has turned about the axis, relative to the connected body, since the
    // hinge joined (positive as Quaternion::AngleAxis turns); 0 while it is not joined.
    [[nodiscard]] float angle() const;

    [[nodiscard]] std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& connected, btRigidBody& own,
                                                                    const JointFrame& connectedFrame,
                                                                    const JointFrame& ownFrame) const override;

protected:
    void CheckSettings() override;

private:
    bool useLimits_ = false;
    JointLimits limits_;
};

} // namespace engine
