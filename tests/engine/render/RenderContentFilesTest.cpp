#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

// A fresh content folder for each test, with the rendering kinds registered.
class RenderContentFiles : public testing::Test {
protected:
    void SetUp() override {
        RegisterRenderComponents();
        std::string pattern = (std::filesystem::temp_directory_path() / "tankwar-render-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        ContentFolder::SetRoot(root_);
        Debug::SetStderrEnabled(false);
        logId_ = Debug::Subscribe([this](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Error) errors.push_back(message);
        });
        ContentResources::Install();
    }

    void TearDown() override {
        Debug::Unsubscribe(logId_);
        Debug::SetStderrEnabled(true);
        ContentFolder::SetRoot({});
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    void PutAsset(const std::string& path, const std::string& json) const {
        const std::filesystem::path file = root_ / ("resources/" + path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << json;
    }

    World world;
    std::vector<std::string> errors;

private:
    std::filesystem::path root_;
    std::uint64_t logId_ = 0;
};

} // namespace

TEST_F(RenderContentFiles, TemplateBuildsRenderersFromMaterialTextureAndPrimitiveAssets) {
    PutAsset("Textures/Sand", R"({"type": "Texture2D", "fields": {"width": 256, "height": 128, "filterMode": 0}})");
    PutAsset("Materials/Sand", R"({"type": "Material", "fields": {
        "shader": "Custom/Ground", "renderQueue": 2450,
        "floats": {"_Glossiness": 0.25}, "colors": {"_Color": {"r": 1, "g": 0.5, "b": 0, "a": 1}},
        "textures": {"_MainTex": {"texture": "Textures/Sand", "scale": {"x": 4, "y": 2}}},
        "keywords": ["_EMISSION"]}})");
    PutAsset("Vfx/Crate", R"({"type": "Template", "root": {"name": "Crate", "components": [
        {"type": "MeshFilter", "fields": {"sharedMesh": "Primitives/Cube"}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": ["Materials/Sand"], "shadowCastingMode": 0}},
        {"type": "ParticleSystem", "fields": {"useAutoRandomSeed": false,
            "main": {"loop": false, "duration": 1, "startLifetime": 0.5},
            "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 5}]}}}]}})");

    const auto* crate = Resources::Load<Template>("Vfx/Crate");
    ASSERT_NE(crate, nullptr) << (errors.empty() ? "" : errors.front());
    GameObject* copy = Instantiate(*crate);
    ASSERT_NE(copy, nullptr);

    const auto* renderer = copy->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->shadowCastingMode, ShadowCastingMode::Off);
    const Material* sand = renderer->sharedMaterial();
    ASSERT_NE(sand, nullptr);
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

    EXPECT_EQ(copy->GetComponent<MeshFilter>()->sharedMesh.Get(), Mesh::SharedPrimitive(PrimitiveType::Cube))
        << "every crate shows the world's one cube";

    auto* dust = copy->GetComponent<ParticleSystem>();
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(dust->particleCount(), 5) << "plays on awake with the file's burst";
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
    EXPECT_EQ(camera->pixelWidth(), 540);
    EXPECT_TRUE(HasFlag(camera->depthTextureMode, DepthTextureMode::Depth));
}

TEST_F(RenderContentFiles, BrokenFilesAreRefusedNamingTheField) {
    struct Case {
        const char* path;
        const char* json;
        const char* mentions;
    };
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
        errors.clear();
        EXPECT_EQ(Resources::TryLoad(c.path), nullptr) << c.path;
        ASSERT_EQ(errors.size(), 1u) << c.path;
        EXPECT_NE(errors.front().find(c.mentions), std::string::npos) << errors.front();
    }
}
