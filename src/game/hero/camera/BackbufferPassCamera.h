#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"

// A hook on a camera's object: calls its callbacks just before and just after that camera
// renders, so a presenting camera can have another one render on demand first.
class BackbufferPassCamera : public engine::Behaviour {
public:
    ENGINE_COMPONENT(BackbufferPassCamera)

    std::function<void()> onPreRender;  // may be empty
    std::function<void()> onPostRender; // may be empty

    void Init(std::function<void()> preRender, std::function<void()> postRender);

    void Awake() override;
};
