#pragma once
#include <array>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/BoundProperty.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class AnimationClip;
class Transform;

// Blends the clips a player shows this frame and writes the result: Begin, Add each clip with
// its weight, Apply. Tracks are tied to the objects below the animated root the first time a
// clip is added (a missing object or component is logged once and its track skipped).
//
// Where the weights of a property add up to less than 1 (a crossfade into a clip that leaves it
// out) the rest is made up by the value the property had when it was first bound, so it eases
// back. A property that no clip of the frame animates is not written and keeps its value.
class PoseMixer {
public:
    // Forgets every binding, so clips bind again (after the hierarchy below the root changed).
    void Clear();

    void Begin();
    // `time` is the time inside the clip, `weight` 0..1. With `poseRootBone` the clip's root
    // motion curves pose their bone (root motion off) instead of being left to the mover.
    void Add(Transform& root, const AnimationClip& clip, float time, float weight, bool poseRootBone);
    void Apply();

private:
    struct TransformTarget {
        Ref<Transform> transform;
        Vector3 restPosition;
        Quaternion restRotation;
        Vector3 restEuler;
        Vector3 restScale;
        Vector3 position;
        Vector3 scale;
        Quaternion rotation{0.0f, 0.0f, 0.0f, 0.0f}; // weighted sum, not normalised
        std::array<float, 3> positionWeight{};
        std::array<float, 3> scaleWeight{};
        float rotationWeight = 0.0f;
    };
    struct FloatTarget {
        BoundProperty property;
        float rest = 0.0f;
        float sum = 0.0f;
        float weight = 0.0f;
    };
    // A track and the target it writes (an index into transforms_ or floats_; -1 when unbound).
    struct TrackBinding {
        int target = -1;
        AnimatedProperty::Kind kind = AnimatedProperty::Kind::LocalPosition;
        int axis = 0;
    };
    // The rotation tracks of one transform in one clip, as track indices (-1 for none).
    struct RotationBinding {
        int target = -1;
        std::array<int, 3> euler{-1, -1, -1};
        std::array<int, 4> quaternion{-1, -1, -1, -1};
    };
    struct ClipBinding {
        Ref<const AnimationClip> clip;
        std::vector<TrackBinding> tracks;
        std::vector<RotationBinding> rotations;
        int rootBone = -1; // transform target posed by the root motion curves
    };

    ClipBinding& BindingFor(Transform& root, const AnimationClip& clip);
    [[nodiscard]] ClipBinding Bind(Transform& root, const AnimationClip& clip);
    [[nodiscard]] TrackBinding BindTrack(Transform& root, const AnimationClip& clip, std::size_t track, ClipBinding& binding);
    [[nodiscard]] int TransformTargetFor(Transform& transform);
    [[nodiscard]] int FloatTargetFor(BoundProperty property);
    [[nodiscard]] Quaternion ClipRotation(const AnimationClip& clip, const RotationBinding& rotation, float time) const;
    void AddRootBone(const AnimationClip& clip, int target, float time, float weight);
    static void AddRotation(TransformTarget& target, Quaternion rotation, float weight);
    static void ApplyTransform(TransformTarget& target);

    std::vector<TransformTarget> transforms_;
    std::vector<FloatTarget> floats_;
    std::vector<ClipBinding> clips_;
};

} // namespace engine
