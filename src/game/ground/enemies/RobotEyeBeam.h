#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentFields.h"

// Draws one of the robot's eye beams: the line renderer on the same object runs from the eye to
// the beams' end point, and shows only while the beam material glows. The robot itself only sets
// the widths and the material's "_Emission", which falls to 0 once a fire is over.
class RobotEyeBeam : public engine::Behaviour {
public:
    static constexpr float shownEmission = 0.01f; // below this glow the beam is out

    engine::Ref<engine::Transform> end; // where the beam ends; the robot moves it
    ENGINE_COMPONENT(RobotEyeBeam, end)

    // After the robot and the animation moved the eye and the end this frame.
    void LateUpdate() override;
};
