#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"

// Reorders a mesh's vertices into the order of its outline: the edges that only one triangle has,
// traced as a loop. Works for meshes whose every vertex lies on the outline (a fan, a strip).
class PolygonOutlineSorter {
public:
    // An undirected edge between two vertex indices, stored with A <= B.
    struct Edge {
        int A = 0;
        int B = 0;
        Edge(int a, int b) : A(a < b ? a : b), B(a < b ? b : a) {}
        friend bool operator==(const Edge&, const Edge&) = default;
    };
    struct EdgeHash {
        [[nodiscard]] std::size_t operator()(const Edge& edge) const {
            return (static_cast<std::uint32_t>(edge.A) * 73856093u) ^ (static_cast<std::uint32_t>(edge.B) * 19349663u);
        }
    };
    // How often each edge was met, in the order edges were first met.
    struct EdgeCounts {
        std::vector<std::pair<Edge, int>> counts;
        std::unordered_map<Edge, std::size_t, EdgeHash> positions;
    };
    // Each vertex's outline neighbours, in the order vertices got their lists.
    struct Adjacency {
        std::vector<std::pair<int, std::vector<int>>> lists;
        std::unordered_map<int, std::size_t> positions;
        std::vector<int>& ListOf(int vertex);
    };

    // Both replaced in place; nothing changes with either absent, with two vertices or fewer, or
    // when a vertex of the triangles is not on the outline (there is no place to put it).
    static void SortByOutline(std::vector<engine::Vector3>* vertices, std::vector<int>* indices);
    // The outline's vertex indices in order.
    [[nodiscard]] static std::vector<int> ExtractOutline(const std::vector<int>& indices);
    static void AddEdge(int a, int b, EdgeCounts& edgeCounts);
    // From the first vertex that got a list, along the first listed way; stops back at the start
    // or once the loop is longer than the vertex count (an outline with a branch).
    [[nodiscard]] static std::vector<int> TraceLoop(const Adjacency& adjacency);
};
