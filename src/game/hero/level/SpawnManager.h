#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"

// A marker that level scenes carry; it has no fields and no behaviour.
class SpawnManager : public engine::Behaviour {
public:
    ENGINE_COMPONENT(SpawnManager)
};
