/*
 * Reads and writes the JSON form of a world template. Reading goes from FromJson through ReadMesh
 * to the number and point readers; the first fault stops it and travels back up with the path of
 * its field, so no half-read template is handed out. The registered loader wraps that result as an
 * asset or passes the fault on. Both writers build their regions with MeshJson, so the two forms
 * hold the same values. Only the form is judged here, not whether ids, corners or triangles make
 * sense.
 */
#include "worldmap/template/WorldMapData.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/base/Json.h"
#include "engine/data/AssetTypeRegistry.h"
#include "engine/data/RecordAsset.h"

namespace {

using engine::Json;

// What the reader found wrong, and where.
struct Fault {
    std::string field;
    std::string message;
};

// Takes integers alone: 3.0 is refused, as is a number in quotes. On failure `value` is left as it
// was.
bool ReadInt(const Json& in, int& value) {
    if (!in.is_number_integer()) return false;
    const auto raw = in.get<std::int64_t>();
    // Tested before narrowing, so 2147483648 is refused instead of wrapping to a negative id.
    if (raw < INT32_MIN || raw > INT32_MAX) return false;
    value = static_cast<int>(raw);
    return true;
}

std::optional<Fault> ReadInts(const Json& in, std::vector<int>& values, const std::string& field) {
    if (!in.is_array()) return Fault{field, "expected an array of whole numbers"};
    values.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        int value = 0;
        // The index joins the path, so a bad second entry reads like "meshes[3].neighbors[1]".
        if (!ReadInt(in[i], value)) return Fault{field + "[" + std::to_string(i) + "]", "expected a whole number"};
        values.push_back(value);
    }
    return std::nullopt;
}

std::optional<Fault> ReadVertices(const Json& in, std::vector<engine::Vector2>& points, const std::string& field) {
    // An empty list passes, as the number of corners is not this reader's concern. Points are
    // appended without clearing, so the caller must pass an empty vector, as FromJson does with
    // its new regions.
    if (!in.is_array()) return Fault{field, "expected an array of [x, y] points"};
    for (std::size_t i = 0; i < in.size(); ++i) {
        const Json& point = in[i];
        if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number())
            return Fault{field + "[" + std::to_string(i) + "]", "expected [x, y]"};
        points.emplace_back(point[0].get<float>(), point[1].get<float>());
    }
    return std::nullopt;
}

std::optional<Fault> ReadMesh(const Json& in, WorldMapData::MeshData& mesh, const std::string& field) {
    if (!in.is_object()) return Fault{field, "expected a region object"};
    // Unknown keys are refused because "triangles" is optional: a misspelt "triangels" would
    // otherwise pass as absent and the region would quietly get a fan.
    for (const auto& [key, value] : in.items()) {
        if (key != "vertices" && key != "triangles" && key != "colorId" && key != "neighbors")
            return Fault{field, "unknown key '" + key + "'"};
    }
    // Must come before the reads below, which look the keys up in a const object and need them to
    // exist.
    for (const char* required : {"vertices", "colorId", "neighbors"}) {
        if (!in.contains(required)) return Fault{field, std::string("no \"") + required + "\""};
    }
    if (auto fault = ReadVertices(in["vertices"], mesh.vertices, field + ".vertices")) return fault;
    if (in.contains("triangles")) {
        // Made before reading, so that "triangles": [] stays a present, empty list and is not
        // taken for an absent one.
        mesh.triangles.emplace();
        if (auto fault = ReadInts(in["triangles"], *mesh.triangles, field + ".triangles")) return fault;
    }
    if (!ReadInt(in["colorId"], mesh.colorId)) return Fault{field + ".colorId", "expected a whole number"};
    return ReadInts(in["neighbors"], mesh.neighbors, field + ".neighbors");
}

Json MeshJson(const WorldMapData::MeshData& mesh) {
    Json vertices = Json::array();
    for (const engine::Vector2 point : mesh.vertices) vertices.push_back(WorldMapData::PointJson(point));
    Json entry = Json::object();
    entry["vertices"] = std::move(vertices);
    // Left out when absent, so a region that relies on the fan still does after being written and
    // read back.
    if (mesh.triangles) entry["triangles"] = *mesh.triangles;
    entry["colorId"] = mesh.colorId;
    entry["neighbors"] = mesh.neighbors;
    return entry;
}

} // namespace

Json WorldMapData::PointJson(engine::Vector2 point) {
    // Each float as its shortest decimal text, so the file reads 0.47 where the float is 0.47f and
    // reading it back gives the same float.
    const auto shortest = [](float value) {
        char text[32];
        // to_chars writes no terminator, so a byte is held back for the one that strtod needs. For
        // 0.47f the text is "0.47", while widening the float directly would give about
        // 0.469999999.
        const auto end = std::to_chars(text, text + sizeof(text) - 1, value).ptr;
        *end = '\0';
        const double decimal = std::strtod(text, nullptr);
        // Through a double the text could round to a neighbouring float; then the exact value.
        return static_cast<float>(decimal) == value ? decimal : static_cast<double>(value);
    };
    return Json::array({shortest(point.x), shortest(point.y)});
}

std::string WorldMapData::ResourcePath(int worldId) { return "worldMap" + std::to_string(worldId); }

const WorldMapData* WorldMapData::Load(int worldId) { return engine::RecordAsset<WorldMapData>::Load(ResourcePath(worldId)); }

void WorldMapData::RegisterAssetType() {
    engine::AssetTypeRegistry::RegisterLoader(kAssetType, [](const Json& file, engine::AssetLoadContext& context) -> std::unique_ptr<engine::Asset> {
        ReadResult read = FromJson(file);
        // A refused file yields no asset; the field path and message go to the load context.
        if (!read.data) {
            context.Fail(read.field, read.message);
            return nullptr;
        }
        return std::make_unique<engine::RecordAsset<WorldMapData>>(kAssetType, std::move(*read.data));
    });
}

// Stops at the first fault, so a file with several shows them one at a time. "type" is an accepted
// key, but its value is not read here.
WorldMapData::ReadResult WorldMapData::FromJson(const Json& file) {
    const auto refuse = [](Fault fault) { return ReadResult{std::nullopt, std::move(fault.field), std::move(fault.message)}; };
    if (!file.is_object()) return refuse({"", "expected an object"});
    for (const auto& [key, value] : file.items()) {
        if (key != "type" && key != "playerId" && key != "meshes") return refuse({"", "unknown key '" + key + "'"});
    }
    WorldMapData data;
    // The order of the two tests matters: the key is looked up only once it is known to exist.
    if (!file.contains("playerId") || !ReadInt(file["playerId"], data.playerId)) return refuse({"playerId", "expected a whole number"});
    if (!file.contains("meshes") || !file["meshes"].is_array()) return refuse({"meshes", "expected an array of regions"});
    const Json& meshes = file["meshes"];
    // Sized once up front, so region i of the file lands at index i, which is its id.
    data.meshes.resize(meshes.size());
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        if (auto fault = ReadMesh(meshes[i], data.meshes[i], "meshes[" + std::to_string(i) + "]")) return refuse(std::move(*fault));
    }
    return {std::move(data), {}, {}};
}

Json WorldMapData::ToJson() const {
    Json file = Json::object();
    file["type"] = kAssetType;
    file["playerId"] = playerId;
    Json list = Json::array();
    for (const MeshData& mesh : meshes) list.push_back(MeshJson(mesh));
    file["meshes"] = std::move(list);
    return file;
}

std::string WorldMapData::ToFileText() const {
    std::string text = "{\n  \"type\": " + Json(kAssetType).dump() + ",\n  \"playerId\": " + std::to_string(playerId) + ",\n  \"meshes\": [";
    // The separator goes before an entry and the first one gets none, so no comma trails the last
    // region.
    for (std::size_t i = 0; i < meshes.size(); ++i) text += (i == 0 ? "\n    " : ",\n    ") + engine::DumpJsonText(MeshJson(meshes[i]));
    // With no regions the bracket closes on the same line, giving "meshes": [].
    text += meshes.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return text;
}
