#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

// The drone camera's fish-eye pass: the camera draws into `rt` at a fraction of the screen's
// size, then the fish-eye material bends that picture into `rt2` with its flickering noise, and
// `rt2` goes to the screen. Headless nothing is drawn, but the material's values are kept up to
// date all the same. It tells its drone about itself when it starts.
class PostprocessingBehSingleCamera : public engine::Behaviour {
public:
    // Scene data
    engine::AssetRef<engine::Material> material;  // the fish-eye material
    engine::AssetRef<engine::RenderTexture> rt;   // the camera's target; made at start when unset
    engine::AssetRef<engine::RenderTexture> rt2;  // the bent copy; made at start when unset
    int resolutionDivider = 2;                    // the textures are the screen size divided by this
    float randomAverage = 0.0f;                   // smoothed noise level, 0..1
    float treshold = 0.5f;                        // noise below this level is not shown
    ENGINE_COMPONENT(PostprocessingBehSingleCamera, material, rt, rt2, resolutionDivider, randomAverage, treshold)

    engine::Ref<engine::Camera> camera; // the camera on this object, taken at start

    [[nodiscard]] int ResolutionDivider() const { return resolutionDivider; }
    // Lets more of the noise through as the drone strays: threshold 0.5 at 0, none from 1 on.
    void SetInterferencePower(float v);
    // The noise the next blit shows.
    [[nodiscard]] float ShownNoise() const;

    // Lifecycle
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void BeforeRender();
    void AfterRender();

    std::unique_ptr<engine::RenderTexture> ownRt;  // the textures this pass made itself
    std::unique_ptr<engine::RenderTexture> ownRt2;
};
