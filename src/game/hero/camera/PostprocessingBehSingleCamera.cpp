/*
 * Bends the picture of a camera within that camera's own render: the pre-render operation aims it
 * at `rt`, and the post-render operation releases the target, blits through the material into
 * `rt2` and copies that to the screen. Both work on the camera and textures that Start sets up.
 * The noise level carries over from one physics step to the next.
 */
#include "game/hero/camera/PostprocessingBehSingleCamera.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "game/hero/vehicles/FPVDrone.h"
#include "game/hero/camera/FishEyePass.h"

namespace {

constexpr int passDepthBits = 24;

// The size is a whole-number division, held to at least one pixel a side: 1280 x 720 with a
// divider of 2 gives 640 x 360.
std::unique_ptr<engine::RenderTexture> ScreenTexture(int divider, const char* name) {
    const int d = std::max(divider, 1);
    return std::make_unique<engine::RenderTexture>(std::max(engine::Screen::width() / d, 1),
                                                   std::max(engine::Screen::height() / d, 1), passDepthBits, name);
}

} // namespace

void PostprocessingBehSingleCamera::Awake() {
    RegisterOperation("OnPreRender", [this] { BeforeRender(); });
    RegisterOperation("OnPostRender", [this] { AfterRender(); });
}

void PostprocessingBehSingleCamera::Start() {
    camera = GetComponent<engine::Camera>();
    if (rt.Get() == nullptr) {
        ownRt = ScreenTexture(resolutionDivider, "DroneView");
        rt = ownRt.get();
    }
    if (rt2.Get() == nullptr) {
        ownRt2 = ScreenTexture(resolutionDivider, "DroneFishEye");
        rt2 = ownRt2.get();
    }
    // Comes last, so the drone receives a pass whose camera and textures are already set.
    if (FPVDrone* drone = gameObject()->GetComponentInParent<FPVDrone>(true)) drone->SetPostprocessingBeh(this);
}

void PostprocessingBehSingleCamera::FixedUpdate() {
    // Stepped here and not per frame, so the flicker keeps its pace when the frame rate changes.
    randomAverage = FishEyePass::NextNoiseLevel(randomAverage, engine::Random::value());
}

void PostprocessingBehSingleCamera::SetInterferencePower(float v) { treshold = FishEyePass::TresholdFor(v); }

float PostprocessingBehSingleCamera::ShownNoise() const { return FishEyePass::ShownNoise(randomAverage, treshold); }

void PostprocessingBehSingleCamera::BeforeRender() {
    if (engine::Camera* own = camera.Get()) own->targetTexture = rt.Get();
}

void PostprocessingBehSingleCamera::AfterRender() {
    if (engine::Camera* own = camera.Get()) own->targetTexture = nullptr;
    engine::Material* pass = material.Get();
    if (pass == nullptr) return;
    (void)FishEyePass::Apply(*pass, ShownNoise());
    engine::Graphics::Blit(rt.Get(), rt2.Get(), pass);
    engine::Graphics::Blit(rt2.Get(), nullptr);
}
