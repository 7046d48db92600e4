#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/render/Renderer.h"

// Feeds two nodes' world positions to the shared material of the renderer on its object, as
// the vectors "_positionsHole1" and "_positionsHole2" (w = 0), every frame: the material cuts
// its holes there.
class HoleWorldPos : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _hole1Pos;
    engine::Ref<engine::GameObject> _hole2Pos;
    ENGINE_COMPONENT(HoleWorldPos, _hole1Pos, _hole2Pos)

    engine::Ref<engine::Renderer> myRenderer; // taken at start

    void Start() override;
    void Update() override;
};
