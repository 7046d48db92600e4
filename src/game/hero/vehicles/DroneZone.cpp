/*
 * Keeps the level's zone in one file-local reference and tests points against its sphere.
 */
#include "game/hero/vehicles/DroneZone.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace {
engine::Ref<DroneZone> instance;
}

DroneZone* DroneZone::Instance() { return instance.Get(); }

void DroneZone::SetInstance(DroneZone* zone) { instance = zone; }

bool DroneZone::Contains(engine::Vector3 point) const {
    return engine::Vector3::Distance(point, transform()->position()) <= zoneSize;
}

void DroneZone::OnDestroy() {
    // A zone that was already replaced must not clear its successor.
    if (instance.Get() == this) instance = nullptr;
}
