#pragma once
#include "engine/physics/Joint.h"

namespace engine {

// Holds the body where it is against the connected body (or the world): a welded part that
// still falls with what it is welded to.
class FixedJoint final : public Joint {
public:
    [[nodiscard]] const char* TypeName() const override { return "FixedJoint"; }

    [[nodiscard]] std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& connected, btRigidBody& own,
                                                                    const JointFrame& connectedFrame,
                                                                    const JointFrame& ownFrame) const override;
};

} // namespace engine
