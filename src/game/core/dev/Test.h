#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"

// Tries the octree ray casts by hand: a press of the primary pointer casts from the main
// camera through the pointer and turns the material of the object it meets red, or logs "miss".
class Test : public engine::Behaviour {
public:
    ENGINE_COMPONENT(Test)

    // Lifecycle
    void Update() override;
};
