#pragma once
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/data/Template.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "worldmap/template/WorldMapData.h"

// The visible map of a world, built from its template under this object: one object per region
// ("region_" + id: mesh, mesh collider for taps), a thin darker line around every region and a
// line around every cluster. Template points (x, y) sit at (x, y, 0) in this object's space; the
// map object turns its local y into world z with no offset or scale, so the points agree with the
// region geometry that reads the template as (x, 0, y). The map scene builds once at start and
// colours the regions by owner afterwards.
class WorldMapBeh : public engine::Behaviour {
public:
    // Scene data
    // One material per owner id (index = owner id = colorId); their colours are the owners'
    // colours everywhere on the map.
    std::vector<engine::AssetRef<engine::Material>> countryMaterials;
    engine::AssetRef<engine::Template> borderRegionPrefab;  // a world-space line, cloned for every region
    engine::AssetRef<engine::Template> borderClusterPrefab; // a world-space closed line, cloned for every cluster

    ENGINE_COMPONENT(WorldMapBeh, countryMaterials, borderRegionPrefab, borderClusterPrefab)

    // The regions of one cluster id, in template order.
    struct Cluster {
        int id = 0;
        std::vector<int> regions;
    };

    // Building
    // Builds the whole map from `templateData`, replacing an earlier build. With applyMaterials
    // the regions are painted with their cluster's country material at once.
    void Init(const WorldMapData& templateData, bool applyMaterials);
    // The region's object with its mesh; `triangles` absent builds the fan from vertex 0.
    engine::MeshRenderer* CreateRegionMesh(const std::vector<engine::Vector2>& poly, const std::optional<std::vector<int>>& triangles,
                                           int regionId, int matIndex, bool applyMaterials);
    // The thin border of one region, in the darker copy of its cluster's material.
    void CreateRegionBorderOutline(const engine::MeshRenderer& renderer, int matIndex, int id);
    // The outer outline of the union of `regions`, in this object's space; with createLine it is
    // also drawn and registered under regionColorID (the border move asks without a line).
    std::vector<engine::Vector3> CreateClusterBorderOutline(const std::vector<int>& regions, int regionColorID, bool createLine);
    // A clone of `lineTemplate` under this object through `points` (this object's space), raised
    // yOffset along world up; registered as the cluster line of regionColorId when that is not -1
    // and the id has none yet.
    engine::LineRenderer* CreateOutline(const std::vector<engine::Vector3>& points, const engine::Template* lineTemplate, float yOffset,
                                        int regionColorId);
    [[nodiscard]] static engine::Vector2 RoundVector(engine::Vector2 point);

    // Queries
    [[nodiscard]] const std::vector<engine::AssetRef<engine::Material>>& CountryMaterials() const { return countryMaterials; }
    // The template of the last Init; null before.
    [[nodiscard]] const WorldMapData* GetCurrentTemplateData() const { return currentTemplateData ? &*currentTemplateData : nullptr; }
    // Saved region records are not applied to the map: the owners' colours come from the data
    // controller's copy of the template.
    void ApplySaveFromDisk(const std::vector<WorldMapData::MeshData>&) {}

    // The build (read by the map scene and the border move)
    std::optional<WorldMapData> currentTemplateData;
    std::vector<WorldMapData::MeshData> meshes;                  // Init's own copy of the regions
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers; // index = region id
    std::vector<engine::Ref<engine::MeshFilter>> meshFilters;     // index = region id
    std::vector<Cluster> clusters;                                // in order of first appearance
    std::map<int, engine::Ref<engine::LineRenderer>> clustersBorderLines; // the first line made for each cluster id
    std::map<int, engine::Ref<engine::LineRenderer>> regionBorderLines;   // by region id
    // The darker border material of each cluster id, made at its first region; one slot per
    // country material.
    std::vector<std::unique_ptr<engine::Material>> regionMaterialsCache;

    static constexpr float kRegionLineRaise = 0.015f;  // world units above the regions
    static constexpr float kClusterLineRaise = 0.02f;  // above the region lines
    static constexpr float kBorderValueScale = 0.87f;  // a border's brightness against its region's

private:
    // The slot of countryMaterials that a colour id paints with: the id, or 0 (logged) when the
    // list has no such entry; nothing without materials.
    [[nodiscard]] std::optional<int> MaterialSlot(int matIndex, int regionId) const;
    void DestroyBuild();

    // Every line this build made (registered or not), so the next Init takes them all down.
    std::vector<engine::Ref<engine::LineRenderer>> madeLines;
};
