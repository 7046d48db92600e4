#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/data/ContentFolder.h"
#include "engine/data/ContentResources.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/ShaderCatalogue.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"
#include "engine/data/ContentValidator.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

using namespace engine;

namespace {

// A fresh content folder for each test, with the rendering kinds registered.
class RenderContentFiles : public testing::Test {
protected:
    void SetUp() override {
        RegisterRenderComponents();
        // mkdtemp replaces the six X characters in place, so the pattern must be a writable
        // string, and it holds the real folder name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "tankwar-render-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        ContentFolder::SetRoot(root_);
        // Many tests cause errors on purpose; they are collected below instead of being printed.
        Debug::SetStderrEnabled(false);
        // The callback captures this, so it must be unsubscribed before the fixture's members go
        // away. Warnings and plain messages are ignored; only errors are kept.
        logId_ = Debug::Subscribe([this](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Error) errors.push_back(message);
        });
        ContentResources::Install();
    }

    // Undoes the global settings made in SetUp, since the log, the content root and the stderr
    // switch outlive the fixture. The World member is still alive at this point.
    void TearDown() override {
        Debug::Unsubscribe(logId_);
        Debug::SetStderrEnabled(true);
        ContentFolder::SetRoot({});
        // With an error code remove_all does not throw on a file system error, so a failed
        // clean-up does not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // Takes a resource path as Resources uses it, without folder or extension: "Kit/Corners" is
    // written to resources/Kit/Corners.json.
    void PutAsset(const std::string& path, const std::string& json) const { PutFile("resources/" + path + ".json", json); }

    // Takes a name relative to the content root, extension included. An existing file is replaced,
    // which the shader fault test relies on.
    void PutFile(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path file = root_ / name;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // anything loads it. Binary mode keeps image bytes unchanged.
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // Searches every error collected since the list was last cleared, not just the latest one.
    [[nodiscard]] bool Logged(const std::string& part) const {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(part) != std::string::npos; });
    }

    World world;
    // Members are destroyed in reverse order, so this list goes before world. TearDown must
    // therefore have removed the log callback, or an error logged while the world closes would be
    // added to a dead list.
    std::vector<std::string> errors;

private:
    std::filesystem::path root_;
    std::uint64_t logId_ = 0;
};

} // namespace

TEST_F(RenderContentFiles, TemplateBuildsRenderersFromMaterialTextureAndPrimitiveAssets) {
    // No image is given, only a size, which is enough for the width and filter checks below.
    PutAsset("Textures/Sand", R"({"type": "Texture2D", "fields": {"width": 256, "height": 128, "filterMode": 0}})");
    PutAsset("Materials/Sand", R"({"type": "Material", "fields": {
        "shader": "Custom/Ground", "renderQueue": 2450,
        "floats": {"_Glossiness": 0.25}, "colors": {"_Color": {"r": 1, "g": 0.5, "b": 0, "a": 1}},
        "textures": {"_MainTex": {"texture": "Textures/Sand", "scale": {"x": 4, "y": 2}}},
        "keywords": ["_EMISSION"]}})");
    // The files refer to one another by resource path: the crate names the material, and the
    // material names the texture. Loading the crate therefore pulls in all three, so they must all
    // be written before the Load.
    PutAsset("Vfx/Crate", R"({"type": "Template", "root": {"name": "Crate", "components": [
        {"type": "MeshFilter", "fields": {"sharedMesh": "Primitives/Cube"}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": ["Materials/Sand"], "shadowCastingMode": 0}},
        {"type": "ParticleSystem", "fields": {"useAutoRandomSeed": false,
            "main": {"loop": false, "duration": 1, "startLifetime": 0.5},
            "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 5}]}}}]}})");

    const auto* crate = Resources::Load<Template>("Vfx/Crate");
    // The empty check matters because front() on an empty vector is undefined, and a failed load
    // might have logged nothing.
    ASSERT_NE(crate, nullptr) << (errors.empty() ? "" : errors.front());
    GameObject* copy = Instantiate(*crate);
    ASSERT_NE(copy, nullptr);

    const auto* renderer = copy->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Enum fields are written as numbers in the file: 0 reads as Off here, and filterMode 0 reads
    // as Point below.
    EXPECT_EQ(renderer->shadowCastingMode, ShadowCastingMode::Off);
    const Material* sand = renderer->sharedMaterial();
    ASSERT_NE(sand, nullptr);
    // The name is the last part of the resource path, as the file itself gives none.
    EXPECT_EQ(sand->name(), "Sand");
    EXPECT_EQ(sand->shader(), "Custom/Ground");
    EXPECT_EQ(sand->renderQueue, 2450);
    EXPECT_FLOAT_EQ(sand->GetFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(sand->color(), Color(1, 0.5f, 0, 1));
    EXPECT_EQ(sand->mainTextureScale(), Vector2(4, 2));
    EXPECT_TRUE(sand->IsKeywordEnabled("_EMISSION"));
    const Texture* texture = sand->mainTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 256);
    EXPECT_EQ(texture->filterMode, FilterMode::Point);

    // Compares pointers, not contents: the mesh must be the shared primitive itself and not an
    // equal copy.
    EXPECT_EQ(copy->GetComponent<MeshFilter>()->sharedMesh.Get(), Mesh::SharedPrimitive(PrimitiveType::Cube))
        << "every crate shows the world's one cube";

    auto* dust = copy->GetComponent<ParticleSystem>();
    // One step fires the burst at time 0. The file does not set playOnAwake, so this also relies
    // on its default.
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(dust->particleCount(), 5) << "plays on awake with the file's burst";
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RenderContentFiles, CameraTargetsARenderTextureAsset) {
    PutAsset("Textures/Goggles", R"({"type": "RenderTexture", "fields": {"width": 540, "height": 960, "depth": 24}})");
    PutAsset("Cameras/Drone", R"({"type": "Template", "root": {"name": "Drone camera", "components": [
        {"type": "Camera", "fields": {"fieldOfView": 80, "targetTexture": "Textures/Goggles", "depthTextureMode": 1}}]}})");
    const auto* drone = Resources::Load<Template>("Cameras/Drone");
    ASSERT_NE(drone, nullptr) << (errors.empty() ? "" : errors.front());
    const auto* camera = Instantiate(*drone)->GetComponent<Camera>();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 80.0f);
    // The width comes from the target texture's 540, not from a screen.
    EXPECT_EQ(camera->pixelWidth(), 540);
    // The mode is a set of flags, so the test asks for the Depth bit rather than for equality.
    EXPECT_TRUE(HasFlag(camera->depthTextureMode, DepthTextureMode::Depth));
}

TEST_F(RenderContentFiles, BrokenFilesAreRefusedNamingTheField) {
    struct Case {
        const char* path;
        const char* json;
        const char* mentions;
    };
    // Each file has one fault. The first triangle uses index 3 with a single vertex, the second
    // mesh has two uv entries for one vertex, the texture has width 0, and the last file misspells
    // a field name, which must be refused and not skipped.
    const Case cases[] = {
        {"Meshes/Torn", R"({"type": "Mesh", "fields": {"vertices": [{"x": 0, "y": 0, "z": 0}], "subMeshes": [[0, 0, 3]]}})",
         "subMeshes[0]"},
        {"Meshes/Lopsided", R"({"type": "Mesh", "fields": {"vertices": [{"x": 0, "y": 0, "z": 0}], "uv": [{"x": 0, "y": 0}, {"x": 1, "y": 1}]}})",
         "uv"},
        {"Textures/Empty", R"({"type": "Texture2D", "fields": {"width": 0, "height": 4}})", "width"},
        {"Materials/Typo", R"({"type": "Material", "fields": {"shadr": "Standard"}})", "shadr"},
    };
    for (const Case& c : cases) {
        PutAsset(c.path, c.json);
        // Clearing here makes the count below belong to this case alone.
        errors.clear();
        EXPECT_EQ(Resources::TryLoad(c.path), nullptr) << c.path;
        // Exactly one error is expected: a refusal is reported once, without follow-up messages.
        ASSERT_EQ(errors.size(), 1u) << c.path;
        EXPECT_NE(errors.front().find(c.mentions), std::string::npos) << errors.front();
    }
}

namespace {

// A 2 x 2 PNG: red, green on the top row; blue, white below.
std::string CornersPng() {
    // Four bytes per pixel, red, green, blue and alpha, with the top row first.
    const unsigned char rgba[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    std::string png;
    // The writer is a C function, so the lambda captures nothing and gets the string through the
    // context pointer. Appending keeps the result right even if the data comes in several pieces.
    // The last argument is the row length: 2 pixels of 4 bytes make 8.
    stbi_write_png_to_func([](void* out, void* data, int size) { static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<std::size_t>(size)); },
                           &png, 2, 2, 4, rgba, 8);
    return png;
}

bool IsMagenta(const Texture2D& texture) {
    return texture.width() == 8 && texture.height() == 8 && texture.GetPixel(3, 3) == Color(1.0f, 0.0f, 1.0f, 1.0f);
}

} // namespace

TEST_F(RenderContentFiles, PngImagesLoadWithTheirPixelsByPathOrFromATextureFile) {
    // The same image is stored twice: under resources, where its path loads it directly, and under
    // art, where it is reached through a Texture2D file.
    PutFile("resources/Flags/Corners.png", CornersPng());
    PutFile("art/corners.png", CornersPng());
    // The image field is relative to the content root, not to resources, and keeps its extension.
    PutAsset("Atlases/Corners", R"({"type": "Texture2D", "fields": {"image": "art/corners.png", "filterMode": 0}})");
    for (const char* path : {"Flags/Corners", "Atlases/Corners"}) {
        const auto* texture = Resources::Load<Texture2D>(path);
        ASSERT_NE(texture, nullptr) << path;
        ASSERT_TRUE(texture->hasPixels());
        EXPECT_EQ(texture->width(), 2);
        // Textures keep rows from the bottom: the PNG's top-left red is at (0, 1).
        EXPECT_TRUE(texture->GetPixel(0, 1) == Color(1.0f, 0.0f, 0.0f, 1.0f)) << path;
        EXPECT_TRUE(texture->GetPixel(1, 1) == Color(0.0f, 1.0f, 0.0f, 1.0f)) << path;
        // The bottom row confirms the flip: blue is the third pixel in the PNG but sits at (0, 0)
        // here.
        EXPECT_TRUE(texture->GetPixel(0, 0) == Color(0.0f, 0.0f, 1.0f, 1.0f)) << path;
    }
    EXPECT_EQ(Resources::Load<Texture2D>("Atlases/Corners")->filterMode, FilterMode::Point);
    // The validator takes a file name from the content root, whereas Load takes a resource path.
    EXPECT_TRUE(ContentValidator::CheckFile("resources/Flags/Corners.png").value().ok);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RenderContentFiles, AMissingOrBrokenImageShowsMagentaWithAnErrorNamingTheFile) {
    struct Case {
        const char* file;
        std::optional<std::string> bytes; // none: the file is missing
        const char* fault;
    };
    // An empty string writes a file of zero bytes, while nullopt writes no file at all, and the
    // two must give different messages. Cutting at 40 bytes keeps the PNG signature and header
    // chunk, 8 + 25 = 33 bytes, so the file starts correctly and fails only further in.
    const Case cases[] = {
        {"art/garbage.png", "this is no image", "art/garbage.png: not a readable PNG"},
        {"art/empty.png", "", "art/empty.png: not a readable PNG (empty file)"},
        {"art/truncated.png", CornersPng().substr(0, 40), "art/truncated.png: not a readable PNG"},
        {"art/none.png", std::nullopt, "art/none.png: no such file"},
    };
    for (const Case& c : cases) {
        if (c.bytes) PutFile(c.file, *c.bytes);
        // "art/garbage.png" has the stem "garbage", so its texture file becomes "Broken/garbage".
        const std::string path = std::string("Broken/") + std::filesystem::path(c.file).stem().string();
        PutAsset(path, std::string(R"({"type": "Texture2D", "fields": {"image": ")") + c.file + R"("}})");
        const auto* texture = Resources::Load<Texture2D>(path);
        // A bad image does not fail the load as a bad field does: the caller still gets a texture
        // to draw.
        ASSERT_NE(texture, nullptr) << c.file;
        EXPECT_TRUE(IsMagenta(*texture)) << c.file;
        // The error list is not cleared between cases; that works because each expected message
        // contains its own file name.
        EXPECT_TRUE(Logged(c.fault)) << c.file << ": " << (errors.empty() ? "" : errors.back());
        // Without bytes there is no file to hand to the validator.
        if (c.bytes) {
            EXPECT_FALSE(ContentValidator::CheckFile(c.file).value().ok) << "the content check reports " << c.file;
        }
    }
}

namespace {

// An atlas file over the 2 x 2 corners image: one sprite per corner, pivots and borders apart.
std::string CornerAtlas(const std::string& sprites) {
    // The argument is the inside of the JSON array, so several sprites are passed as objects
    // separated by commas.
    return R"({"type": "SpriteAtlas", "fields": {"image": "resources/Kit/Corners.png", "pixelsPerUnit": 50, "sprites": [)" + sprites + "]}}";
}

} // namespace

TEST_F(RenderContentFiles, AtlasSpritesAreFoundByTheAtlasPathAndTheirName) {
    PutFile("resources/Kit/Corners.png", CornersPng());
    // Sprite rectangles count rows from the bottom, as textures do, so the red corner has y 1.
    PutAsset("Kit/Corners", CornerAtlas(R"({"name": "Red", "rect": {"x": 0, "y": 1, "width": 1, "height": 1}},
        {"name": "Bottom", "rect": {"x": 0, "y": 0, "width": 2, "height": 1}, "pivot": {"x": 0, "y": 0},
         "border": {"x": 1, "y": 0, "z": 1, "w": 0}})"));
    // No file exists for this path. The part before the last slash finds the atlas and the last
    // part picks the sprite, and it works before the atlas has been loaded by itself.
    const auto* red = Resources::Load<Sprite>("Kit/Corners/Red");
    const auto* bottom = Resources::Load<Sprite>("Kit/Corners/Bottom");
    ASSERT_NE(red, nullptr);
    ASSERT_NE(bottom, nullptr);
    // Kit/Corners exists both as a PNG and as a JSON file; asking for a SpriteAtlas gives the one
    // from the JSON.
    const auto* atlas = Resources::Load<SpriteAtlas>("Kit/Corners");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(red->texture(), atlas->texture()) << "the sprites share the atlas image";
    EXPECT_TRUE(red->texture()->GetPixel(0, 1) == Color(1.0f, 0.0f, 0.0f, 1.0f));
    // Pixels divided by the image size: x 0/2, y 1/2, width 1/2, height 1/2.
    EXPECT_EQ(red->uvRect(), Rect(0.0f, 0.5f, 0.5f, 0.5f));
    EXPECT_FLOAT_EQ(red->pixelsPerUnit(), 50.0f);
    EXPECT_EQ(bottom->border(), Vector4(1, 0, 1, 0));
    EXPECT_EQ(bottom->pivot(), Vector2(0, 0));
    EXPECT_EQ(red->name(), "Red");
    EXPECT_EQ(atlas->texture()->wrapMode, TextureWrapMode::Clamp) << "sprites at the image's edge do not bleed across";
    EXPECT_TRUE(errors.empty()) << errors.front();

    // This comes after the check for no errors because it logs one on purpose.
    EXPECT_EQ(Resources::TryLoad("Kit/Corners/Purple"), nullptr);
    EXPECT_TRUE(Logged("the atlas 'Kit/Corners' has no sprite 'Purple'")) << (errors.empty() ? "" : errors.back());
}

TEST_F(RenderContentFiles, ABrokenAtlasIsRefusedNamingTheSprite) {
    PutFile("resources/Kit/Corners.png", CornersPng());
    struct Case {
        const char* sprites;
        const char* mentions;
    };
    // Wide starts at x 1 and is 2 wide, so it ends at 3 in an image 2 wide. Fat fits the image,
    // but its borders of 2 and 1 add up to 3 across a width of 2. The other two break the lookup
    // by name: one name used twice, and one sprite with no name.
    const Case cases[] = {
        {R"({"name": "Wide", "rect": {"x": 1, "y": 0, "width": 2, "height": 1}})", "'Wide' lies outside the 2 x 2 image"},
        {R"({"name": "Fat", "rect": {"x": 0, "y": 0, "width": 2, "height": 2}, "border": {"x": 2, "y": 0, "z": 1, "w": 0}})",
         "border of 'Fat'"},
        {R"({"name": "Twice", "rect": {"x": 0, "y": 0, "width": 1, "height": 1}},
            {"name": "Twice", "rect": {"x": 1, "y": 0, "width": 1, "height": 1}})", "'Twice' is listed twice"},
        {R"({"rect": {"x": 0, "y": 0, "width": 1, "height": 1}})", "a sprite needs a name"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A new path for each case keeps it apart from whatever was loaded or refused before.
        const std::string path = "Kit/Broken" + std::to_string(n++);
        PutAsset(path, CornerAtlas(c.sprites));
        errors.clear();
        EXPECT_EQ(Resources::TryLoad(path), nullptr) << c.mentions;
        EXPECT_TRUE(Logged(c.mentions)) << (errors.empty() ? "" : errors.front());
    }
    PutAsset("Kit/NoImage", R"({"type": "SpriteAtlas", "fields": {"image": "resources/Kit/Gone.png", "sprites": []}})");
    errors.clear();
    EXPECT_EQ(Resources::TryLoad("Kit/NoImage"), nullptr) << "a missing image fails the atlas, not each sprite";
    EXPECT_TRUE(Logged("resources/Kit/Gone.png")) << (errors.empty() ? "" : errors.front());
    EXPECT_FALSE(ContentValidator::CheckFile("resources/Kit/NoImage.json").value().ok);
}

TEST_F(RenderContentFiles, MaterialsPickTheirShaderByNameFromTheShippedCatalogue) {
    // Switches from the temporary folder to the project's own content. TearDown deletes root_,
    // which still names the temporary folder, so the project's files are not touched.
    ContentFolder::SetRoot(std::filesystem::path(TANK_SOURCE_DIR) / "content");
    ShaderCatalogue catalogue;
    const ContentLoadResult loaded = catalogue.Load();
    ASSERT_TRUE(loaded.ok) << loaded.error.ToString();
    struct Case {
        const char* material;
        const char* shader;
        ShaderBlend blend;
        bool lit;
    };
    // The first name is what a material asks for and the second is the entry that must serve it.
    // They need not match: "Legacy Shaders/Particles/Additive" is served by "Particles/Additive",
    // for example. Blend and lighting are checked too, so an entry with the right name but the
    // wrong drawing state still fails.
    const Case cases[] = {
        {"Standard", "Standard", ShaderBlend::Opaque, true},
        {"Mobile/Diffuse", "Standard", ShaderBlend::Opaque, true}, // unknown: the fallback
        {"Unlit/Texture", "Unlit/Color", ShaderBlend::Opaque, false},
        {"Unlit/Transparent", "Unlit/Transparent", ShaderBlend::Alpha, false},
        {"Legacy Shaders/Transparent/Diffuse", "Transparent/Diffuse", ShaderBlend::Alpha, true},
        {"Legacy Shaders/Particles/Additive", "Particles/Additive", ShaderBlend::Additive, false},
        {"Mobile/Particles/Alpha Blended", "Particles/Alpha Blended", ShaderBlend::Alpha, false},
    };
    for (const Case& c : cases) {
        const ShaderEntry* entry = catalogue.Resolve(c.material);
        ASSERT_NE(entry, nullptr) << c.material;
        EXPECT_EQ(entry->name, c.shader) << c.material;
        EXPECT_EQ(entry->blendMode(), c.blend) << c.material;
        EXPECT_EQ(entry->lit, c.lit) << c.material;
    }
}

TEST_F(RenderContentFiles, AShaderCatalogueFaultNamesTheFileAndField) {
    // This text passes the check on the first line, so it can stand in for both shader stages
    // wherever the fault lies in the catalogue itself.
    const std::string good = "#version 330 core\nvoid main() {}\n";
    PutFile("shaders/a.vert", good);
    PutFile("shaders/old.frag", "#version 120\nvoid main() {}\n");
    struct Case {
        const char* catalogue;
        const char* fault;
    };
    // The faults in turn: a shader file that does not exist, a wrong version line, an unknown
    // blend word and a fallback that names no listed shader. A fault in a shader names that
    // shader's file, while a bad field names Shaders.json and the field's position.
    const Case cases[] = {
        {R"({"shaders": [{"name": "S", "vertex": "a.vert", "fragment": "gone.frag"}], "fallback": "S"})",
         "shaders/gone.frag: no such file"},
        {R"({"shaders": [{"name": "S", "vertex": "a.vert", "fragment": "old.frag"}], "fallback": "S"})",
         "shaders/old.frag: a shader starts with \"#version 330 core\""},
        {R"({"shaders": [{"name": "S", "vertex": "a.vert", "fragment": "a.vert", "blend": "glow"}], "fallback": "S"})",
         "shaders/Shaders.json: field 'shaders[0].blend'"},
        {R"({"shaders": [{"name": "S", "vertex": "a.vert", "fragment": "a.vert"}], "fallback": "Standard"})",
         "no shader is named 'Standard'"},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same catalogue file, and a new ShaderCatalogue below reads it
        // without state from the previous round.
        PutFile("shaders/Shaders.json", c.catalogue);
        const ContentLoadResult loaded = ShaderCatalogue().Load();
        EXPECT_FALSE(loaded.ok) << c.catalogue;
        EXPECT_NE(loaded.error.ToString().find(c.fault), std::string::npos) << loaded.error.ToString();
        EXPECT_FALSE(ContentValidator::CheckFile("shaders/Shaders.json").value().ok) << "the content check reads it too";
    }
}

