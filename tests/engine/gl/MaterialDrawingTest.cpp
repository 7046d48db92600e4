/*
 * Draws small scenes off screen and reads pixels back to check texture offsets and a blit through
 * a custom shader, then checks how a broken shader is refused. The drawing tests build a world
 * with a camera, materials and meshes, and RenderOneFrame steps that world once and returns the
 * image. Materials name their shaders by string, so a shader that a test supplies itself is added
 * in the callback that runs before the frame. The last test renders nothing and works on a shader
 * library directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GlTestSupport.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CoreTestSupport.h"
#include "engine/data/ContentFolder.h"
#include "engine/gl/GlShaderLibrary.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/ShaderCatalogue.h"
#include "engine/render/Texture2D.h"

using namespace engine;
using namespace gltest;

namespace {

// Turns every colour of the source into its opposite.
constexpr const char* kInvertFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() {
    vec4 c = texture(_MainTex, vUv);
    fragColor = vec4(1.0 - c.rgb, 1.0);
}
)";

// An unlit quad that fills an orthographic camera's view.
MeshRenderer* ScreenQuad(std::unique_ptr<Material> material) {
    // The orthographic size is half the view's height, so 0.5 shows one unit, the side of the
    // quad. The target is square, so the width fits as well.
    Camera* camera = MakeCamera(Color::black);
    camera->orthographic = true;
    camera->orthographicSize = 0.5f;
    GameObject* quad = GameObject::Create("Quad");
    quad->AddComponent<MeshFilter>()->AdoptMesh(Mesh::CreatePrimitive(PrimitiveType::Quad));
    auto* renderer = quad->AddComponent<MeshRenderer>();
    renderer->AdoptMaterial(std::move(material));
    return renderer;
}

// The limits are loose instead of exactly 255 and 0, so small rounding differences between drivers
// do not matter.
bool IsRed(Pixel p) { return p.r > 200 && p.g < 40 && p.b < 40; }
bool IsGreen(Pixel p) { return p.g > 200 && p.r < 40 && p.b < 40; }

} // namespace

TEST(MaterialDrawing, ATextureOffsetDrawsTheTextureShifted) {
    // Left half red, right half green; half a texture of offset swaps the halves.
    for (const float offset : {0.0f, 0.5f}) {
        // A new world for each offset, so the second pass does not also draw the camera and quad
        // of the first.
        World world;
        Screen::SetResolution(kSize, kSize);
        Texture2D halves("halves", 2, 1);
        // Point filtering keeps the two texels apart; with only two across, blending would mix red
        // and green over much of the quad.
        halves.filterMode = FilterMode::Point;
        halves.SetPixel(0, 0, Color(1.0f, 0.0f, 0.0f, 1.0f));
        halves.SetPixel(1, 0, Color(0.0f, 1.0f, 0.0f, 1.0f));
        auto material = std::make_unique<Material>("Unlit/Texture");
        material->SetMainTexture(&halves);
        // An offset of 0.5 moves the sample by one of the two texels: the left pixel goes from u =
        // 0.25 to 0.75, which is green, and the right one from 0.75 to 1.25, which wraps round to
        // 0.25, red.
        material->SetMainTextureOffset(Vector2(offset, 0.0f));
        ScreenQuad(std::move(material));

        const std::vector<std::uint8_t> rgb = RenderOneFrame(world).rgb;
        // Columns 16 and 48 of 64 lie in the middle of each half, well away from the colour
        // border.
        const Pixel left = At(rgb, kSize / 4, kSize / 2);
        const Pixel right = At(rgb, kSize * 3 / 4, kSize / 2);
        EXPECT_TRUE(offset == 0.0f ? IsRed(left) : IsGreen(left)) << offset << ": " << left.r << " " << left.g;
        EXPECT_TRUE(offset == 0.0f ? IsGreen(right) : IsRed(right)) << offset << ": " << right.r << " " << right.g;
    }
}

TEST(MaterialDrawing, ABlitThroughAnInvertingMaterialInverts) {
    // The drone's way: its camera renders into a texture, and after it rendered the texture goes
    // to the screen through a material.
    struct PostProcess final : Behaviour {
        RenderTexture* source = nullptr;
        Material* material = nullptr;
        void Awake() override {
            // source and material are read when the callback runs, not when it is registered, so
            // the test can set them after AddComponent. The null destination stands for the
            // screen.
            RegisterOperation("OnPostRender", [this] { Graphics::Blit(source, nullptr, material); });
        }
    };
    World world;
    Screen::SetResolution(kSize, kSize);
    RenderTexture view(kSize, kSize, 24, "DroneView");
    // No shader has this name yet; the callback given to RenderOneFrame adds it before the frame
    // is drawn.
    Material invert("Hidden/Invert");
    Camera* camera = MakeCamera(Color(0.0f, 0.0f, 1.0f, 1.0f));
    camera->targetTexture = &view;
    auto* post = camera->gameObject()->AddComponent<PostProcess>();
    post->source = &view;
    post->material = &invert;
    GameObject* cube = GameObject::Create("Cube");
    cube->AddComponent<MeshFilter>()->AdoptMesh(Mesh::CreatePrimitive(PrimitiveType::Cube));
    auto red = std::make_unique<Material>("Unlit/Color");
    red->SetColor(Color(1.0f, 0.0f, 0.0f, 1.0f));
    cube->AddComponent<MeshRenderer>()->AdoptMaterial(std::move(red));

    const Frame frame = RenderOneFrame(world, [](gl::GlRenderer& gl) {
        ShaderEntry entry;
        entry.name = "Hidden/Invert";
        entry.vertex = "blit.vert";
        entry.fragment = "test-invert.frag";
        entry.lit = false;
        // Runs after the renderer's Init and before the world is stepped. A failed ASSERT leaves
        // only this lambda, so the frame is still drawn and the checks below still run.
        ASSERT_TRUE(gl.shaders().Add(entry, ContentFolder::ReadText("shaders/blit.vert").value_or(""), kInvertFragment));
    });
    // The red cube covers the centre, and (1, 0, 0) inverts to (0, 1, 1). The corner shows only
    // the blue background, and (0, 0, 1) inverts to (1, 1, 0). Without the blit neither colour
    // could appear.
    const Pixel centre = At(frame.rgb, kSize / 2, kSize / 2);
    const Pixel corner = At(frame.rgb, 2, 2);
    EXPECT_LT(centre.r, 40) << "red turns cyan";
    EXPECT_GT(centre.g, 200);
    EXPECT_GT(centre.b, 200);
    EXPECT_GT(corner.r, 200) << "blue turns yellow";
    EXPECT_GT(corner.g, 200);
    EXPECT_LT(corner.b, 40);
    // The test does not create the texture's storage itself, so it must have come from rendering
    // into it.
    EXPECT_TRUE(view.IsCreated());
}

TEST(MaterialDrawing, AShaderThatDoesNotCompileIsRefusedNamingItsFile) {
    coretest::LogCapture log;
    gl::GlShaderLibrary library;
    ShaderCatalogue catalogue;
    ShaderEntry entry;
    entry.name = "Broken";
    entry.vertex = "blit.vert";
    entry.fragment = "broken.frag";
    // The vertex source is valid and only the fragment source uses an undeclared name, so the log
    // has to name broken.frag rather than blit.vert.
    catalogue.Add(entry, "#version 330 core\nvoid main() { gl_Position = vec4(0.0); }\n",
                  "#version 330 core\nout vec4 c;\nvoid main() { c = undeclared; }\n");
    EXPECT_FALSE(library.Build(std::move(catalogue)));
    EXPECT_TRUE(log.Contains("shaders/broken.frag does not compile")) << "the log names the file at fault";
    // A refused shader must not stay reachable by its name.
    EXPECT_EQ(library.Resolve("Broken"), nullptr);
}
