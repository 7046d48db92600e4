#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {
class GameObject;
}

// An animated lake and its shore turned, at start, into static scenery under the level
// container: "Land" (ground layer, mesh collider) and "Water" (a trigger volume reaching 10
// units below the surface, with Water), both baked from the current pose; the camera gets the
// depth texture the water's look needs, and the animated originals go.
class Lake : public engine::Behaviour {
public:
    static constexpr float volumeDepth = 10.0f; // units the water's trigger reaches below its mesh

    engine::Ref<engine::SkinnedMeshRenderer> water;
    engine::Ref<engine::SkinnedMeshRenderer> land;
    engine::Ref<engine::Camera> cam; // optional; else the aiming camera's
    ENGINE_COMPONENT(Lake, water, land, cam)

    // Lifecycle
    void Start() override;

private:
    // A static copy of `source` in its current pose, named `name`, under the level container.
    [[nodiscard]] static engine::GameObject* Bake(const engine::SkinnedMeshRenderer& source, const char* name);
};
