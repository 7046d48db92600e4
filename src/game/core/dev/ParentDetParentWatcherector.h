#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"

// A developer aid: warns whenever its object gets a new parent, to find what moves it.
class ParentDetParentWatcherector : public engine::Behaviour {
public:
    ENGINE_COMPONENT(ParentDetParentWatcherector)

    void OnTransformParentChanged() override;
};
