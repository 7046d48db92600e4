/*
 * Turns a turntable towards an aim and supplies the muzzles that bursts fire from. FaceTowards
 * only stores a heading and Update turns towards it frame by frame, so a caller waits for IsFacing
 * before firing. GetFirePoint and BulletPlaced share one cursor, so a bullet is noted under the
 * muzzle the cursor stands on.
 */
#include "fight/range/RangeShooter.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "fight/kit/TankParamsTV.h"

TankParamsTV* RangeShooter::Params() const { return GetComponent<TankParamsTV>(); }

void RangeShooter::FaceTowards(engine::Vector3 point) {
    const engine::Vector3 flat = point - transform()->position();
    // A point straight above or below gives no heading, so the last aim is kept.
    if (flat.x * flat.x + flat.z * flat.z < 1e-6f) return;
    // Yaw is measured from +z, hence x first: a point due +x gives 90 degrees.
    aimYaw = std::atan2(flat.x, flat.z) * engine::Mathf::Rad2Deg;
}

// DeltaAngle goes the short way round, so 359 against 1 is an error of 2, not 358.
float RangeShooter::YawError() const { return std::fabs(engine::Mathf::DeltaAngle(transform()->eulerAngles().y, aimYaw)); }

bool RangeShooter::IsFacing() const { return YawError() <= 1.0f; }

void RangeShooter::Update() {
    engine::Transform* self = transform();
    self->SetRotation(engine::Quaternion::RotateTowards(self->rotation(), engine::Quaternion::Euler(0.0f, aimYaw, 0.0f),
                                                        turnSpeed * engine::Time::deltaTime()));
}

engine::Transform* RangeShooter::GetFirePoint(int id, bool set) {
    const TankParamsTV* params = Params();
    if (params == nullptr) return nullptr;
    const auto& points = params->tankParts.firePoints;
    const int count = static_cast<int>(points.size());
    // A negative id moves on to the next muzzle; an index outside the list ends as null below.
    const int index = id < 0 ? cursor.Next(count) : cursor.Take(id, set);
    if (index < 0 || index >= count) return nullptr;
    return points[static_cast<std::size_t>(index)].Get();
}

void RangeShooter::BulletPlaced() {
    lastFire = engine::Time::time();
    placed.push_back({cursor.Current(), engine::Time::frameCount(), lastFire});
}
