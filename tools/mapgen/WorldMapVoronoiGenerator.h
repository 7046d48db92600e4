#pragma once
#include <optional>
#include <string>
#include <vector>

#include "VoronoiMeshGenerator.h"
#include "engine/base/JsonTypes.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"

// Drives a map template run: 512 sites on a staggered grid over the box -5..5, the border polygon
// and the cluster roots of a hand-authored layout, and the cell geometry of VoronoiMeshGenerator.
// A layout file (content/maps/worldN.layout.json) is
//   {"border": [[x, y], ...] (corners in order), "roots": [[x, y], ...] (in order), "player": i}
// where "player" is the index of the root whose cluster is the player's.
class WorldMapVoronoiGenerator {
public:
    struct Layout {
        std::vector<engine::Vector2> border;
        std::vector<engine::Vector2> roots;
        int player = 0;
    };

    // The run over the layout's border and roots.
    void Generate();
    // Moves every root to a random point inside the border (the global random generator).
    void RandomizeRootPoints();

    // Layout files
    // The layout of a file's text; nothing, with why, when it is not one.
    [[nodiscard]] static std::optional<Layout> ReadLayout(const std::string& text, std::string& whyNot);
    [[nodiscard]] static std::string LayoutText(const Layout& layout);
    // The points of a layout list ([[x, y], ...]) in order; nothing when it is not one.
    [[nodiscard]] static std::optional<std::vector<engine::Vector2>> ExtractPoints(const engine::Json& container);

    // Geometry
    // A point drawn inside the polygon: x, then y, within its box, up to 10,000 tries; (0, 0),
    // logged, for fewer than three corners or when every try misses.
    [[nodiscard]] static engine::Vector2 GetRandomPointInPoly(const std::vector<engine::Vector2>& polygon);
    [[nodiscard]] static bool IsPointInPolygon(engine::Vector2 point, const std::vector<engine::Vector2>& polygon);
    // Site i of the staggered grid: rows of 21 or 22 sites, 24 rows, each shifted against the last.
    [[nodiscard]] static engine::Vector2 Site(int index);

    VoronoiMeshGenerator generator;
    engine::Bounds bounds;
    std::vector<engine::Vector2> points; // the sites
    Layout layout;

    static constexpr int kSiteCount = 512;
    static constexpr int kRandomPointTries = 10000;
};
