#pragma once
#include "engine/base/Fields.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Joint.h"

namespace engine {

// One limit of a character joint, in degrees.
struct SoftJointLimit {
    float limit = 0.0f;
    ENGINE_FIELDS(SoftJointLimit, limit)
};

// A ball joint with limits, for ragdoll limbs: the body twists about `axis` between the low
// and high twist limits, and swings about `swingAxis` up to swing1Limit and about the axis
// across both up to swing2Limit, all in degrees from the pose it joined in.
class CharacterJoint final : public Joint {
public:
    [[nodiscard]] const char* TypeName() const override { return "CharacterJoint"; }
    // Data fields: the joint's, swingAxis, lowTwistLimit, highTwistLimit, swing1Limit, swing2Limit.
    void VisitComponentFields(FieldVisitor& visitor) override;

    [[nodiscard]] Vector3 swingAxis() const { return swingAxis_; }
    void SetSwingAxis(Vector3 axis);
    // Twist limits: -180..180, low <= high.
    [[nodiscard]] SoftJointLimit lowTwistLimit() const { return lowTwistLimit_; }
    void SetLowTwistLimit(SoftJointLimit limit);
    [[nodiscard]] SoftJointLimit highTwistLimit() const { return highTwistLimit_; }
    void SetHighTwistLimit(SoftJointLimit limit);
    // Swing limits: 0..177 (a full half turn would leave the cone no axis).
    [[nodiscard]] SoftJointLimit swing1Limit() const { return swing1Limit_; }
    void SetSwing1Limit(SoftJointLimit limit);
    [[nodiscard]] SoftJointLimit swing2Limit() const { return swing2Limit_; }
    void SetSwing2Limit(SoftJointLimit limit);

    [[nodiscard]] std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& connected, btRigidBody& own,
                                                                    const JointFrame& connectedFrame,
                                                                    const JointFrame& ownFrame) const override;

protected:
    [[nodiscard]] Vector3 SecondaryAxis() const override { return swingAxis_; }
    void CheckSettings() override;

private:
    void SetLimit(SoftJointLimit& slot, SoftJointLimit limit);

    Vector3 swingAxis_ = Vector3::up;
    SoftJointLimit lowTwistLimit_{-20.0f};
    SoftJointLimit highTwistLimit_{70.0f};
    SoftJointLimit swing1Limit_{40.0f};
    SoftJointLimit swing2Limit_{40.0f};
};

} // namespace engine
