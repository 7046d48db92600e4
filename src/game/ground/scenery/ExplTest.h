#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"

// A test explosion: 4 s after it starts, an area explosion of radius 1 at its position with the
// hero's current damage.
class ExplTest : public engine::Behaviour {
public:
    static constexpr float delaySeconds = 4.0f;
    static constexpr float blastRadius = 1.0f;

    ENGINE_COMPONENT(ExplTest)

    void ExplosText();

    void Awake() override;
    void Start() override;
};
