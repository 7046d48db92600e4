/*
 * Update multiplies the current rotation by a turn about a local axis. Sign, axis and angle are
 * read again on each call, so direction, axis and speedRotation can be changed while it runs.
 */
#include "game/core/behaviours/TwistObject.h"

#include "engine/core/Transform.h"

namespace {

engine::Vector3 AxisVector(TwistObject::Axis axis) {
    switch (axis) {
    case TwistObject::Axis::x: return engine::Vector3::right;
    case TwistObject::Axis::y: return engine::Vector3::up;
    case TwistObject::Axis::z: return engine::Vector3::forward;
    }
    return engine::Vector3::up;
}

} // namespace

void TwistObject::Update() {
    speed = directionRotation == DirectionRotation::left ? speedRotation : -speedRotation;
    engine::Transform* self = transform();
    self->SetRotation(self->rotation() * engine::Quaternion::AngleAxis(speed, AxisVector(axis)));
}
