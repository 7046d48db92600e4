#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"

// Deactivates its own object 10 s after its first frame.
class HideObject : public engine::Behaviour {
public:
    static constexpr float HideAfterSeconds = 10.0f;

    ENGINE_COMPONENT(HideObject)

    HideObject();
    void Start() override;

private:
    void Hide();
};
