/*
 * Turns bones toward a world point by rewriting their local rotation. Apply handles the body
 * before the head, so a head below the body measures its angle from where the body turn has left
 * it. Resolve looks a path up once until Clear, and Turn keeps in each Bone what it wrote and what
 * it replaced.
 */
#include "engine/anim/LookAtSolver.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr float kBodyShare = 0.5f;

} // namespace

void LookAtSolver::Clear() {
    head_ = Bone{};
    body_ = Bone{};
}

void LookAtSolver::SetWeight(float weight, float bodyWeight, float headWeight) {
    weight_ = Mathf::Clamp01(weight);
    bodyWeight_ = Mathf::Clamp01(bodyWeight);
    headWeight_ = Mathf::Clamp01(headWeight);
}

void LookAtSolver::SetPosition(Vector3 worldPosition) {
    position_ = worldPosition;
    hasPosition_ = true;
}

void LookAtSolver::Apply(Transform& root, const Settings& settings) {
    if (settings.headBone.empty()) return;
    const bool active = hasPosition_ && weight_ > 0.0f;
    const float limit = Mathf::Max(settings.limitDegrees, 0.0f);
    // An inactive pass still calls Turn, with fraction 0, because that call takes back the
    // previous turn.
    if (!settings.bodyBone.empty() && Resolve(body_, root, settings.bodyBone) != nullptr)
        Turn(body_, Vector3::forward, active ? weight_ * bodyWeight_ * kBodyShare : 0.0f, limit);
    if (Resolve(head_, root, settings.headBone) != nullptr) Turn(head_, settings.headForward, active ? weight_ * headWeight_ : 0.0f, limit);
}

Transform* LookAtSolver::Resolve(Bone& bone, Transform& root, const std::string& path) {
    // A failed lookup is remembered too, so the warning comes once and a changed path waits for
    // Clear.
    if (!bone.looked) {
        bone.looked = true;
        bone.transform = root.Find(path);
        if (bone.transform.IsNull())
            Debug::LogWarning("Animator: the look-at bone '" + path + "' is not below '" + root.gameObject()->name() + "'");
    }
    return bone.transform.Get();
}

void LookAtSolver::Turn(Bone& bone, Vector3 axis, float fraction, float limitDegrees) {
    Transform& transform = *bone.transform.Get();
    const Quaternion local = transform.localRotation();
    const Quaternion rest = bone.turned && local == bone.turnedRotation ? bone.restRotation : local;
    if (rest != local) transform.SetLocalRotation(rest);
    bone.turned = false;
    if (fraction <= 0.0f) return;
    const Vector3 facing = transform.rotation() * axis;
    const Vector3 toTarget = position_ - transform.position();
    const float angle = Vector3::Angle(facing, toTarget);
    if (angle <= 0.0f) return;
    // With angle 100, limit 70 and fraction 0.5 the share is 70 / 100 * 0.5 = 0.35, a turn of 35
    // degrees.
    const float share = Mathf::Min(angle, limitDegrees) / angle * fraction;
    const Quaternion turn = Quaternion::Slerp(Quaternion::identity, Quaternion::FromToRotation(facing, toTarget), share);
    transform.SetRotation(turn * transform.rotation());
    bone.restRotation = rest;
    // Read back in local space, since the next pass compares it with the local rotation to see
    // whether the bone was written in between.
    bone.turnedRotation = transform.localRotation();
    bone.turned = true;
}

} // namespace engine
