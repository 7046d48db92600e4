/*
 * Aims the object at its target frame by frame: the look rotation, combined with an offset
 * computed once in Awake, is snapped to or eased towards. Frozen axes then get back the angles
 * recorded in Start.
 */
#include "game/core/behaviours/RotateTo.h"

#include "engine/core/Time.h"

void RotateTo::Awake() {
    offsetRotation_ = engine::Quaternion::Euler(rotationOffset);
    if (target.IsNull()) SetEnabled(false);
}

void RotateTo::Start() { initialRotation_ = transform()->rotation(); }

void RotateTo::Update() {
    const engine::Transform* aim = target.Get();
    if (aim == nullptr) return;
    engine::Transform* self = transform();
    const engine::Vector3 towards = aim->position() - self->position();
    if (towards.sqrMagnitude() < MinSqrDistance) return;
    const engine::Quaternion wanted = engine::Quaternion::LookRotation(towards) * offsetRotation_;
    engine::Quaternion result = wanted;
    // At rotationSpeed 5 and a 0.02 s frame, the step covers a tenth of the remaining angle, so
    // the turn slows down as it nears the target.
    if (rotationSpeed > 0.0f) result = engine::Quaternion::Slerp(self->rotation(), wanted, rotationSpeed * engine::Time::deltaTime());
    if (freezeX || freezeY || freezeZ) result = Freeze(result);
    self->SetRotation(result);
}

engine::Quaternion RotateTo::Freeze(engine::Quaternion rotation) const {
    engine::Vector3 euler = rotation.eulerAngles();
    const engine::Vector3 initial = initialRotation_.eulerAngles();
    if (freezeX) euler.x = initial.x;
    if (freezeY) euler.y = initial.y;
    if (freezeZ) euler.z = initial.z;
    return engine::Quaternion::Euler(euler);
}
