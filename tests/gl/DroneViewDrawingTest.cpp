#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gl/GlTestSupport.h"
#include "engine/gl/OffscreenContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "game/hero/camera/PostprocessingBehSingleCamera.h"

using namespace engine;
using namespace gltest;

namespace {

// One GL context for the whole binary: Mesa's start-up is the slow part.
class GlContext : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(context.Create(kSize, kSize)) << "no off-screen GL context"; }
    gl::OffscreenContext context;
};

[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(new GlContext);

enum class View { Plain, ClearLens, FullNoise };

const char* Name(View view) {
    switch (view) {
    case View::Plain: return "without the pass";
    case View::ClearLens: return "through the lens, no noise";
    case View::FullNoise: return "through the lens in full noise";
    }
    return "";
}

void Box(const char* name, Vector3 position, Vector3 scale, Color color) {
    GameObject* box = GameObject::Create(name);
    box->transform()->SetPosition(position);
    box->transform()->SetLocalScale(scale);
    box->AddComponent<MeshFilter>()->AdoptMesh(Mesh::CreatePrimitive(PrimitiveType::Cube));
    auto material = std::make_unique<Material>("Unlit/Color");
    material->SetColor(color);
    box->AddComponent<MeshRenderer>()->AdoptMaterial(std::move(material));
}

// The drone's camera over a field of coloured blocks (a wall ahead, posts at the sides), drawn
// as the player sees it: straight to the screen, or through the drone's fish-eye pass.
std::vector<std::uint8_t> DroneView(View view) {
    World world;
    Screen::SetResolution(kSize, kSize);
    Camera* camera = MakeCamera(Color(0.55f, 0.7f, 0.85f, 1.0f));
    camera->fieldOfView = 50.0f;
    Box("Wall", {0.0f, -0.5f, 2.0f}, {3.0f, 1.5f, 0.5f}, Color(0.66f, 0.36f, 0.26f, 1.0f));
    Box("Left post", {-2.2f, 0.0f, 1.0f}, {0.4f, 4.0f, 0.4f}, Color(0.1f, 0.6f, 0.1f, 1.0f));
    Box("Right post", {2.2f, 0.0f, 1.0f}, {0.4f, 4.0f, 0.4f}, Color(0.9f, 0.8f, 0.2f, 1.0f));
    Material lens("Hidden/FishEye");
    lens.SetFloat("_Pow", 0.2f); // the drone level's lens
    if (view != View::Plain) {
        auto* pass = camera->gameObject()->AddComponent<PostprocessingBehSingleCamera>();
        pass->material = &lens;
        if (view == View::FullNoise) {
            pass->SetInterferencePower(1.0f);
            pass->randomAverage = 0.5f;
        }
    }
    return RenderOneFrame(world).rgb;
}

// Pixels whose colour differs by more than a little in some channel.
int DifferingPixels(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int differing = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Pixel p = At(a, x, y);
            const Pixel q = At(b, x, y);
            if (std::abs(p.r - q.r) > 24 || std::abs(p.g - q.g) > 24 || std::abs(p.b - q.b) > 24) ++differing;
        }
    }
    return differing;
}

int Brightness(Pixel p) { return p.r + p.g + p.b; }

} // namespace

TEST(DroneViewDrawing, TheFishEyePassChangesTheFrameAndItsNoiseChangesItAgain) {
    const std::vector<std::uint8_t> plain = DroneView(View::Plain);
    const std::vector<std::uint8_t> lens = DroneView(View::ClearLens);
    const std::vector<std::uint8_t> noisy = DroneView(View::FullNoise);
    ASSERT_EQ(plain.size(), static_cast<std::size_t>(kSize * kSize * 3));
    ASSERT_EQ(lens.size(), plain.size());
    ASSERT_EQ(noisy.size(), plain.size());

    const int pixels = kSize * kSize;
    struct Pair {
        View a, b;
        const std::vector<std::uint8_t>* left;
        const std::vector<std::uint8_t>* right;
    };
    for (const Pair& pair : {Pair{View::Plain, View::ClearLens, &plain, &lens}, Pair{View::ClearLens, View::FullNoise, &lens, &noisy}}) {
        EXPECT_GT(DifferingPixels(*pair.left, *pair.right), pixels / 10) << Name(pair.a) << " against " << Name(pair.b);
    }
    // The picture is still the drone's view: the middle of the wall shows in both.
    const Pixel middlePlain = At(plain, kSize / 2, kSize * 5 / 8);
    const Pixel middleLens = At(lens, kSize / 2, kSize * 5 / 8);
    EXPECT_GT(middlePlain.r, middlePlain.b + 40) << "the wall ahead";
    EXPECT_GT(middleLens.r, middleLens.b + 40) << "the wall ahead, through the lens";
    // The goggles' rim darkens the corners of the sky.
    EXPECT_LT(Brightness(At(lens, 1, 1)), Brightness(At(plain, 1, 1)) - 100) << "the lens rim";
}
