/*
 * Mixes weighted curve samples into running sums per target and writes the results at the end. Add
 * binds a clip on its first use, turning track paths into indices into transforms_ and floats_,
 * and after that only samples and accumulates. Clips that move the same object share one target,
 * which is where their values meet. Begin must zero the sums before the first Add of a frame, and
 * Apply makes up missing weight from the rest values taken at binding. Indices hold until Clear,
 * because targets are only appended.
 */
#include "engine/anim/PoseMixer.h"

#include <string>
#include <utility>

#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

using Kind = AnimatedProperty::Kind;

// Called while binding, so a skipped track is reported once per binding and not on each frame.
void WarnUnbound(const Transform& root, const AnimationClip& clip, const AnimationTrack& track, const std::string& why) {
    Debug::LogWarning("PoseMixer: clip '" + clip.name() + "' on '" + root.gameObject()->name() + "' skips its track '" + track.path + "' " +
                      (track.component.empty() ? "" : track.component + ".") + track.property + ": " + why);
}

// The blend of `sum` (carrying `weight`) with the rest value making up what is missing.
float Blend(float sum, float weight, float rest) { return weight >= 1.0f ? sum / weight : sum + (1.0f - weight) * rest; }

// Scaling and summing components does not keep unit length, so the running sum is no usable
// rotation until ApplyTransform normalises it.
Quaternion Scaled(Quaternion q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }

Quaternion Sum(Quaternion a, Quaternion b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }

float& Part(Quaternion& q, int axis) { return axis == 0 ? q.x : axis == 1 ? q.y : axis == 2 ? q.z : q.w; }

} // namespace

// Rest values go with the targets, so the next binding takes whatever pose the objects have then
// as the new rest.
void PoseMixer::Clear() {
    transforms_.clear();
    floats_.clear();
    clips_.clear();
}

void PoseMixer::Begin() {
    for (TransformTarget& t : transforms_) {
        t.position = Vector3::zero;
        t.scale = Vector3::zero;
        // All zero and not identity, whose w of 1 would count as an extra contribution.
        t.rotation = Quaternion(0.0f, 0.0f, 0.0f, 0.0f);
        t.positionWeight = {};
        t.scaleWeight = {};
        t.rotationWeight = 0.0f;
    }
    for (FloatTarget& f : floats_) {
        f.sum = 0.0f;
        f.weight = 0.0f;
    }
}

void PoseMixer::Add(Transform& root, const AnimationClip& clip, float time, float weight, bool poseRootBone) {
    // Leaving before the lookup means a clip without weight neither captures rest values nor logs
    // missing objects.
    if (weight <= 0.0f) return;
    // The reference points into clips_ and may dangle once another clip is bound, so it must not
    // outlive this call.
    const ClipBinding& binding = BindingFor(root, clip);
    for (std::size_t i = 0; i < binding.tracks.size(); ++i) {
        const TrackBinding& track = binding.tracks[i];
        // Rotation tracks wait for the second loop: one angle or component is no rotation by
        // itself and has to be joined with its siblings first.
        if (track.target < 0 || track.kind == Kind::LocalEulerAngles || track.kind == Kind::LocalRotation) continue;
        // Bindings and clip tracks are matched by index, so a bound clip must keep the number and
        // order of its tracks until Clear.
        const float value = clip.tracks[i].curve.Evaluate(time);
        if (track.kind == Kind::LocalPosition || track.kind == Kind::LocalScale) {
            TransformTarget& target = transforms_[static_cast<std::size_t>(track.target)];
            // Weight is counted per axis, so a clip that animates only x adds nothing to the
            // weights of y and z.
            const bool isPosition = track.kind == Kind::LocalPosition;
            (isPosition ? target.position : target.scale)[track.axis] += weight * value;
            (isPosition ? target.positionWeight : target.scaleWeight)[static_cast<std::size_t>(track.axis)] += weight;
            continue;
        }
        FloatTarget& target = floats_[static_cast<std::size_t>(track.target)];
        target.sum += weight * value;
        target.weight += weight;
    }
    for (const RotationBinding& rotation : binding.rotations) {
        TransformTarget& target = transforms_[static_cast<std::size_t>(rotation.target)];
        AddRotation(target, ClipRotation(clip, rotation, time), weight);
    }
    if (poseRootBone && binding.rootBone >= 0) AddRootBone(clip, binding.rootBone, time, weight);
}

void PoseMixer::Apply() {
    for (TransformTarget& t : transforms_) ApplyTransform(t);
    for (FloatTarget& f : floats_) {
        if (f.weight <= 0.0f || !f.property.IsAlive()) continue;
        // For a value of 8 at weight 0.25 and a rest of 4, the sum is 2 and the result 2 + 0.75 *
        // 4 = 5. At a total weight of 2 the sum is halved instead.
        f.property.Write(Blend(f.sum, f.weight, f.rest));
    }
}

void PoseMixer::ApplyTransform(TransformTarget& t) {
    Transform* transform = t.transform.Get();
    if (transform == nullptr) return;
    // Starts from the current vector so that axes without weight keep their present value, and
    // reports through touched whether the setter has to be called.
    const auto blendAxes = [](Vector3 current, Vector3 sum, const std::array<float, 3>& weight, Vector3 rest, bool& touched) {
        for (int axis = 0; axis < 3; ++axis) {
            const float w = weight[static_cast<std::size_t>(axis)];
            if (w <= 0.0f) continue;
            current[axis] = Blend(sum[axis], w, rest[axis]);
            touched = true;
        }
        return current;
    };
    bool positionTouched = false;
    const Vector3 position = blendAxes(transform->localPosition(), t.position, t.positionWeight, t.restPosition, positionTouched);
    if (positionTouched) transform->SetLocalPosition(position);
    bool scaleTouched = false;
    const Vector3 scale = blendAxes(transform->localScale(), t.scale, t.scaleWeight, t.restScale, scaleTouched);
    if (scaleTouched) transform->SetLocalScale(scale);
    if (t.rotationWeight <= 0.0f) return;
    // Weights totalling more than 1 need no division here, unlike in Blend, because normalising
    // removes the common factor.
    const Quaternion filled = t.rotationWeight >= 1.0f ? t.rotation : Sum(t.rotation, Scaled(t.restRotation, 1.0f - t.rotationWeight));
    transform->SetLocalRotation(filled.normalized());
}

// The rest rotation is the common reference for the sign, so the sign picked for a clip does not
// depend on the order of the Add calls.
void PoseMixer::AddRotation(TransformTarget& target, Quaternion rotation, float weight) {
    // One hemisphere for every contribution, or q and -q would cancel in the sum.
    if (Quaternion::Dot(rotation, target.restRotation) < 0.0f) rotation = Scaled(rotation, -1.0f);
    target.rotation = Sum(target.rotation, Scaled(rotation, weight));
    target.rotationWeight += weight;
}

Quaternion PoseMixer::ClipRotation(const AnimationClip& clip, const RotationBinding& rotation, float time) const {
    const TransformTarget& target = transforms_[static_cast<std::size_t>(rotation.target)];
    const auto value = [&](int track, float fallback) {
        return track >= 0 ? clip.tracks[static_cast<std::size_t>(track)].curve.Evaluate(time) : fallback;
    };
    // A single quaternion track is enough for this branch to win over Euler tracks of the same
    // transform; components without a track come from the rest rotation.
    if (rotation.quaternion != std::array<int, 4>{-1, -1, -1, -1}) {
        Quaternion q = target.restRotation;
        for (int axis = 0; axis < 4; ++axis) Part(q, axis) = value(rotation.quaternion[static_cast<std::size_t>(axis)], Part(q, axis));
        // Each component has its own curve, so the four sampled values need not form a unit
        // quaternion.
        return q.normalized();
    }
    // With only a y curve reading 90 and a rest of (10, 0, 5), the result is Euler(10, 90, 5).
    Vector3 euler = target.restEuler;
    for (int axis = 0; axis < 3; ++axis) euler[axis] = value(rotation.euler[static_cast<std::size_t>(axis)], euler[axis]);
    return Quaternion::Euler(euler);
}

void PoseMixer::AddRootBone(const AnimationClip& clip, int targetIndex, float time, float weight) {
    TransformTarget& target = transforms_[static_cast<std::size_t>(targetIndex)];
    const RootMotionCurves& root = clip.rootMotion;
    for (int axis = 0; axis < 3; ++axis) {
        const AnimationCurve& curve = root.position.Axis(axis);
        // An axis without keys adds neither value nor weight, so it does not pull the bone toward
        // zero.
        if (curve.length() == 0) continue;
        target.position[axis] += weight * curve.Evaluate(time);
        target.positionWeight[static_cast<std::size_t>(axis)] += weight;
    }
    if (!root.rotation.IsEmpty()) AddRotation(target, Quaternion::Euler(root.rotation.Evaluate(time, target.restEuler)), weight);
}

// Binding

PoseMixer::ClipBinding& PoseMixer::BindingFor(Transform& root, const AnimationClip& clip) {
    for (ClipBinding& binding : clips_) {
        if (binding.clip.Get() == &clip) return binding;
    }
    clips_.push_back(Bind(root, clip));
    return clips_.back();
}

PoseMixer::ClipBinding PoseMixer::Bind(Transform& root, const AnimationClip& clip) {
    ClipBinding binding;
    binding.clip = &clip;
    binding.tracks.reserve(clip.tracks.size());
    // Unbound tracks are stored as well, with target -1, so that index i means the same track in
    // both lists.
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) binding.tracks.push_back(BindTrack(root, clip, i, binding));
    if (!clip.rootMotion.path.empty()) {
        if (Transform* bone = root.Find(clip.rootMotion.path)) binding.rootBone = TransformTargetFor(*bone);
        else Debug::LogWarning("PoseMixer: clip '" + clip.name() + "' moves the bone '" + clip.rootMotion.path + "', which is not below '" +
                               root.gameObject()->name() + "'");
    }
    return binding;
}

PoseMixer::TrackBinding PoseMixer::BindTrack(Transform& root, const AnimationClip& clip, std::size_t index, ClipBinding& binding) {
    const AnimationTrack& track = clip.tracks[index];
    std::string whyNot;
    const std::optional<AnimatedProperty> property = AnimatedProperty::Parse(track.component, track.property, &whyNot);
    if (!property) {
        WarnUnbound(root, clip, track, whyNot);
        return {};
    }
    Transform* object = root.Find(track.path);
    if (object == nullptr) {
        WarnUnbound(root, clip, track, "no object at that path");
        return {};
    }
    TrackBinding bound{-1, property->kind, property->axis};
    if (!property->IsTransform()) {
        std::optional<BoundProperty> target = BoundProperty::Bind(*object->gameObject(), *property, &whyNot);
        if (!target) WarnUnbound(root, clip, track, whyNot);
        else bound.target = FloatTargetFor(std::move(*target));
        return bound;
    }
    bound.target = TransformTargetFor(*object);
    if (!property->IsRotation()) return bound;
    // Collects the rotation tracks of one transform in one entry. When two tracks fill the same
    // slot, the later one replaces the earlier.
    RotationBinding* rotation = nullptr;
    for (RotationBinding& r : binding.rotations) rotation = r.target == bound.target ? &r : rotation;
    if (rotation == nullptr) rotation = &binding.rotations.emplace_back(RotationBinding{bound.target});
    int* slots = property->kind == Kind::LocalRotation ? rotation->quaternion.data() : rotation->euler.data();
    slots[property->axis] = static_cast<int>(index);
    return bound;
}

int PoseMixer::TransformTargetFor(Transform& transform) {
    // A known target keeps its first rest values even if it has been animated since; capturing
    // them again would turn a blended pose into the rest.
    for (std::size_t i = 0; i < transforms_.size(); ++i) {
        if (transforms_[i].transform.Get() == &transform) return static_cast<int>(i);
    }
    TransformTarget target;
    target.transform = &transform;
    target.restPosition = transform.localPosition();
    target.restRotation = transform.localRotation();
    target.restEuler = transform.localEulerAngles();
    target.restScale = transform.localScale();
    transforms_.push_back(target);
    return static_cast<int>(transforms_.size() - 1);
}

int PoseMixer::FloatTargetFor(BoundProperty property) {
    for (std::size_t i = 0; i < floats_.size(); ++i) {
        if (floats_[i].property.SameTarget(property)) return static_cast<int>(i);
    }
    // Has to be read before the next line moves property away.
    const float rest = property.Read();
    floats_.push_back(FloatTarget{std::move(property), rest});
    return static_cast<int>(floats_.size() - 1);
}

} // namespace engine
