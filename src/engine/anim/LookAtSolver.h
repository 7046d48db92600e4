#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

// The head look-at pass of an animator: after the pose is written it turns a body bone a little
// and the head bone the rest of the way toward a world point, each by its weight and by at most
// a limit angle. Each frame starts from the animated pose: a turn this pass made is undone first
// when nothing has written the bone since, so turns never pile up.
class LookAtSolver {
public:
    struct Settings {
        std::string headBone;           // path below the animated root; empty: no look-at
        std::string bodyBone;           // path; empty: the body does not turn
        Vector3 headForward = Vector3::forward; // the bone axis that should point at the target
        float limitDegrees = 70.0f;     // largest turn of each bone
    };

    // Forgets the bones (found again by path on the next pass).
    void Clear();
    // Weights are 0..1; the body turns at most half of the way, times its weight.
    void SetWeight(float weight, float bodyWeight, float headWeight);
    void SetPosition(Vector3 worldPosition);
    [[nodiscard]] float weight() const { return weight_; }

    void Apply(Transform& root, const Settings& settings);

private:
    struct Bone {
        Ref<Transform> transform;
        bool looked = false; // the path was looked up
        bool turned = false; // this pass wrote `turnedRotation` over `restRotation`
        Quaternion restRotation;
        Quaternion turnedRotation;
    };

    Transform* Resolve(Bone& bone, Transform& root, const std::string& path);
    void Turn(Bone& bone, Vector3 axis, float fraction, float limitDegrees);

    Bone head_;
    Bone body_;
    float weight_ = 0.0f;
    float bodyWeight_ = 0.0f;
    float headWeight_ = 1.0f;
    Vector3 position_ = Vector3::zero;
    bool hasPosition_ = false;
};

} // namespace engine
