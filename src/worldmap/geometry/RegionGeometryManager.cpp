/*
 * Caches an outline and a centroid for each region at construction, then answers centre queries
 * from those caches. Both constructors reduce their input to lists of points in the x-z plane and
 * pass them to the calculator. A region's centre is a plain lookup, while an owner's centre is
 * computed at each call from the ownership list of that moment, so conquests need no cache
 * refresh. The outlines themselves are not updated if a mesh or its placement changes later.
 */
#include "worldmap/geometry/RegionGeometryManager.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "worldmap/geometry/OwnerRegionLists.h"

namespace WorldMap {

RegionGeometryManager::RegionGeometryManager(const WorldMapData& templateData) {
    for (std::size_t i = 0; i < templateData.meshes.size(); ++i) {
        // The position in the template is the region id, so reordering the meshes renumbers the
        // regions.
        const int id = static_cast<int>(i);
        cachedPolygons[id] = ExtractPolygonFromMeshData(templateData.meshes[i]);
        cachedCenters[id] = calculator.ComputePolygonCentroid(cachedPolygons[id]);
    }
}

RegionGeometryManager::RegionGeometryManager(const std::map<int, engine::Ref<engine::MeshFilter>>& regions) {
    for (const auto& [id, filter] : regions) {
        const engine::MeshFilter* holder = filter.Get();
        // Skipping leaves the id out of both caches: GetRegionCenter then gives the origin, and
        // the owner's territory is computed without this region.
        if (holder == nullptr || holder->sharedMesh.Get() == nullptr) {
            engine::Debug::LogWarning("RegionGeometryManager: region " + std::to_string(id) + " has no mesh; it gets no centre");
            continue;
        }
        cachedPolygons[id] = ExtractWorldPolygon(*holder);
        cachedCenters[id] = calculator.ComputePolygonCentroid(cachedPolygons[id]);
    }
}

engine::Vector3 RegionGeometryManager::GetRegionCenter(int regionId) const {
    const auto found = cachedCenters.find(regionId);
    return found != cachedCenters.end() ? found->second : engine::Vector3::zero;
}

engine::Vector3 RegionGeometryManager::GetRegionsCenter(int ownerId) const {
    const std::vector<int>* regions = OwnerRegionLists::Find(ownerId);
    if (regions == nullptr) {
        engine::Debug::LogError("RegionGeometryManager: owner " + std::to_string(ownerId) + " has no ownership entry; its territory centre is the origin");
        return engine::Vector3::zero;
    }
    std::vector<std::vector<engine::Vector3>> polygons;
    for (const int region : *regions) {
        const auto found = cachedPolygons.find(region);
        // Regions without an outline are passed over silently. If none is left, the calculator
        // gets an empty list and returns the origin.
        if (found != cachedPolygons.end()) polygons.push_back(found->second);
    }
    return calculator.GetOwnerRegionsCenter(polygons);
}

std::vector<engine::Vector3> RegionGeometryManager::ExtractWorldPolygon(const engine::MeshFilter& filter) {
    std::vector<engine::Vector3> points;
    const engine::Mesh* mesh = filter.sharedMesh.Get();
    if (mesh == nullptr) return points;
    const engine::Transform* placement = filter.transform();
    // Vertices are taken in mesh order as the outline, which the area and inside tests depend on.
    for (const engine::Vector3 vertex : mesh->vertices()) points.push_back(placement->TransformPoint(vertex));
    return points;
}

std::vector<engine::Vector3> RegionGeometryManager::ExtractPolygonFromMeshData(const WorldMapData::MeshData& region) {
    std::vector<engine::Vector3> points;
    points.reserve(region.vertices.size());
    // The template's y becomes the map's z: (3, 5) turns into (3, 0, 5).
    for (const engine::Vector2 vertex : region.vertices) points.emplace_back(vertex.x, 0.0f, vertex.y);
    return points;
}

} // namespace WorldMap
