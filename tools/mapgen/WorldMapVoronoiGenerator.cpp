/*
 * Supplies the input of a map run: it reads and checks a layout's border, roots and player, lays
 * out the fixed grid of sites and hands all of it to the cell generator. The layout must be set
 * before a run, as Generate and RandomizeRootPoints work on the stored one. New root points are
 * found by drawing in the border's box until one falls inside the border.
 */
#include "WorldMapVoronoiGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "worldmap/template/WorldMapData.h"

namespace {

using engine::Json;
using engine::Vector2;

std::string PointsText(const std::vector<Vector2>& points) {
    Json list = Json::array();
    for (const Vector2 point : points) list.push_back(WorldMapData::PointJson(point));
    return engine::DumpJsonText(list);
}

} // namespace

// With 512 sites a is about 21.5, the length of a row in sites. As it is not whole, each row
// starts about half a step off the last: site 22 opens row 1 with a remainder of 0.5, site 43
// opens row 2 with almost 0.
Vector2 WorldMapVoronoiGenerator::Site(int index) {
    const float a = 0.95f * std::sqrt(static_cast<float>(kSiteCount));
    const float i = static_cast<float>(index);
    return {std::fmod(i, a) / a * 10.0f - 5.0f, std::floor(i / a) / a * 10.0f - 5.0f};
}

void WorldMapVoronoiGenerator::Generate() {
    bounds = engine::Bounds(engine::Vector3::zero, engine::Vector3(10.0f, 10.0f, 0.0f));
    points.clear();
    for (int i = 0; i < kSiteCount; ++i) points.push_back(Site(i));
    generator.Generate(points, bounds, layout.roots, layout.border);
}

void WorldMapVoronoiGenerator::RandomizeRootPoints() {
    // Each root is replaced in its own place, so the player index stays valid.
    for (Vector2& root : layout.roots) root = GetRandomPointInPoly(layout.border);
}

std::optional<std::vector<Vector2>> WorldMapVoronoiGenerator::ExtractPoints(const Json& container) {
    if (!container.is_array()) return std::nullopt;
    std::vector<Vector2> list;
    for (const Json& point : container) {
        // One malformed entry rejects the whole list. An empty array passes as an empty list, so
        // ReadLayout checks the counts itself.
        if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number()) return std::nullopt;
        list.emplace_back(point[0].get<float>(), point[1].get<float>());
    }
    return list;
}

std::optional<WorldMapVoronoiGenerator::Layout> WorldMapVoronoiGenerator::ReadLayout(const std::string& text, std::string& whyNot) {
    const engine::JsonParseResult parsed = engine::ParseJsonText(text);
    if (!parsed.ok) {
        whyNot = parsed.error;
        return std::nullopt;
    }
    const Json& file = parsed.json;
    if (!file.is_object() || !file.contains("border") || !file.contains("roots") || !file.contains("player")) {
        whyNot = "a layout has \"border\", \"roots\" and \"player\"";
        return std::nullopt;
    }
    Layout read;
    const auto border = ExtractPoints(file["border"]);
    const auto roots = ExtractPoints(file["roots"]);
    if (!border || border->size() < 3) {
        whyNot = "\"border\" must list at least three [x, y] corners";
        return std::nullopt;
    }
    if (!roots || roots->empty()) {
        whyNot = "\"roots\" must list [x, y] points";
        return std::nullopt;
    }
    read.border = *border;
    read.roots = *roots;
    // The range is checked in 64 bits before the value is narrowed to int; otherwise a number such
    // as 4294967296 could wrap to 0 and pass as the first root.
    if (!file["player"].is_number_integer() || file["player"].get<std::int64_t>() < 0 ||
        file["player"].get<std::int64_t>() >= static_cast<std::int64_t>(read.roots.size())) {
        whyNot = "\"player\" must be the index of one of the roots";
        return std::nullopt;
    }
    read.player = file["player"].get<int>();
    return read;
}

std::string WorldMapVoronoiGenerator::LayoutText(const Layout& layout) {
    return "{\n  \"border\": " + PointsText(layout.border) + ",\n  \"roots\": " + PointsText(layout.roots) + ",\n  \"player\": " +
           std::to_string(layout.player) + "\n}\n";
}

Vector2 WorldMapVoronoiGenerator::GetRandomPointInPoly(const std::vector<Vector2>& polygon) {
    if (polygon.size() < 3) {
        engine::Debug::LogError("Полигон должен иметь минимум 3 точки");
        return Vector2::zero;
    }
    Vector2 low = polygon.front();
    Vector2 high = polygon.front();
    for (const Vector2 corner : polygon) {
        low = Vector2::Min(low, corner);
        high = Vector2::Max(high, corner);
    }
    for (int attempt = 0; attempt < kRandomPointTries; ++attempt) {
        // x and y are drawn in separate statements because C++ leaves the order of evaluating
        // arguments open, and a seed must give the same points everywhere.
        const float x = engine::Random::Range(low.x, high.x);
        const float y = engine::Random::Range(low.y, high.y);
        const Vector2 point(x, y);
        if (IsPointInPolygon(point, polygon)) return point;
    }
    engine::Debug::LogWarning("Не удалось найти точку внутри полигона");
    return Vector2::zero;
}

bool WorldMapVoronoiGenerator::IsPointInPolygon(Vector2 point, const std::vector<Vector2>& polygon) {
    bool inside = false;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector2 a = polygon[i];
        const Vector2 b = polygon[j];
        // Counts the edges crossed by a ray towards +x; an odd count means inside. An edge counts
        // only if its ends lie on different sides of the ray, which also keeps b.y - a.y from
        // being 0. In the square from (0, 0) to (4, 4), the point (1, 2) crosses only the side x =
        // 4.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}
