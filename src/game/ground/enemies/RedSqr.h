#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/ui/Text.h"

// Keeps a world-space label turned away from the hero, so its text reads from the hero's side.
class RedSqr : public engine::Behaviour {
public:
    engine::Ref<engine::Text> labelText; // not changed here
    ENGINE_COMPONENT(RedSqr, labelText)

    void Update() override;
};
