#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

// The sphere a drone may fly in: a drone farther than `zoneSize` from this object strays out of
// the zone, fills with noise and blows up. The level's singleton.
class DroneZone : public engine::Behaviour {
public:
    // Scene data
    bool drawZone = true;               // the level editor draws the sphere
    engine::Color color{0.0f, 1.0f, 0.0f, 0.25f}; // colour of that drawing
    float zoneSize = 10.0f;             // radius, world units
    ENGINE_COMPONENT(DroneZone, drawZone, color, zoneSize)

    // The level's zone; null when the level has none.
    [[nodiscard]] static DroneZone* Instance();
    static void SetInstance(DroneZone* zone);

    [[nodiscard]] bool Contains(engine::Vector3 point) const;

    // Lifecycle
    void Awake() override { SetInstance(this); }
    void OnDestroy() override;
};
