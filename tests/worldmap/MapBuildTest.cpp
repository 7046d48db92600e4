#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "MapTestSupport.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "worldmap/template/WorldMapBeh.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using maptest::Region;
using maptest::Square;

// A map object as the map scene has it: local y turned into world z, two country colours and
// the shipped border lines.
class MapBuild : public maptest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        for (const engine::Color colour : {engine::Color(0.2f, 0.5f, 1.0f), engine::Color(0.9f, 0.3f, 0.2f)}) {
            materials.push_back(std::make_unique<engine::Material>("Unlit/Color"));
            materials.back()->SetColor(colour);
        }
        engine::GameObject* object = engine::GameObject::Create("Map");
        object->transform()->SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
        map = object->AddComponent<WorldMapBeh>();
        for (const auto& material : materials) map->countryMaterials.emplace_back(material.get());
        map->borderRegionPrefab = engine::AssetRef<engine::Template>("WorldMap/BorderRegion");
        map->borderClusterPrefab = engine::AssetRef<engine::Template>("WorldMap/BorderCluster");
    }

    // Two squares of cluster 1 side by side and one of cluster 0 above them, the last without a
    // triangle array.
    static WorldMapData ThreeRegions() {
        WorldMapData data;
        data.playerId = 0;
        data.meshes = {Square(0, 0, 1), Square(1, 0, 1), Square(0, 1, 0)};
        data.meshes[0].triangles = std::vector<int>{0, 1, 2, 0, 2, 3};
        data.meshes[1].triangles = std::vector<int>{};
        return data;
    }

    [[nodiscard]] int ChildCount() const { return static_cast<int>(map->gameObject()->children().size()); }

    std::vector<std::unique_ptr<engine::Material>> materials;
    WorldMapBeh* map = nullptr;
};

} // namespace

// Each region is an object of its own under the map, named by its id, with its outline as the
// mesh (the fan when the record has no triangles), no shadow and a collider for taps.
TEST_F(MapBuild, BuildsOneObjectPerRegion) {
    map->Init(ThreeRegions(), true);
    ASSERT_EQ(map->meshRenderers.size(), 3u);
    ASSERT_EQ(map->meshFilters.size(), 3u);
    const std::vector<std::vector<int>> triangles = {{0, 1, 2, 0, 2, 3}, {}, {0, 1, 2, 0, 2, 3}};
    for (int id = 0; id < 3; ++id) {
        SCOPED_TRACE(id);
        engine::MeshRenderer* renderer = map->meshRenderers[id].Get();
        ASSERT_NE(renderer, nullptr);
        engine::GameObject* object = renderer->gameObject();
        EXPECT_EQ(object->name(), "region_" + std::to_string(id));
        EXPECT_EQ(object->transform()->parent(), map->transform());
        EXPECT_EQ(renderer->shadowCastingMode, engine::ShadowCastingMode::Off);
        EXPECT_EQ(renderer->sharedMaterial(), materials[map->meshes[id].colorId].get());
        const engine::Mesh* mesh = map->meshFilters[id]->sharedMesh.Get();
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->triangles(), triangles[id]);
        EXPECT_EQ(mesh->vertices()[2], Vector3(map->meshes[id].vertices[2].x, map->meshes[id].vertices[2].y, 0));
        ASSERT_NE(object->GetComponent<engine::MeshCollider>(), nullptr);
    }
    // Template y runs along world z.
    EXPECT_EQ(map->meshRenderers[2]->transform()->TransformPoint({0, 2, 0}), Vector3(0, 0, 2));
    EXPECT_EQ(log.Count("rror"), 0) << (log.lines.empty() ? "" : log.lines.front());
}

// Lines around each region in its cluster's darker colour (one material per cluster id, made at
// its first region) and one line around each cluster, raised above the regions.
TEST_F(MapBuild, DrawsDarkerRegionBordersAndClusterOutlines) {
    map->Init(ThreeRegions(), false);
    ASSERT_EQ(map->regionBorderLines.size(), 3u);
    const engine::Material* first = map->regionBorderLines[0]->sharedMaterial();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(map->regionBorderLines[1]->sharedMaterial(), first);
    EXPECT_NE(map->regionBorderLines[2]->sharedMaterial(), first);
    EXPECT_EQ(map->regionMaterialsCache[1].get(), first);
    float h = 0, s = 0, v = 0;
    engine::Color::RGBToHSV(materials[1]->color(), h, s, v);
    const engine::Color darker = first->color();
    float dh = 0, ds = 0, dv = 0;
    engine::Color::RGBToHSV(darker, dh, ds, dv);
    EXPECT_NEAR(dh, h, 1e-5f);
    EXPECT_NEAR(ds, s, 1e-5f);
    EXPECT_NEAR(dv, v * 0.87f, 1e-5f);
    EXPECT_EQ(darker.a, 1.0f);
    EXPECT_EQ(map->meshRenderers[0]->sharedMaterial(), nullptr) << "without applyMaterials the map scene paints the regions";

    const engine::LineRenderer* regionLine = map->regionBorderLines[2].Get();
    ASSERT_EQ(regionLine->positionCount(), 4);
    EXPECT_EQ(regionLine->GetPosition(1), Vector3(1, 0.015f, 1));

    ASSERT_EQ(map->clustersBorderLines.size(), 2u);
    const engine::LineRenderer* clusterLine = map->clustersBorderLines[1].Get();
    ASSERT_EQ(clusterLine->positionCount(), 6) << "the two squares' shared edge is inside";
    for (const Vector3 point : clusterLine->GetPositions()) EXPECT_NEAR(point.y, 0.02f, 1e-6f);
    EXPECT_TRUE(clusterLine->loop);
    ASSERT_EQ(map->clusters.size(), 2u);
    EXPECT_EQ(map->clusters[0].id, 1) << "clusters keep the order they first appear in";
    EXPECT_EQ(map->clusters[0].regions, (std::vector<int>{0, 1}));
}

// A second cluster line of an id is drawn but the first stays the registered one; asked without
// a line, the outline only comes back.
TEST_F(MapBuild, RegistersTheFirstClusterLineOfAnId) {
    map->Init(ThreeRegions(), false);
    const int lines = ChildCount();
    const engine::LineRenderer* registered = map->clustersBorderLines[1].Get();
    EXPECT_EQ(map->CreateClusterBorderOutline({0, 1}, 1, true).size(), 6u);
    EXPECT_EQ(ChildCount(), lines + 1);
    EXPECT_EQ(map->clustersBorderLines[1].Get(), registered);
    EXPECT_EQ(map->CreateClusterBorderOutline({1}, 1, false).size(), 4u);
    EXPECT_EQ(ChildCount(), lines + 1);
}

// Building again takes down the earlier regions, lines and border materials.
TEST_F(MapBuild, ASecondInitReplacesTheFirstBuild) {
    map->Init(ThreeRegions(), true);
    const engine::Ref<engine::MeshRenderer> oldRegion = map->meshRenderers[0];
    const engine::Ref<engine::LineRenderer> oldLine = map->regionBorderLines[0];
    const engine::Ref<engine::LineRenderer> oldCluster = map->clustersBorderLines[0];
    WorldMapData smaller;
    smaller.meshes = {Square(0, 0, 0)};
    map->Init(smaller, true);
    Frame();
    EXPECT_TRUE(oldRegion.IsNull());
    EXPECT_TRUE(oldLine.IsNull());
    EXPECT_TRUE(oldCluster.IsNull());
    EXPECT_EQ(map->meshRenderers.size(), 1u);
    EXPECT_EQ(ChildCount(), 3) << "one region, its line and its cluster's line";
    EXPECT_EQ(map->GetCurrentTemplateData()->meshes.size(), 1u);
}

// A colour id the map has no colour for paints with the first and says so.
TEST_F(MapBuild, AnUnknownColourIdPaintsWithTheFirstMaterial) {
    WorldMapData data;
    data.meshes = {Square(0, 0, 7)};
    map->Init(data, true);
    EXPECT_EQ(map->meshRenderers[0]->sharedMaterial(), materials[0].get());
    EXPECT_EQ(map->regionBorderLines[0]->sharedMaterial(), map->regionMaterialsCache[0].get());
    EXPECT_GE(log.Count("colour id 7, outside the 2 country materials"), 1);
}
