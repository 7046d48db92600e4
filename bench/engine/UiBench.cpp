/*
 * Times three stages of the UI on one shop screen of 100 cells: layout, draw list building and hit
 * testing. Each benchmark creates a World, fills it through the shared builder and steps it once,
 * so the timed calls meet a screen that has already been through a frame. The loops then call the
 * one stage directly instead of stepping the world, and nothing on the screen changes between
 * calls.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

engine::Font* BenchFont() {
    // Loaded on the first call and kept until the program ends, so one font serves the labels of
    // all three benchmarks and its file reading falls in their untimed setup. Callers get a
    // pointer they do not own.
    static std::unique_ptr<engine::Font> font =
        engine::Font::LoadFromFile(std::string(TANK_SOURCE_DIR) + "/content/fonts/DejaVuSans.ttf");
    return font.get();
}

// A busy screen: a 10 x 10 grid of shop cells, each a button image with a price label.
engine::Canvas* BuildShop() {
    // No world is passed in, so the caller's World has to exist before this runs.
    engine::GameObject* root = engine::GameObject::Create("Shop");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::CanvasScaler>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    engine::RectTransform* grid = engine::RectTransform::Create("Grid", root->transform());
    grid->SetSizeDelta({1000, 1800});
    auto* layout = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
    // Ten columns take 10 * 95 + 9 * 5 = 995 of the 1000 width, and ten rows 10 * 170 + 9 * 10 =
    // 1790 of the 1800 height; an eleventh column would need 1095.
    layout->cellSize = {95, 170};
    layout->spacing = {5, 10};
    for (int i = 0; i < 100; ++i) {
        engine::RectTransform* cell = engine::RectTransform::Create("Cell", grid->transform());
        cell->gameObject()->AddComponent<engine::Image>();
        cell->gameObject()->AddComponent<engine::Button>();
        auto* price = engine::RectTransform::Create("Price", cell->transform())->gameObject()->AddComponent<engine::Text>();
        price->font = engine::AssetRef<engine::Font>(BenchFont());
        price->fontSize = 28;
        price->alignment = engine::TextAnchor::MiddleCenter;
        // Prices run from 250 to 25000, so the labels differ in text and length.
        price->text = std::to_string(250 * (i + 1));
    }
    return canvas;
}

// Placing the canvas and running its layout, as every drawn frame does.
void BM_UiLayoutOf100Cells(benchmark::State& state) {
    engine::World world;
    BuildShop();
    world.Step(1.0f / 60.0f);
    auto& canvases = world.GetSubsystem<engine::CanvasSystem>();
    for (auto _ : state) canvases.UpdateCanvases();
}
BENCHMARK(BM_UiLayoutOf100Cells)->Unit(benchmark::kMicrosecond);

// Building what the window draws: 100 images and 100 price labels.
void BM_UiDrawListOf100Cells(benchmark::State& state) {
    engine::World world;
    BuildShop();
    world.Step(1.0f / 60.0f);
    auto& canvases = world.GetSubsystem<engine::CanvasSystem>();
    // Layout is not repeated here; the lists come from the state the step above left.
    for (auto _ : state) benchmark::DoNotOptimize(canvases.BuildDrawLists());
}
BENCHMARK(BM_UiDrawListOf100Cells)->Unit(benchmark::kMicrosecond);

// Finding what a tap hits on that screen.
void BM_UiRaycastOf100Cells(benchmark::State& state) {
    engine::World world;
    BuildShop();
    auto& events = engine::EventSystem::Install(world);
    world.Step(1.0f / 60.0f);
    // The same point each time, so the figure is for one spot on the screen.
    for (auto _ : state) benchmark::DoNotOptimize(events.RaycastAll({540, 960}));
}
BENCHMARK(BM_UiRaycastOf100Cells)->Unit(benchmark::kMicrosecond);

} // namespace
