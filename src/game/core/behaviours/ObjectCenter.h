#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"

// A marker that scene data places; it has no behaviour.
class ObjectCenter : public engine::Behaviour {
public:
    ENGINE_COMPONENT(ObjectCenter)
};
