#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"

// A water volume (a trigger box on the lake's "Water" object): a falling body whose centre has
// sunk below the surface is slowed down as in water. Only bodies that physics moves with gravity
// are touched; kinematic ones and those without gravity keep their settings.
class Water : public engine::Behaviour {
public:
    float drag = 8.0f;
    float angularDrag = 0.5f;
    ENGINE_COMPONENT(Water, drag, angularDrag)

    // Lifecycle
    void Awake() override; // the "waterLayer" child (a trigger) that shots see as the water's surface

    // Physics
    void OnTriggerEnter(engine::Collider* other) override { Damp(other); }
    void OnTriggerStay(engine::Collider* other) override { Damp(other); }

private:
    void Damp(engine::Collider* other) const;
};
