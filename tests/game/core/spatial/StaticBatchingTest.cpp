/*
 * Runs RuntimeStaticBatcher for one frame and checks that it replaces listed mesh objects with
 * merged ones and switches their renderers off, while refused input leaves its sources alone. The
 * fixture puts the batcher on an inactive object; Add lists rocks with it, and Run wakes it and
 * collects the merged renderers. A test therefore adds objects and changes settings before it
 * calls Run. The last test takes the same component through scene data instead of the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/SceneFile.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "game/core/level/CoreComponents.h"
#include "game/core/spatial/RuntimeStaticBatcher.h"

using namespace engine;

namespace {

// The x coordinates repeat 0 to 6, so vertex 1 is at (1, 0, 0), which the world space check relies
// on. The one triangle uses indices 0, 1 and 2, so count must be at least 3. Tests hold the
// returned pointer through Run, as filters are handed a plain address.
std::unique_ptr<Mesh> MeshOfVertices(int count) {
    auto mesh = std::make_unique<Mesh>("Rocks" + std::to_string(count));
    std::vector<Vector3> vertices(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) vertices[static_cast<std::size_t>(i)] = Vector3(static_cast<float>(i % 7), 0, 0);
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles({0, 1, 2});
    return mesh;
}

// A batcher over the box from (0, 0, 0) to (2, 1, 1) cut into two chunks along x.
class StaticBatching : public testing::Test {
protected:
    void SetUp() override {
        Debug::SetStderrEnabled(false);
        // The callback keeps this fixture's address and appends to its lines, so TearDown has to
        // unsubscribe before the fixture is destroyed.
        logId = Debug::Subscribe([this](const std::string& m, const std::string&, LogType) { lines.push_back(m); });
        GameObject* root = GameObject::Create("Batcher");
        root->SetActive(false); // starts once the test has listed its objects
        auto* box = root->AddComponent<BoxCollider>();
        // Position and centre add up: x runs from 1 + 0 - 1 = 0 to 2, while y and z run from 0.5 -
        // 0.5 = 0 to 1. With a step of 1 the chunk faces along x lie at 0, 1 and 2.
        root->transform()->SetPosition({1, 0, 0});
        box->SetCenter({0, 0.5f, 0.5f});
        box->SetSize({2, 1, 1});
        batcher = root->AddComponent<RuntimeStaticBatcher>();
        batcher->boundsCollider = box;
        batcher->stepSize = {1, 1, 1};
    }
    void TearDown() override {
        Debug::Unsubscribe(logId);
        Debug::SetStderrEnabled(true);
    }

    MeshRenderer* Add(Mesh& mesh, Vector3 position, Material* material,
                      ShadowCastingMode mode = ShadowCastingMode::On, bool receive = true) {
        GameObject* object = GameObject::Create("Rock");
        object->transform()->SetPosition(position);
        auto* filter = object->AddComponent<MeshFilter>();
        filter->SetSharedMesh(&mesh);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(material);
        renderer->shadowCastingMode = mode;
        renderer->receiveShadows = receive;
        // Both lists grow together, so one index names the filter and the renderer of the same
        // object.
        batcher->meshFilters.emplace_back(filter);
        batcher->meshRenderers.emplace_back(renderer);
        return renderer;
    }

    // Merged objects are recognised by the name "Renderer", which neither the rocks nor the
    // batcher carry. The result keeps the order of the scene's root objects, and the test of batch
    // order compares it by index.
    std::vector<MeshRenderer*> Run() {
        batcher->gameObject()->SetActive(true);
        world.RunFrames(1);
        std::vector<MeshRenderer*> merged;
        for (GameObject* object : SceneManager::GetActiveScene().GetRootGameObjects()) {
            if (object->name() == "Renderer") merged.push_back(object->GetComponent<MeshRenderer>());
        }
        return merged;
    }

    [[nodiscard]] static int Vertices(const MeshRenderer* renderer) {
        return renderer->GetComponent<MeshFilter>()->sharedMesh.Get()->vertexCount();
    }

    World world;
    RuntimeStaticBatcher* batcher = nullptr;
    // Both materials are built from the same string, so a test that expects separate batches for
    // them needs the batcher to tell them apart as objects.
    Material stone{"Standard"};
    Material moss{"Standard"};
    std::vector<std::string> lines;
    std::uint64_t logId = 0;
};

TEST_F(StaticBatching, SeventyThousandVerticesOfOneMaterialSplitIntoBatchesThatFit) {
    // Seven meshes of 10000 vertices make 70000. They share a place and a material, so only the
    // vertex limit can split them.
    const std::unique_ptr<Mesh> rocks = MeshOfVertices(10000);
    std::vector<MeshRenderer*> sources;
    for (int i = 0; i < 7; ++i) sources.push_back(Add(*rocks, {0.5f, 0.5f, 0.5f}, &stone));

    const std::vector<MeshRenderer*> merged = Run();
    ASSERT_GE(merged.size(), 2u);
    int total = 0;
    for (const MeshRenderer* renderer : merged) {
        EXPECT_LE(Vertices(renderer), RuntimeStaticBatcher::maxBatchVertices);
        EXPECT_EQ(renderer->sharedMaterial(), &stone);
        total += Vertices(renderer);
    }
    EXPECT_EQ(total, 70000);
    for (const MeshRenderer* source : sources) EXPECT_FALSE(source->enabled());
    // The rocks at x = 0.5 lie in the first chunk, so the empty second one is counted here as
    // well.
    EXPECT_EQ(batcher->allBounds.size(), 2u);
}

TEST_F(StaticBatching, AnObjectOnASharedFaceIsMergedOnceAndStrayObjectsKeepTheirRenderers) {
    const std::unique_ptr<Mesh> rock = MeshOfVertices(4);
    const std::unique_ptr<Mesh> cliff = MeshOfVertices(RuntimeStaticBatcher::maxBatchVertices + 1);
    // x = 1 ends the first chunk and begins the second. The rock has to land in just one of them,
    // or its four vertices would be merged twice.
    MeshRenderer* onSharedFace = Add(*rock, {1, 0.5f, 0.5f}, &stone);
    MeshRenderer* onOuterFace = Add(*rock, {2, 0.5f, 0.5f}, &stone);
    MeshRenderer* outside = Add(*rock, {5, 0.5f, 0.5f}, &stone);
    MeshRenderer* tooBig = Add(*cliff, {0.5f, 0.5f, 0.5f}, &stone);

    const std::vector<MeshRenderer*> merged = Run();
    ASSERT_EQ(merged.size(), 1u) << "both rocks lie in the second chunk";
    EXPECT_EQ(Vertices(merged[0]), 8);
    // Vertex 1 is (1, 0, 0) in the mesh and its rock stands at (1, 0.5, 0.5), which adds up to (2,
    // 0.5, 0.5).
    EXPECT_EQ(merged[0]->GetComponent<MeshFilter>()->sharedMesh.Get()->vertices()[1], Vector3(2, 0.5f, 0.5f))
        << "merged vertices are in world space";
    EXPECT_FALSE(onSharedFace->enabled());
    EXPECT_FALSE(onOuterFace->enabled());
    EXPECT_TRUE(outside->enabled());
    EXPECT_TRUE(tooBig->enabled());
}

TEST_F(StaticBatching, BatchesFollowMaterialAndShadowSettings) {
    const std::unique_ptr<Mesh> rock = MeshOfVertices(4);
    Add(*rock, {0.5f, 0.5f, 0.5f}, &stone);
    Add(*rock, {0.6f, 0.5f, 0.5f}, &moss);
    // The second stone rock comes after the moss one yet joins the first, so the stone batch has 4
    // + 4 = 8 vertices.
    Add(*rock, {0.7f, 0.5f, 0.5f}, &stone);
    Add(*rock, {0.8f, 0.5f, 0.5f}, &stone, ShadowCastingMode::Off, false);

    const std::vector<MeshRenderer*> merged = Run();
    ASSERT_EQ(merged.size(), 3u);
    struct Expected {
        const Material* material;
        int vertices;
        ShadowCastingMode mode;
        bool receive;
    };
    // Receiving shadows first, then by casting mode; within a set by first appearance.
    const Expected expected[] = {{&stone, 8, ShadowCastingMode::On, true},
                                 {&moss, 4, ShadowCastingMode::On, true},
                                 {&stone, 4, ShadowCastingMode::Off, false}};
    for (std::size_t i = 0; i < merged.size(); ++i) {
        SCOPED_TRACE("batch " + std::to_string(i));
        EXPECT_EQ(merged[i]->sharedMaterial(), expected[i].material);
        EXPECT_EQ(Vertices(merged[i]), expected[i].vertices);
        EXPECT_EQ(merged[i]->shadowCastingMode, expected[i].mode);
        EXPECT_EQ(merged[i]->receiveShadows, expected[i].receive);
    }
}

TEST_F(StaticBatching, AnEmptyListOnlyLogs) {
    EXPECT_TRUE(Run().empty());
    EXPECT_EQ(lines, std::vector<std::string>{"RuntimeStaticBatcher: no objects in index"});
}

TEST_F(StaticBatching, AStepOfZeroIsRefusedInsteadOfLoopingForever) {
    const std::unique_ptr<Mesh> rock = MeshOfVertices(4);
    MeshRenderer* source = Add(*rock, {0.5f, 0.5f, 0.5f}, &stone);
    batcher->stepSize = {1, 0, 1};
    EXPECT_TRUE(Run().empty());
    EXPECT_TRUE(source->enabled());
}

// A step that would cut one axis alone into more cells than a grid may have is refused by its
// count, before the axis is walked to where the step stops moving it (tens of millions of cells).
TEST_F(StaticBatching, AGridTooFineIsRefusedByItsCountBeforeItIsBuilt) {
    const std::unique_ptr<Mesh> rock = MeshOfVertices(4);
    MeshRenderer* source = Add(*rock, {0.5f, 0.5f, 0.5f}, &stone);
    // The box is 2 wide, so this asks for about 200 million cells along x. Added up from 0 in
    // floats, the sum would stick at 0.25, where neighbouring floats are about 3e-8 apart and 1e-8
    // rounds away.
    batcher->stepSize = {1e-8f, 1, 1};
    EXPECT_TRUE(Run().empty());
    EXPECT_TRUE(source->enabled());
    EXPECT_EQ(lines, std::vector<std::string>{"RuntimeStaticBatcher 'Batcher': the step size cuts the box into more than " +
                                              std::to_string(RuntimeStaticBatcher::maxChunks) + " chunks; nothing is merged"});
}

TEST(StaticBatchingSceneData, ABatcherFromASceneFileMergesItsCubes) {
    // The scene data names its component types as strings, so the types are registered before it
    // is built.
    RegisterRenderComponents();
    RegisterPhysicsComponents();
    RegisterCoreComponents();
    World world;
    const auto cube = [](const char* name, float x) {
        return std::string(R"({"name": ")") + name + R"(", "position": {"x": )" + std::to_string(x) +
               R"(, "y": 0, "z": 0}, "components": [{"type": "MeshFilter", "fields": {"sharedMesh": "Primitives/Cube"}},
                {"type": "MeshRenderer"}]})";
    };
    // A box of 10 with steps of 10 makes one chunk, which holds both crates. The two lists name
    // the crates in the same order, pairing each filter with its renderer.
    const std::string text = R"({"objects": [)" + cube("CrateA", 0) + "," + cube("CrateB", 2) + R"(,
        {"name": "Batcher", "components": [
            {"type": "BoxCollider", "fields": {"size": {"x": 10, "y": 10, "z": 10}}},
            {"type": "RuntimeStaticBatcher", "fields": {
                "boundsCollider": {"path": "Batcher", "component": "BoxCollider"},
                "stepSize": {"x": 10, "y": 10, "z": 10},
                "meshFilters": [{"path": "CrateA", "component": "MeshFilter"}, {"path": "CrateB", "component": "MeshFilter"}],
                "meshRenderers": [{"path": "CrateA", "component": "MeshRenderer"}, {"path": "CrateB", "component": "MeshRenderer"}]}}]}]})";
    const JsonParseResult parsed = ParseJsonText(text);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    const ContentLoadResult built = SceneFile::BuildFromJson(parsed.json, "scenes/Yard.json", SceneManager::GetActiveScene());
    ASSERT_TRUE(built.ok) << built.error.ToString();
    world.RunFrames(1);

    const GameObject* merged = GameObject::Find("Renderer");
    ASSERT_NE(merged, nullptr);
    // Each cube brings 24 vertices, so 48 means both crates went into one mesh.
    EXPECT_EQ(merged->GetComponent<MeshFilter>()->sharedMesh.Get()->vertexCount(), 48);
    EXPECT_FALSE(GameObject::Find("CrateA")->GetComponent<MeshRenderer>()->enabled());
}

} // namespace
