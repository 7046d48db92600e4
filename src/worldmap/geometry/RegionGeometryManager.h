#pragma once
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshFilter.h"
#include "worldmap/template/WorldMapData.h"

namespace WorldMap {

// The points the map places things on: each region's centre (name plates, arrows, the camera)
// and the centre of an owner's whole territory. Built once, from the template (so the bots'
// simulation has distances before the map scene ever opened) or from the map scene's region
// objects; after that it keeps only computed points, so it outlives the scene. Points are
// (x, y, z) with the map in the x-z plane and y up.
class RegionGeometryManager {
public:
    // The geometry routines, without state.
    class CenterCalculator {
    public:
        // Signed area in the x-z plane; 0 for no points.
        [[nodiscard]] float ComputePolygonArea(const std::vector<engine::Vector3>& points) const;
        // The area centroid (the first point's height), or the first point itself for a sliver
        // (|area| < 0.0001); the origin for no points.
        [[nodiscard]] engine::Vector3 ComputePolygonCentroid(const std::vector<engine::Vector3>& points) const;
        // Crossing test in the x-z plane; an empty polygon holds nothing.
        [[nodiscard]] bool IsPointInPolygon(engine::Vector3 point, const std::vector<engine::Vector3>& polygon) const;
        [[nodiscard]] engine::Vector3 ClosestPointOnSegment(engine::Vector3 p, engine::Vector3 a, engine::Vector3 b) const;
        // The nearest point of the outline (earliest edge on a tie); the origin for no points.
        [[nodiscard]] engine::Vector3 ClosestPointOnPolygon(engine::Vector3 point, const std::vector<engine::Vector3>& polygon) const;
        // The area-weighted centre of the polygons when it lies in one of them; otherwise 40 % of
        // the way from the territory's nearest outline point to that region's centroid, so the
        // point stands on the territory. The origin for no polygons.
        [[nodiscard]] engine::Vector3 GetOwnerRegionsCenter(const std::vector<std::vector<engine::Vector3>>& polygons) const;

        static constexpr float kSliverArea = 0.0001f;
        static constexpr float kTowardsCentroid = 0.4f;
    };

    // From the template: region i's polygon is (x, 0, y) for every template point (x, y).
    explicit RegionGeometryManager(const WorldMapData& templateData);
    // From the map scene's regions (region id -> the region's mesh holder): the mesh points in
    // world space. A region without a mesh gets no polygon.
    explicit RegionGeometryManager(const std::map<int, engine::Ref<engine::MeshFilter>>& regions);

    // Queries
    // The centre of a region; the origin for an id without one.
    [[nodiscard]] engine::Vector3 GetRegionCenter(int regionId) const;
    // The centre of an owner's territory, from its regions in the data controller's lists; the
    // origin (logged) for an owner without a list, and for an owner without regions.
    [[nodiscard]] engine::Vector3 GetRegionsCenter(int ownerId) const;

    [[nodiscard]] static std::vector<engine::Vector3> ExtractWorldPolygon(const engine::MeshFilter& filter);
    [[nodiscard]] static std::vector<engine::Vector3> ExtractPolygonFromMeshData(const WorldMapData::MeshData& region);

    std::map<int, std::vector<engine::Vector3>> cachedPolygons; // each region's outline
    std::map<int, engine::Vector3> cachedCenters;              // each region's centroid
    CenterCalculator calculator;
};

} // namespace WorldMap
