/*
 * Renders whole scenes and samples single pixels to check that sprites, skinned meshes, canvases
 * and shadows end up in the right place and order. Unlit and Cube build the coloured props,
 * RenderOneFrame produces the image, and Near compares a sample with an expected colour, allowing
 * a difference below 40 in a channel. A World is built afresh for a test or loop case, so settings
 * and objects do not carry over between them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "GlTestSupport.h"
#include "engine/core/Application.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using namespace gltest;

namespace {

// Unlit keeps the expected pixel colour independent of any light in the scene. The caller owns the
// material until it hands it to a renderer.
std::unique_ptr<Material> Unlit(Color color) {
    auto material = std::make_unique<Material>("Unlit/Color");
    material->SetColor(color);
    return material;
}

// Takes over the material and passes it on to the renderer. The scale works as the edge lengths,
// because the primitive is a unit cube centred on the position: centre x -2 with width 4 spans x
// -4 to 0.
MeshRenderer* Cube(const char* name, Vector3 position, Vector3 scale, std::unique_ptr<Material> material) {
    GameObject* cube = GameObject::Create(name);
    cube->transform()->SetPosition(position);
    cube->transform()->SetLocalScale(scale);
    cube->AddComponent<MeshFilter>()->AdoptMesh(Mesh::CreatePrimitive(PrimitiveType::Cube));
    auto* renderer = cube->AddComponent<MeshRenderer>();
    renderer->AdoptMaterial(std::move(material));
    return renderer;
}

// Whether a pixel is near the colour (0..255 a channel).
bool Near(Pixel p, int r, int g, int b) { return std::abs(p.r - r) < 40 && std::abs(p.g - g) < 40 && std::abs(p.b - b) < 40; }

} // namespace

TEST(SceneDrawing, ASpriteAndASkinnedMeshAppearWhereTheyAre) {
    World world;
    Screen::SetResolution(kSize, kSize);
    MakeCamera(Color::black);
    // A green marker on the left.
    Texture2D green("marker", 2, 2);
    // The index walks the 2 by 2 texels as (0,0), (1,0), (0,1), (1,1).
    for (int i = 0; i < 4; ++i) green.SetPixel(i % 2, i / 2, Color(0.0f, 1.0f, 0.0f, 1.0f));
    // Two texels at 2 pixels per unit make a sprite one unit wide, and the 0.5 pivot centres it on
    // its object.
    const std::unique_ptr<Sprite> sprite = Sprite::Create(&green, Rect(0, 0, 2, 2), Vector2(0.5f, 0.5f), 2.0f);
    GameObject* marker = GameObject::Create("Marker");
    marker->transform()->SetPosition({-1.5f, 0.0f, 0.0f});
    // The renderer gets a raw pointer, so the sprite and its texture must stay alive until the
    // frame is rendered. As locals of the test they do.
    marker->AddComponent<SpriteRenderer>()->sprite = sprite.get();
    // A red flag whose every vertex follows a bone that stands on the right, away from its
    // renderer at the origin: only its baked pose puts it there.
    std::unique_ptr<Mesh> flag = Mesh::CreatePrimitive(PrimitiveType::Quad);
    // One entry for each of the quad's four vertices, with the full weight on bone index 0.
    flag->SetBoneWeights(std::vector<BoneWeight>(4, BoneWeight{0, 0, 0, 0, 1, 0, 0, 0}));
    // With an identity bindpose the bone's own matrix moves the vertices directly, so the quad
    // shifts by the bone's 1.5 units in x.
    flag->SetBindposes({Matrix4x4::identity});
    GameObject* rig = GameObject::Create("Rig");
    GameObject* bone = GameObject::Create("Bone", rig->transform());
    bone->transform()->SetLocalPosition({1.5f, 0.0f, 0.0f});
    auto* skinned = rig->AddComponent<SkinnedMeshRenderer>();
    skinned->sharedMesh = flag.get();
    // The position in this list is the index the weights use, so this bone is number 0 and pairs
    // with the first bindpose.
    skinned->bones = {bone->transform()};
    skinned->AdoptMaterial(Unlit(Color(1.0f, 0.0f, 0.0f, 1.0f)));

    const std::vector<std::uint8_t> rgb = RenderOneFrame(world).rgb;
    EXPECT_TRUE(Near(At(rgb, 15, kSize / 2), 0, 255, 0)) << "the sprite";
    EXPECT_TRUE(Near(At(rgb, 48, kSize / 2), 255, 0, 0)) << "the skinned mesh in its bone's pose";
    // An unskinned draw would put the quad here, so this fails if the bones are ignored.
    EXPECT_TRUE(Near(At(rgb, kSize / 2, kSize / 2), 0, 0, 0)) << "nothing at the renderer's own place";
}

TEST(SceneDrawing, AWorldCanvasBehindAWallIsHidden) {
    World world;
    Screen::SetResolution(kSize, kSize);
    MakeCamera(Color::black);
    // A health bar's canvas 3 units behind a wall that covers the left half of the view.
    GameObject* canvasObject = GameObject::Create("Health");
    auto* rect = canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    // Placed after it became a world canvas: until then it sat on the screen.
    rect->SetSizeDelta({10.0f, 10.0f});
    // At scale one a canvas unit is a world unit, so the canvas is 10 units wide and spans x -5 to
    // 5, behind both sampled pixels.
    canvasObject->transform()->SetLocalScale(Vector3::one);
    canvasObject->transform()->SetPosition({0.0f, 0.0f, 3.0f});
    RectTransform* bar = RectTransform::Create("Bar", canvasObject->transform());
    bar->StretchToParent();
    bar->gameObject()->AddComponent<Image>()->color = Color(1.0f, 1.0f, 0.0f, 1.0f);
    // The wall is created after the canvas, yet it must win by depth where they overlap. It spans
    // x -4 to 0, which leaves the right half open.
    Cube("Wall", {-2.0f, 0.0f, 0.0f}, {4.0f, 10.0f, 1.0f}, Unlit(Color(1.0f, 0.0f, 0.0f, 1.0f)));

    const std::vector<std::uint8_t> rgb = RenderOneFrame(world).rgb;
    EXPECT_TRUE(Near(At(rgb, 10, kSize / 2), 255, 0, 0)) << "the wall hides the bar";
    // Without this check the test would also pass if the bar were never drawn at all.
    EXPECT_TRUE(Near(At(rgb, 54, kSize / 2), 255, 255, 0)) << "beside the wall the bar shows";
}

TEST(SceneDrawing, ShadowsOnAndOffDifferWhereACubeShadowsTheGround) {
    // A crate floats over the ground; the sun, tilted 45 degrees towards +z, throws its shadow
    // 1.5 units further along z. The camera looks straight down (+z is up on the screen) on
    // z -3..3.
    struct Case {
        ShadowQuality quality;
        LightShadows shadows;
        float crateZ;
        bool shadowed;
    };
    // The second case shows that a soft light still casts a shadow when quality allows only hard
    // ones. In the last one the crate spans z -4.1 to -3.1, just past the view's edge at -3, but
    // its shadow centres on -3.6 + 1.5 = -2.1, inside the view. Culling shadow casters by the
    // camera's view would lose it.
    const Case cases[] = {
        {ShadowQuality::All, LightShadows::Soft, 0.0f, true},
        {ShadowQuality::HardOnly, LightShadows::Soft, 0.0f, true},
        {ShadowQuality::Disable, LightShadows::Soft, 0.0f, false}, // the frame-rate watchdog's switch
        {ShadowQuality::All, LightShadows::None, 0.0f, false},
        {ShadowQuality::All, LightShadows::Hard, -3.6f, true}, // out of the view, its shadow is not
    };
    for (const Case& c : cases) {
        World world;
        Screen::SetResolution(kSize, kSize);
        // Set after the World is constructed, because the setting belongs to that world.
        QualitySettings::SetShadows(c.quality); // the world's own setting
        Camera* camera = MakeCamera(Color::black);
        camera->orthographic = true;
        // This is half the view's height, so the image covers 6 units of z from top to bottom.
        camera->orthographicSize = 3.0f;
        camera->transform()->SetPosition({0.0f, 10.0f, 0.0f});
        camera->transform()->SetEulerAngles({90.0f, 0.0f, 0.0f});
        auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
        // At 45 degrees the light moves one unit along z for each unit it falls, so a crate
        // centred 1.5 above the ground has its shadow centred 1.5 further on.
        sun->transform()->SetEulerAngles({45.0f, 0.0f, 0.0f});
        sun->shadows = c.shadows;
        auto white = std::make_unique<Material>("Standard");
        white->SetColor(Color::white);
        // Centred at y -0.5 and 1 thick, the ground has its top face at y 0, the level the shadow
        // offset is measured from.
        Cube("Ground", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f}, std::move(white));
        Cube("Crate", {0.0f, 1.5f, c.crateZ}, Vector3::one, std::make_unique<Material>("Standard"));

        const std::vector<std::uint8_t> rgb = RenderOneFrame(world).rgb;
        const float shadowZ = c.crateZ + 1.5f;
        // Turns world z into an image row, with row 0 at the top and z 3 there. A shadow at z 1.5
        // gives 0.5 - 0.25, a quarter of the way down; one at -2.1 gives 0.85 of the way down. For
        // the crate at z 0 the shadow covers z 0.5 to 2.5, so its middle is not hidden by the
        // crate seen from above.
        const int shadowRow = static_cast<int>((0.5f - shadowZ / 6.0f) * kSize);
        const Pixel underShadow = At(rgb, kSize / 2, shadowRow);
        // The lit sample comes from the same column at the opposite end of the image from the
        // shadow.
        const Pixel open = At(rgb, kSize / 2, shadowZ > 0.0f ? 60 : 4); // 2.6 units away from the shadow
        EXPECT_GT(open.r, 200) << static_cast<int>(c.quality) << " ground in the sun";
        if (c.shadowed) {
            // Compared with the lit ground rather than with black, since shadowed ground may still
            // receive some light.
            EXPECT_LT(underShadow.r, open.r - 80) << static_cast<int>(c.quality) << " z " << c.crateZ << " the crate's shadow";
        } else {
            // Both samples are the same flat ground under the same directional light, so they must
            // match exactly.
            EXPECT_EQ(underShadow.r, open.r) << static_cast<int>(c.quality) << " no shadow";
        }
    }
}

// Draws the same camera-bound canvas twice, with its camera on and then off. The mark fills the
// canvas, so the centre pixel is yellow exactly when the canvas was drawn.
TEST(SceneDrawing, ACameraCanvasShowsOnlyWhileItsCameraDraws) {
    for (const bool cameraOn : {true, false}) {
        World world;
        Screen::SetResolution(kSize, kSize);
        Camera* camera = MakeCamera(Color::black);
        GameObject* canvasObject = GameObject::Create("Goggles");
        canvasObject->AddComponent<RectTransform>();
        auto* canvas = canvasObject->AddComponent<Canvas>();
        canvas->renderMode = RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = camera;
        canvas->planeDistance = 0.5f;
        RectTransform* mark = RectTransform::Create("Mark", canvasObject->transform());
        mark->StretchToParent();
        mark->gameObject()->AddComponent<Image>()->color = Color(1.0f, 1.0f, 0.0f, 1.0f);
        // Disabled after the canvas is bound, so the canvas still names this camera and must stay
        // hidden rather than fall back to drawing over the screen.
        camera->SetEnabled(cameraOn);

        const std::vector<std::uint8_t> rgb = RenderOneFrame(world).rgb;
        EXPECT_EQ(Near(At(rgb, kSize / 2, kSize / 2), 255, 255, 0), cameraOn) << (cameraOn ? "camera on" : "camera off");
    }
}
