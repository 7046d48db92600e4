/*
 * Turns a template into scene objects under this one and takes them down again when a new template
 * comes. Init copies the data, clears the earlier build, then makes the mesh, collider and border
 * line region by region while it sorts the regions into clusters; the cluster outlines follow once
 * the groups are complete. Both kinds of line go through CreateOutline, which records them for the
 * next teardown. Region ids are positions in the template's list, so the renderer and filter lists
 * must grow in step with it.
 */
#include "worldmap/template/WorldMapBeh.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/math/Color.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "worldmap/template/ClusterOutline.h"

namespace {

// (0, k, k + 1) for k = 1 ... n - 2: the fan from the first corner.
std::vector<int> Fan(int cornerCount) {
    // Four corners give 0 1 2 and 0 2 3; fewer than three give an empty list.
    std::vector<int> triangles;
    for (int k = 1; k + 1 < cornerCount; ++k) triangles.insert(triangles.end(), {0, k, k + 1});
    return triangles;
}

// The country colour a shade darker, for the borders between its regions.
engine::Color BorderColor(engine::Color country) {
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
    engine::Color::RGBToHSV(country, h, s, v);
    // Hue and saturation stay and the value alone is scaled, so 0.8 becomes 0.696. Alpha is then
    // set to 1, so the border does not take over a see-through country colour.
    engine::Color darker = engine::Color::HSVToRGB(h, s, v * WorldMapBeh::kBorderValueScale, true);
    darker.a = 1.0f;
    return darker;
}

} // namespace

// Passes on the outline tracer's own rounding, so callers here and the tracer round points alike.
engine::Vector2 WorldMapBeh::RoundVector(engine::Vector2 point) { return ClusterOutline::RoundVector(point); }

void WorldMapBeh::Init(const WorldMapData& templateData, bool applyMaterials) {
    clustersBorderLines.clear();
    regionBorderLines.clear();
    currentTemplateData = templateData;
    meshes = templateData.meshes;
    // Must run before meshRenderers is cleared, since it finds the old region objects through that
    // list. The line maps may be emptied earlier because it finds the lines through madeLines.
    DestroyBuild();
    meshRenderers.clear();
    meshFilters.clear();
    clusters.clear();
    // Clearing before resizing drops the earlier border materials. Resizing alone would keep them,
    // with colours taken from the country materials as they were then.
    regionMaterialsCache.clear();
    regionMaterialsCache.resize(countryMaterials.size());
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        const WorldMapData::MeshData& region = meshes[i];
        const int id = static_cast<int>(i);
        engine::MeshRenderer* renderer = CreateRegionMesh(region.vertices, region.triangles, id, region.colorId, applyMaterials);
        engine::MeshFilter* filter = renderer->GetComponent<engine::MeshFilter>();
        // Taps on the map pick regions through it.
        renderer->gameObject()->AddComponent<engine::MeshCollider>()->SetSharedMesh(filter->sharedMesh.Get());
        // One entry is added to both lists per pass, which keeps their index equal to the region
        // id.
        meshRenderers.emplace_back(renderer);
        meshFilters.emplace_back(filter);
        CreateRegionBorderOutline(*renderer, region.colorId, id);
        auto cluster = std::find_if(clusters.begin(), clusters.end(), [&region](const Cluster& c) { return c.id == region.colorId; });
        // The insert may move the vector's storage, so the iterator it returns is the one to use.
        // Colour ids 2, 0, 2 give cluster 2 with regions 0 and 2, then cluster 0 with region 1.
        if (cluster == clusters.end()) cluster = clusters.insert(clusters.end(), Cluster{region.colorId, {}});
        cluster->regions.push_back(id);
    }
    // Waits for the loop to end, because an outline depends on the whole membership of its
    // cluster.
    for (const Cluster& cluster : clusters) CreateClusterBorderOutline(cluster.regions, cluster.id, true);
}

void WorldMapBeh::DestroyBuild() {
    // The lines of the earlier build go too: they are this object's children, not the regions',
    // and would stay drawn around the old regions otherwise. Hidden at once, so the frame that
    // builds anew shows only the new map.
    for (const auto& renderer : meshRenderers) {
        if (engine::MeshRenderer* old = renderer.Get()) {
            old->gameObject()->SetActive(false);
            Destroy(old->gameObject());
        }
    }
    for (const auto& line : madeLines) {
        if (engine::LineRenderer* old = line.Get()) {
            old->gameObject()->SetActive(false);
            Destroy(old->gameObject());
        }
    }
    madeLines.clear();
}

std::optional<int> WorldMapBeh::MaterialSlot(int matIndex, int regionId) const {
    // With 6 materials, ids 0 to 5 are returned as they are, and 6 or -1 falls through to slot 0
    // with an error. The empty list is tested in between, since slot 0 does not exist then.
    if (matIndex >= 0 && matIndex < static_cast<int>(countryMaterials.size())) return matIndex;
    if (countryMaterials.empty()) {
        engine::Debug::LogError("WorldMapBeh: region " + std::to_string(regionId) + " has no country material to paint with (the list is empty)");
        return std::nullopt;
    }
    engine::Debug::LogError("WorldMapBeh: region " + std::to_string(regionId) + " has colour id " + std::to_string(matIndex) + ", outside the " +
                            std::to_string(countryMaterials.size()) + " country materials; it is painted with material 0");
    return 0;
}

engine::MeshRenderer* WorldMapBeh::CreateRegionMesh(const std::vector<engine::Vector2>& poly, const std::optional<std::vector<int>>& triangles,
                                                    int regionId, int matIndex, bool applyMaterials) {
    std::vector<engine::Vector3> points;
    points.reserve(poly.size());
    for (const engine::Vector2 point : poly) points.push_back(point.ToVector3());
    auto mesh = std::make_unique<engine::Mesh>("region_" + std::to_string(regionId));
    mesh->SetVertices(std::move(points));
    // A present but empty list is used as it is and gives a mesh without triangles; the fan is
    // built when the list is absent.
    mesh->SetTriangles(triangles ? *triangles : Fan(static_cast<int>(poly.size())));
    mesh->RecalculateNormals();

    engine::GameObject* object = engine::GameObject::Create("region_" + std::to_string(regionId), transform());
    // With no offset, turn or scale of its own, the region's space is the same as this object's.
    // CreateRegionBorderOutline depends on that when it hands mesh vertices to CreateOutline.
    object->transform()->SetLocalPosition(engine::Vector3::zero);
    object->transform()->SetLocalRotation(engine::Quaternion::identity);
    object->transform()->SetLocalScale(engine::Vector3::one);
    // The filter takes over the mesh, and the local pointer is empty from here on.
    object->AddComponent<engine::MeshFilter>()->AdoptMesh(std::move(mesh));
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
    if (applyMaterials) {
        // Without a slot the renderer is still returned, with no material set here.
        if (const std::optional<int> slot = MaterialSlot(matIndex, regionId)) renderer->SetSharedMaterial(countryMaterials[*slot].Get());
    }
    return renderer;
}

void WorldMapBeh::CreateRegionBorderOutline(const engine::MeshRenderer& renderer, int matIndex, int id) {
    const std::optional<int> slot = MaterialSlot(matIndex, id);
    engine::Material* border = nullptr;
    if (slot) {
        // Init gives the cache one slot per country material, so a slot from MaterialSlot fits as
        // long as that list has not grown since. Regions with the same slot share one border
        // material.
        std::unique_ptr<engine::Material>& cached = regionMaterialsCache[*slot];
        if (cached == nullptr) {
            if (const engine::Material* country = countryMaterials[*slot].Get()) {
                // A copy, so darkening the border leaves the country material's colour as it is.
                // If the country material is null the slot stays empty and the line keeps the
                // material its template gave it.
                cached = std::make_unique<engine::Material>(*country);
                cached->SetColor(BorderColor(country->color()));
            }
        }
        border = cached.get();
    }
    const engine::MeshFilter* filter = renderer.GetComponent<engine::MeshFilter>();
    const engine::Mesh* mesh = filter != nullptr ? filter->sharedMesh.Get() : nullptr;
    const std::vector<engine::Vector3> points = mesh != nullptr ? mesh->vertices() : std::vector<engine::Vector3>{};
    // The -1 keeps this line out of the cluster registry; it is filed under its region id below.
    engine::LineRenderer* line = CreateOutline(points, borderRegionPrefab.Get(), kRegionLineRaise, -1);
    if (line == nullptr) return;
    if (border != nullptr) line->SetSharedMaterial(border);
    regionBorderLines[id] = line;
}

std::vector<engine::Vector3> WorldMapBeh::CreateClusterBorderOutline(const std::vector<int>& regions, int regionColorID, bool createLine) {
    std::vector<const WorldMapData::MeshData*> records;
    for (const int region : regions) {
        // Region lists can also come from callers outside Init, so ids are tested before they
        // index `meshes`. The remaining regions are still traced.
        if (region < 0 || region >= static_cast<int>(meshes.size())) {
            engine::Debug::LogError("WorldMapBeh: cluster " + std::to_string(regionColorID) + " names region " + std::to_string(region) +
                                    ", which the map does not have; it is left out of the outline");
            continue;
        }
        records.push_back(&meshes[region]);
    }
    const ClusterOutline::Ring ring = ClusterOutline::Trace(records);
    // An outline that stops early is logged, yet its points are still drawn and returned.
    if (ring.stuck)
        engine::Debug::LogError("WorldMapBeh: the outline of cluster " + std::to_string(regionColorID) + " does not close; it stops after " +
                                std::to_string(ring.points.size()) + " of " + std::to_string(ring.outerEdges) + " outer edges");
    if (createLine) CreateOutline(ring.points, borderClusterPrefab.Get(), kClusterLineRaise, regionColorID);
    // These points are in this object's space and without the raise, which CreateOutline adds to
    // its own copy.
    return ring.points;
}

engine::LineRenderer* WorldMapBeh::CreateOutline(const std::vector<engine::Vector3>& points, const engine::Template* lineTemplate, float yOffset,
                                                 int regionColorId) {
    if (lineTemplate == nullptr) {
        engine::Debug::LogError("WorldMapBeh: '" + gameObject()->name() + "' has no line template to draw a border with");
        return nullptr;
    }
    engine::GameObject* clone = engine::Instantiate(*lineTemplate, transform());
    if (clone == nullptr) return nullptr;
    clone->transform()->SetLocalPosition(engine::Vector3::zero);
    auto* line = clone->GetComponentInChildren<engine::LineRenderer>(true);
    if (line == nullptr) {
        engine::Debug::LogError("WorldMapBeh: the line template '" + lineTemplate->path() + "' has no LineRenderer");
        // Removes the clone, so a template without a line leaves no stray object under the map.
        Destroy(clone);
        return nullptr;
    }
    std::vector<engine::Vector3> world;
    world.reserve(points.size());
    // The raise is added after the change to world space, so it points along world up however this
    // object is turned. With local y turned into world z, (2, 3, 0) becomes (2, 0, 3) and is drawn
    // at (2, 0.015, 3) for a region line.
    for (const engine::Vector3 point : points) world.push_back(transform()->TransformPoint(point) + engine::Vector3::up * yOffset);
    line->SetPositions(std::move(world));
    madeLines.emplace_back(line);
    // The first line of a cluster id keeps its entry. A later line for the same id is drawn and
    // taken down with the build, but does not replace it.
    if (regionColorId != -1 && !clustersBorderLines.contains(regionColorId)) clustersBorderLines[regionColorId] = line;
    return line;
}
