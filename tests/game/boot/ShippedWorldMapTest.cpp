#include <gtest/gtest.h>

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ContentResources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/boot/GameBoot.h"
#include "game/core/ServicesTestSupport.h"
#include "worldmap/geometry/RegionGeometryManager.h"
#include "worldmap/template/WorldMapBeh.h"
#include "worldmap/template/WorldMapData.h"

using ShippedWorldMap = servicestest::ContentServicesTest;

// The map scene as shipped builds world 0 on its map object: a region object per template region
// in its cluster's colour, one outline per cluster. The geometry read off the scene's regions is
// the geometry read off the template, and a tap straight down on a region's centre finds that
// region.
TEST_F(ShippedWorldMap, TheMapSceneBuildsWorldZero) {
    GameBoot::RegisterComponents();
    engine::ContentResources::Install();
    ASSERT_TRUE(GameBoot::RegisterScenes("tables/BuildScenes.json"));
    ASSERT_TRUE(engine::SceneManager::LoadScene(74));
    for (int frame = 0; frame < 3; ++frame) Frame();

    const engine::GameObject* object = engine::GameObject::Find("Map");
    ASSERT_NE(object, nullptr);
    const WorldMapBeh* map = object->GetComponent<WorldMapBeh>();
    ASSERT_NE(map, nullptr);
    const WorldMapData* world = WorldMapData::Load(0);
    ASSERT_NE(world, nullptr);
    ASSERT_EQ(map->meshRenderers.size(), world->meshes.size());

    std::map<int, engine::Ref<engine::MeshFilter>> regions;
    std::map<int, int> clusterSizes;
    for (std::size_t id = 0; id < world->meshes.size(); ++id) {
        const int colour = world->meshes[id].colorId;
        ++clusterSizes[colour];
        const engine::MeshRenderer* renderer = map->meshRenderers[id].Get();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->gameObject()->name(), "region_" + std::to_string(id));
        EXPECT_EQ(renderer->sharedMaterial(), map->countryMaterials[static_cast<std::size_t>(colour)].Get());
        regions[static_cast<int>(id)] = map->meshFilters[id];
    }
    EXPECT_EQ(map->clustersBorderLines.size(), clusterSizes.size());
    EXPECT_EQ(map->regionBorderLines.size(), world->meshes.size());

    const WorldMap::RegionGeometryManager fromTemplate(*world);
    const WorldMap::RegionGeometryManager fromScene(regions);
    for (const auto& [id, filter] : regions) {
        SCOPED_TRACE(id);
        const engine::Vector3 centre = fromTemplate.GetRegionCenter(id);
        EXPECT_LT(engine::Vector3::Distance(fromScene.GetRegionCenter(id), centre), 1e-4f);
        const auto hit = engine::Physics::Raycast(centre + engine::Vector3::up * 5.0f, engine::Vector3::down, 10.0f);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider->gameObject(), filter->gameObject());
    }
    EXPECT_EQ(log.Count("rror"), 0);
}
