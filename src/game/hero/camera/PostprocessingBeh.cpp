/*
 * Draws the view in two stages tied together by callbacks. The function handed to
 * BackbufferPassCamera renders the own camera, whose pre-render operation aims it at `rt` and
 * whose post-render operation blits `rt` through the selected material into `rt2`, the texture on
 * the screen quad. The noise level moves with the physics steps and the threshold with
 * SetInterferencePower; the two meet when the blit's values are computed.
 */
#include "game/hero/camera/PostprocessingBeh.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "game/core/dev/Dev.h"
#include "game/core/level/GameLayers.h"
#include "game/core/level/GameManager.h"
#include "game/hero/camera/BackbufferPassCamera.h"
#include "game/hero/camera/FishEyePass.h"

namespace {

// A divider below 1 counts as 1, and no side falls below one pixel: 1920 x 1080 with a divider of
// 2 gives 960 x 540.
std::unique_ptr<engine::RenderTexture> ScreenTexture(int divider, const char* name) {
    const int d = std::max(divider, 1);
    return std::make_unique<engine::RenderTexture>(std::max(engine::Screen::width() / d, 1),
                                                   std::max(engine::Screen::height() / d, 1), 24, name);
}

// These selections blit with the values stored on their material.
bool KeepsStoredValues(Dev::Shaders selection) {
    return selection == Dev::Shaders::Shader4 || selection == Dev::Shaders::Shader6 || selection == Dev::Shaders::Shader7;
}

Dev::Shaders Selection() {
    const GameManager* manager = GameManager::Instance();
    return manager != nullptr ? manager->Shader() : Dev::Shaders::Shader2;
}

} // namespace

void PostprocessingBeh::Awake() {
    const GameManager* manager = GameManager::Instance();
    if (manager != nullptr && manager->IsPowerVRGpu()) {
        // Leaves before the operations are registered, so on these GPUs the camera is not
        // redirected into `rt`.
        Destroy(this);
        return;
    }
    RegisterOperation("OnPreRender", [this] {
        if (engine::Camera* own = camera.Get()) own->targetTexture = rt.Get();
    });
    RegisterOperation("OnPostRender", [this] { AfterRender(); });
}

void PostprocessingBeh::Start() {
    // A texture given by the scene is used as it is. One made here is kept alive by `ownRt`, and
    // `rt` only refers to it; the same holds for the second pair.
    if (rt.Get() == nullptr) {
        ownRt = ScreenTexture(resolutionDivider, "FishEyeView");
        rt = ownRt.get();
    }
    if (rt2.Get() == nullptr) {
        ownRt2 = ScreenTexture(resolutionDivider, "FishEyeResult");
        rt2 = ownRt2.get();
    }
    engine::Camera* own = GetComponent<engine::Camera>();
    camera = own;
    if (own == nullptr) return;
    own->SetEnabled(false);
    engine::GameObject* presenter = engine::GameObject::Create(presenterName, own->transform());
    engine::Camera* second = presenter->AddComponent<engine::Camera>();
    // The copy has to come first, because the lines after it replace what must differ: no target
    // texture, the quad's layer alone, no clearing, and a depth one above the own camera.
    second->CopyFrom(*own);
    second->targetTexture = nullptr;
    second->cullingMask = 1 << GameLayers::ScreenQuad;
    second->clearFlags = engine::CameraClearFlags::Nothing;
    second->depth = own->depth + 1.0f;
    camera2 = second;
    // The canvas draws every image with its own shader, so the quad shows `rt2` as it is and
    // `screenQuadMat` stays as the scene gave it.
    if (engine::RawImage* quad = image.Get()) quad->texture = rt2.Get();
    presenter->AddComponent<BackbufferPassCamera>()->Init([self = engine::Ref<PostprocessingBeh>(this)] {
        if (PostprocessingBeh* pass = self.Get()) pass->RenderOwnCamera();
    }, {});
}

void PostprocessingBeh::FixedUpdate() {
    randomAverage = FishEyePass::NextNoiseLevel(randomAverage, engine::Random::value());
}

void PostprocessingBeh::SetInterferencePower(float v) { treshold = FishEyePass::TresholdFor(v); }

float PostprocessingBeh::ShownNoise() const { return FishEyePass::ShownNoise(randomAverage, treshold); }

engine::Material* PostprocessingBeh::SelectedMaterial() const {
    // The selection's number is the index into `mat`, so the list must follow the order of
    // Dev::Shaders. A negative number turns into a huge index and gives null like one past the
    // end.
    const auto index = static_cast<std::size_t>(Selection());
    return index < mat.size() ? mat[index].Get() : nullptr;
}

void PostprocessingBeh::RenderOwnCamera() {
    if (engine::Camera* own = camera.Get()) own->Render();
}

void PostprocessingBeh::AfterRender() {
    // Done ahead of the early return, so the camera is not left aimed at `rt` when the selection
    // has no material; `rt2` then keeps its former picture.
    if (engine::Camera* own = camera.Get()) own->targetTexture = nullptr;
    engine::Material* pass = SelectedMaterial();
    if (pass == nullptr) return;
    if (!KeepsStoredValues(Selection())) (void)FishEyePass::Apply(*pass, ShownNoise());
    engine::Graphics::Blit(rt.Get(), rt2.Get(), pass);
}
