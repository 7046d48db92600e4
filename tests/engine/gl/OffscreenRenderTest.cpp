/*
 * Draws small scenes into an off-screen GL target and checks the pixels that come back. A test
 * makes a World, sets the screen to kSize by kSize, adds a camera and objects, and calls
 * RenderOneFrame, whose result carries the RGB image and the draw-call count. The tests share one
 * GL context, which the global environment creates before the first of them runs. Colours are
 * checked against loose thresholds, not exact values.
 */
#include <gtest/gtest.h>

#include "GlTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gl/GlRenderer.h"
#include "engine/gl/GlTarget.h"
#include "engine/gl/OffscreenContext.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using namespace gltest;

namespace {

// One GL context for the whole binary: Mesa's start-up is the slow part.
class GlContext : public ::testing::Environment {
public:
    // A fatal failure here makes GoogleTest skip the tests, so none of them draws without a
    // context.
    void SetUp() override { ASSERT_TRUE(context.Create(gltest::kSize, gltest::kSize)) << "no off-screen GL context"; }
    gl::OffscreenContext context;
};

// GoogleTest takes ownership of the environment and deletes it, so nothing here frees it. Being a
// namespace-scope initializer, the registration runs before main starts the tests; the pointer
// itself is never read.
[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(new GlContext);

} // namespace

TEST(OffscreenRender, UnlitCubeShowsItsColourOverTheBackground) {
    World world;
    Screen::SetResolution(kSize, kSize);
    MakeCamera(Color(0.0f, 0.0f, 1.0f, 1.0f));

    GameObject* cube = GameObject::Create("Cube");
    cube->AddComponent<MeshFilter>()->AdoptMesh(Mesh::CreatePrimitive(PrimitiveType::Cube));
    auto* renderer = cube->AddComponent<MeshRenderer>();
    auto material = std::make_unique<Material>("Unlit/Color");
    material->SetColor(Color(1.0f, 0.0f, 0.0f, 1.0f));
    renderer->AdoptMaterial(std::move(material));

    const Frame frame = RenderOneFrame(world);
    const std::vector<std::uint8_t>& rgb = frame.rgb;

    const Pixel centre = At(rgb, kSize / 2, kSize / 2);
    EXPECT_GT(centre.r, 200);
    EXPECT_LT(centre.g, 30);
    EXPECT_LT(centre.b, 30);
    // The cube does not reach the corner, so the blue the camera clears to must still be there.
    const Pixel corner = At(rgb, 1, 1);
    EXPECT_LT(corner.r, 30);
    EXPECT_GT(corner.b, 200);
    // The cube is the one thing drawn, and clearing the background does not count as a draw call.
    EXPECT_EQ(frame.drawCalls, 1);
}

TEST(OffscreenRender, ObjectsOffTheCullingMaskAreNotDrawn) {
    World world;
    Screen::SetResolution(kSize, kSize);
    // Bit 0 alone is set, so the camera sees layer 0. The cube's layer 5 is bit 32, and 32 & 1 is
    // 0.
    MakeCamera(Color::black)->cullingMask = 1 << 0;
    GameObject* cube = GameObject::Create("Hidden");
    cube->SetLayer(5);
    cube->AddComponent<MeshFilter>()->AdoptMesh(Mesh::CreatePrimitive(PrimitiveType::Cube));
    cube->AddComponent<MeshRenderer>();

    const Frame frame = RenderOneFrame(world);
    // The count tells a culled cube from one that was drawn but came out black.
    EXPECT_EQ(frame.drawCalls, 0);
    const Pixel centre = At(frame.rgb, kSize / 2, kSize / 2);
    EXPECT_LT(centre.r + centre.g + centre.b, 10);
}

TEST(OffscreenRender, LinesDrawAsCameraFacingStrips) {
    World world;
    Screen::SetResolution(kSize, kSize);
    MakeCamera(Color::black);
    auto* line = GameObject::Create("Laser")->AddComponent<LineRenderer>();
    line->SetPositions({{-3, 0, 0}, {3, 0, 0}});
    // The strip runs through the origin and reaches 0.25 units above and below it, so the centre
    // pixel is green while row 4, near the top edge, stays black.
    line->widthMultiplier = 0.5f;
    line->startColor = line->endColor = Color(0.0f, 1.0f, 0.0f, 1.0f);

    const std::vector<std::uint8_t> rgb = RenderOneFrame(world).rgb;
    EXPECT_GT(At(rgb, kSize / 2, kSize / 2).g, 200);
    EXPECT_LT(At(rgb, kSize / 2, 4).g, 30) << "the strip is only as wide as asked";
}

TEST(OffscreenRender, OverlayCanvasDrawsOverTheCameras) {
    World world;
    Screen::SetResolution(kSize, kSize);
    MakeCamera(Color::black);
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    RectTransform* panel = RectTransform::Create("Panel", canvasObject->transform());
    panel->SetAnchors({0, 0}, {1, 0.5f}); // the lower half of the screen
    // With a zero size delta the panel is exactly its anchor rectangle. Anchor y grows upwards, so
    // 0 to 0.5 is the lower half, which lies in the last image rows.
    panel->SetSizeDelta(Vector2::zero);
    panel->SetAnchoredPosition(Vector2::zero);
    panel->gameObject()->AddComponent<Image>()->color = Color(1.0f, 1.0f, 0.0f, 1.0f);

    const std::vector<std::uint8_t> rgb = RenderOneFrame(world).rgb;
    const Pixel low = At(rgb, kSize / 2, kSize - 8); // image rows run top-down
    const Pixel high = At(rgb, kSize / 2, 8);
    EXPECT_GT(low.r, 200);
    EXPECT_GT(low.g, 200);
    EXPECT_LT(high.r + high.g + high.b, 10);
}
