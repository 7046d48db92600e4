#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/base/JsonTypes.h"
#include "engine/math/Vector2.h"

// The template of one world of the conquest map: flat regions in the template plane, grouped in
// the clusters that the owners (the player and the bots) start with. A region's id is its index in
// `meshes`, everywhere in the map code and in the map save. The asset never changes; whoever
// colours regions by their present owner works on a copy.
//
// File form (content/resources/worldMapN.json, written by tools/mapgen):
//   {"type": "WorldMapData", "playerId": P,
//    "meshes": [{"vertices": [[x, y], ...], "triangles": [...], "colorId": C, "neighbors": [...]}, ...]}
// with the keys in this order; "triangles" may be absent.
class WorldMapData {
public:
    // One region.
    struct MeshData {
        std::vector<engine::Vector2> vertices;     // the outline in order, either winding; vertex 0 anchors the fan
        std::optional<std::vector<int>> triangles; // index triples; absent (not merely empty): a fan is built
        int colorId = 0;                           // the asset's cluster id; at run time the present owner's id
        std::vector<int> neighbors;                // ids of the regions that share an edge with this one
    };

    int playerId = 0; // the cluster (colorId) that is the player's starting territory
    std::vector<MeshData> meshes;

    static constexpr const char* kAssetType = "WorldMapData";

    // Loading
    // "worldMap" followed by the world number.
    [[nodiscard]] static std::string ResourcePath(int worldId);
    // The template of a world, or null (and an error logged) when it has none.
    [[nodiscard]] static const WorldMapData* Load(int worldId);
    // Makes "WorldMapData" files loadable by resource path.
    static void RegisterAssetType();

    // File form
    struct ReadResult;
    // Reads the file form strictly: unknown keys, missing fields and wrong types are refused.
    [[nodiscard]] static ReadResult FromJson(const engine::Json& file);
    [[nodiscard]] engine::Json ToJson() const;
    // A point as the files write it: [x, y].
    [[nodiscard]] static engine::Json PointJson(engine::Vector2 point);
    // The file as the generator writes it: one region a line, so a change shows as a small diff.
    [[nodiscard]] std::string ToFileText() const;
};

struct WorldMapData::ReadResult {
    std::optional<WorldMapData> data; // empty when the file is refused
    std::string field;                // where the fault is ("meshes[3].vertices[1]")
    std::string message;
};
