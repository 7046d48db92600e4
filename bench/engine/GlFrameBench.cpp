/*
 * Measures a complete rendered frame, from the world step to the last finished GL command, for a
 * scene of meshes with a UI canvas over it. The GL context comes first, then the world and its
 * content, then the render target and renderer, which is attached to the current RenderSystem
 * before the first frame. If the context, target or renderer cannot be created, the benchmark is
 * skipped with an error instead of reporting a figure.
 */
#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/data/ContentFolder.h"
#include "engine/data/ContentResources.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gl/GlRenderer.h"
#include "engine/gl/GlTarget.h"
#include "engine/gl/OffscreenContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A frame of 500 lit meshes under a full UI canvas (panels, buttons and texts), drawn off-screen
// on software GL at the window's default size; with argument 1 the sun casts soft shadows.
void BM_GlFrame500MeshesAndCanvas(benchmark::State& state) {
    engine::gl::OffscreenContext context;
    if (!context.Create(kWidth, kHeight)) {
        state.SkipWithError("no off-screen GL context");
        return;
    }
    {
        // The inner block ends the life of the world, target and renderer before that of the
        // context declared outside it, so whatever they release in GL still has a context to go
        // to.
        engine::World world;
        engine::Screen::SetResolution(kWidth, kHeight);
        // The content root and the resource loader are set up before the font is loaded from them.
        // TANK_SOURCE_DIR must be a string literal, as it is joined to the path by the compiler.
        engine::ContentFolder::SetRoot(TANK_SOURCE_DIR "/content");
        engine::RegisterUiComponents();
        engine::ContentResources::Install();
        engine::Font* font = engine::Resources::Load<engine::Font>("fonts/DejaVuSans");
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<engine::Camera>();
        cameraObject->transform()->SetPosition({0, 25, -40});
        cameraObject->transform()->LookAt({0, 0, 0});
        auto* sun = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
        sun->transform()->SetEulerAngles({50, 30, 0});
        sun->shadows = state.range(0) != 0 ? engine::LightShadows::Soft : engine::LightShadows::None;
        engine::Mesh* cube = engine::Mesh::SharedPrimitive(engine::PrimitiveType::Cube);
        // One material serves all 500 blocks, which hold only a plain pointer to it, so it must
        // outlive the frames drawn below.
        auto shared = std::make_unique<engine::Material>("Standard");
        shared->SetColor(engine::Color(0.4f, 0.6f, 0.3f, 1.0f));
        for (int i = 0; i < 500; ++i) {
            engine::GameObject* o = engine::GameObject::Create("Block");
            // 25 columns by 20 rows, 2 units apart: block 0 stands at x -24, z 0 and block 499 at
            // x 24, z 38.
            o->transform()->SetPosition({static_cast<float>(i % 25 - 12) * 2.0f, 0.0f, static_cast<float>(i / 25) * 2.0f});
            o->AddComponent<engine::MeshFilter>()->sharedMesh = cube;
            o->AddComponent<engine::MeshRenderer>()->sharedMaterials = {shared.get()};
        }
        engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<engine::RectTransform>();
        canvasObject->AddComponent<engine::CanvasScaler>();
        canvasObject->AddComponent<engine::Canvas>();
        for (int i = 0; i < 40; ++i) {
            engine::RectTransform* panel = engine::RectTransform::Create("Panel", canvasObject->transform());
            panel->SetSizeDelta({240, 90});
            // Four columns 260 apart and ten rows 180 apart, so panels of 240 by 90 never overlap.
            // Panel 0 sits at (-520, -900) and panel 39 at (260, 720).
            panel->SetAnchoredPosition({static_cast<float>(i % 4 - 2) * 260.0f, static_cast<float>(i / 4 - 5) * 180.0f});
            panel->gameObject()->AddComponent<engine::Image>()->color = engine::Color(0.1f, 0.1f, 0.1f, 0.6f);
            engine::RectTransform* label = engine::RectTransform::Create("Label", panel->transform());
            label->SetSizeDelta({220, 70});
            auto* text = label->gameObject()->AddComponent<engine::Text>();
            text->text = "Level " + std::to_string(i + 1);
            text->font = font;
        }
        engine::gl::GlTarget target;
        engine::gl::GlRenderer renderer;
        // The renderer is only initialised once the target exists; either failure skips the run.
        if (!target.Create(kWidth, kHeight) || !renderer.Init()) {
            state.SkipWithError("renderer did not start");
        } else {
            renderer.Install(*engine::RenderSystem::Current());
            for (auto _ : state) {
                renderer.BeginFrame(kWidth, kHeight, target.framebuffer());
                world.Step(1.0f / 60.0f);
                renderer.EndFrame();
                // Waits until GL has carried out every command. Without it an iteration could end
                // with drawing still queued, and the time would miss part of the frame.
                glFinish();
            }
            // Taken from the last frame alone, not summed over the iterations.
            state.counters["drawCalls"] = renderer.lastFrame().drawCalls;
        }
    }
}
BENCHMARK(BM_GlFrame500MeshesAndCanvas)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
