#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "MapTemplateWriter.h"
#include "PolygonOutlineSorter.h"
#include "VoronoiMeshGenerator.h"
#include "worldmap/template/MapTemplateChecker.h"
#include "worldmap/template/WorldMapData.h"
#include "WorldMapVoronoiGenerator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// A square border of side 2 centred on `centre`, clockwise.
std::vector<Vector2> SquareBorder(Vector2 centre, float half) {
    return {{centre.x - half, centre.y + half}, {centre.x + half, centre.y + half}, {centre.x + half, centre.y - half}, {centre.x - half, centre.y - half}};
}

WorldMapVoronoiGenerator Generated(std::vector<Vector2> border, std::vector<Vector2> roots, int player = 0) {
    WorldMapVoronoiGenerator run;
    run.layout.border = std::move(border);
    run.layout.roots = std::move(roots);
    run.layout.player = player;
    run.Generate();
    return run;
}

class QuietLog {
public:
    QuietLog() {
        engine::Debug::SetStderrEnabled(false);
        id = engine::Debug::Subscribe([this](const std::string& m, const std::string&, engine::LogType) { lines.push_back(m); });
    }
    ~QuietLog() {
        engine::Debug::Unsubscribe(id);
        engine::Debug::SetStderrEnabled(true);
    }
    [[nodiscard]] bool Has(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(), [&text](const std::string& line) { return line == text; });
    }
    std::vector<std::string> lines;

private:
    std::uint64_t id = 0;
};

} // namespace

// The 512 sites lie on a staggered grid of 24 rows, as the templates were made from.
TEST(MapGenerator, SitesLieOnTheStaggeredGrid) {
    EXPECT_EQ(WorldMapVoronoiGenerator::Site(0), Vector2(-5.0f, -5.0f));
    const Vector2 site21 = WorldMapVoronoiGenerator::Site(21);
    EXPECT_FLOAT_EQ(site21.x, 4.76923847f);
    EXPECT_FLOAT_EQ(site21.y, -5.0f);
    const Vector2 site22 = WorldMapVoronoiGenerator::Site(22);
    EXPECT_FLOAT_EQ(site22.x, -4.76555967f) << "the second row is shifted against the first";
    EXPECT_FLOAT_EQ(site22.y, -4.53479815f);
    const Vector2 site511 = WorldMapVoronoiGenerator::Site(511);
    EXPECT_FLOAT_EQ(site511.x, 2.71813583f);
    EXPECT_FLOAT_EQ(site511.y, 5.69964218f) << "the last rows lie above the box";
    std::set<float> rows;
    for (int i = 0; i < WorldMapVoronoiGenerator::kSiteCount; ++i) rows.insert(WorldMapVoronoiGenerator::Site(i).y);
    EXPECT_EQ(rows.size(), 24u);
}

// Clipping keeps the site's side of the bisector and adds the crossing points.
TEST(MapGenerator, ClippingKeepsTheSitesSide) {
    const std::vector<Vector2> square = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    const std::vector<Vector2> kept = VoronoiMeshGenerator::ClipPolygon(square, {1, 0}, {1, 0});
    const std::vector<Vector2> want = {{0, 0}, {1, 0}, {1, 2}, {0, 2}};
    ASSERT_EQ(kept.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(kept[i], want[i]) << i;
    EXPECT_TRUE(VoronoiMeshGenerator::ClipPolygon(square, {-1, 0}, {1, 0}).empty());
}

// Cells meet on shared edges both ways round, and every region of a run lies in a cluster.
TEST(MapGenerator, NeighboursAreSymmetricAndClustersGrowFromTheRoots) {
    const WorldMapVoronoiGenerator run = Generated(SquareBorder({0, 0}, 1.5f), {{-1, -1}, {1, 1}, {1, -1}});
    const VoronoiMeshGenerator& cells = run.generator;
    ASSERT_EQ(cells.neighbors.size(), 512u);
    for (std::size_t i = 0; i < cells.neighbors.size(); ++i) {
        for (const int other : cells.neighbors[i]) {
            const auto& back = cells.neighbors[static_cast<std::size_t>(other)];
            EXPECT_NE(std::find(back.begin(), back.end(), static_cast<int>(i)), back.end()) << i << " and " << other;
        }
    }
    ASSERT_FALSE(cells.GetMeshes().empty());
    EXPECT_EQ(cells.GetMeshes().size(), cells.GetMeshesColorId().size());
    for (const int cluster : cells.GetMeshesColorId()) EXPECT_GE(cluster, 0);
    ASSERT_EQ(cells.clusters.size(), 3u);
    // Cluster k of 3: hue k / 3 at saturation 0.9, value 0.7 or 0.85 (odd k), in 8 bits.
    const engine::Color32 first = cells.colors[static_cast<std::size_t>(cells.rootCells[0])];
    const engine::Color32 second = cells.colors[static_cast<std::size_t>(cells.rootCells[1])];
    EXPECT_EQ((std::vector<int>{first.r, first.g, first.b, first.a}), (std::vector<int>{178, 18, 18, 255}));
    EXPECT_EQ((std::vector<int>{second.r, second.g, second.b, second.a}), (std::vector<int>{22, 217, 22, 255}));
}

// A cell clipped down to two corners or none gets no mesh: the meshes are fewer than the sites,
// while every site keeps its neighbour list.
TEST(MapGenerator, CellsClippedAwayGetNoMesh) {
    const Vector2 site = WorldMapVoronoiGenerator::Site(200);
    const WorldMapVoronoiGenerator run = Generated({{site.x - 0.05f, site.y - 0.05f}, {site.x, site.y + 0.05f}, {site.x + 0.05f, site.y - 0.05f}}, {site});
    EXPECT_EQ(run.generator.neighbors.size(), 512u);
    ASSERT_EQ(run.generator.GetMeshes().size(), 1u);
    EXPECT_EQ(run.generator.GetMeshes()[0].site, 200);
    EXPECT_EQ(run.generator.GetMeshesColorId(), std::vector<int>{0});
    const VoronoiMeshGenerator::CellMesh& mesh = run.generator.GetMeshes()[0];
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2})) << "the fan (0, k - 1, k)";
}

// Two roots nearest one site make two clusters holding that cell; the first is the one reported.
TEST(MapGenerator, TwoRootsOnOneSiteReportTheFirstCluster) {
    const WorldMapVoronoiGenerator run = Generated(SquareBorder({0, 0}, 1.0f), {{0.1f, 0.1f}, {0.12f, 0.1f}});
    const VoronoiMeshGenerator& cells = run.generator;
    ASSERT_EQ(cells.rootCells[0], cells.rootCells[1]);
    EXPECT_EQ(cells.GetCellCluster(cells.rootCells[0]), &cells.clusters[0]);
    EXPECT_EQ(cells.clusters[1], std::set<int>{cells.rootCells[0]}) << "the first claims every cell around it first";
    for (const int cluster : cells.GetMeshesColorId()) EXPECT_EQ(cluster, 0);
}

// A cell with a mesh that no cluster reaches in 11 rounds gets colour id -1, and the template
// writer refuses the run, naming the sites.
TEST(MapGenerator, UnreachedCellsRefuseTheRun) {
    const WorldMapVoronoiGenerator run = Generated(SquareBorder({0, 0}, 4.5f), {{-4.4f, -4.4f}});
    const auto& ids = run.generator.GetMeshesColorId();
    ASSERT_NE(std::find(ids.begin(), ids.end(), -1), ids.end());
    EXPECT_EQ(run.generator.colors[511].a, 0) << "an unreached cell keeps no colour";
    const MapTemplateWriter::Result written = MapTemplateWriter::Write(run.generator, 0);
    EXPECT_FALSE(written.data.has_value());
    EXPECT_NE(written.error.find("no cluster reaches the cells of sites "), std::string::npos) << written.error;
}

// The writer makes one region per cell with a mesh, each starting at a corner its fan fits from
// (the cell at the L's inward corner is concave), the player the cluster of its root, and region
// 15 a bot's region next to the player that its bot can lose without splitting.
TEST(MapGenerator, TheWriterMakesATemplateTheCheckerTakes) {
    const std::vector<Vector2> border = {{-1.6f, 1.6f}, {0.1f, 1.6f}, {0.1f, 0.1f}, {1.6f, 0.1f}, {1.6f, -1.6f}, {-1.6f, -1.6f}};
    const WorldMapVoronoiGenerator run = Generated(border, {{-1.2f, 1.2f}, {-1.2f, -1.2f}, {1.2f, -1.2f}, {-0.2f, -0.2f}}, 1);
    const MapTemplateWriter::Result written = MapTemplateWriter::Write(run.generator, 1);
    ASSERT_TRUE(written.data.has_value()) << written.error;
    const WorldMapData& data = *written.data;
    EXPECT_EQ(data.meshes.size(), run.generator.GetMeshes().size());
    EXPECT_EQ(data.playerId, 1);
    const MapTemplateChecker::Report report = MapTemplateChecker::Check(data, 4);
    EXPECT_TRUE(report.ok()) << report.errors.front();
    const WorldMapData::MeshData& tutor = data.meshes[15];
    EXPECT_NE(tutor.colorId, data.playerId);
    EXPECT_TRUE(std::any_of(tutor.neighbors.begin(), tutor.neighbors.end(), [&data](int n) { return data.meshes[n].colorId == data.playerId; }));
    EXPECT_TRUE(MapTemplateChecker::CanBeLostUnsplit(data, 15));
}

// Sorting a mesh into outline order: a fan is already in it; a strip's zigzag becomes its rim,
// and the triangles still name the same corners.
TEST(MapGenerator, SortByOutlineWalksTheRim) {
    std::vector<Vector3> fan = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {1, 2, 0}, {0, 2, 0}};
    std::vector<int> fanTriangles = {0, 1, 2, 0, 2, 3, 0, 3, 4};
    const std::vector<Vector3> fanBefore = fan;
    PolygonOutlineSorter::SortByOutline(&fan, &fanTriangles);
    EXPECT_EQ(fan, fanBefore);
    EXPECT_EQ(fanTriangles, (std::vector<int>{0, 1, 2, 0, 2, 3, 0, 3, 4}));

    // Bottom corners 0, 2, 4 and top corners 1, 3, 5 of a strip.
    std::vector<Vector3> strip = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 0}, {2, 1, 0}};
    std::vector<int> stripTriangles = {0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5};
    const std::vector<Vector3> stripBefore = strip;
    const std::vector<int> before = stripTriangles;
    PolygonOutlineSorter::SortByOutline(&strip, &stripTriangles);
    EXPECT_EQ(PolygonOutlineSorter::ExtractOutline(before), (std::vector<int>{0, 1, 3, 5, 4, 2}));
    EXPECT_EQ(strip, (std::vector<Vector3>{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}, {1, 0, 0}}));
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(strip[static_cast<std::size_t>(stripTriangles[i])], stripBefore[static_cast<std::size_t>(before[i])]);
    PolygonOutlineSorter::SortByOutline(nullptr, &stripTriangles);
}

TEST(MapGenerator, RandomPointsFallInsideThePolygon) {
    const QuietLog log;
    engine::Random::InitState(7);
    const std::vector<Vector2> triangle = {{0, 0}, {4, 0}, {0, 4}};
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(WorldMapVoronoiGenerator::IsPointInPolygon(WorldMapVoronoiGenerator::GetRandomPointInPoly(triangle), triangle));
    EXPECT_EQ(WorldMapVoronoiGenerator::GetRandomPointInPoly({{0, 0}, {1, 1}}), Vector2::zero);
    EXPECT_TRUE(log.Has("Полигон должен иметь минимум 3 точки"));
    EXPECT_EQ(WorldMapVoronoiGenerator::GetRandomPointInPoly({{0, 0}, {1, 1}, {2, 2}}), Vector2::zero);
    EXPECT_TRUE(log.Has("Не удалось найти точку внутри полигона"));
}
