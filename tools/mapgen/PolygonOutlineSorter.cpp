/*
 * Finds a mesh's outline as the edges used by exactly one triangle and renumbers the vertices
 * along it. Edge counts give each outline vertex a list of neighbours, which is then walked as a
 * loop. The hash maps serve only to find positions in the vectors, so the walk's start and
 * direction follow the order of the triangles and not that of a hash.
 */
#include "PolygonOutlineSorter.h"

#include <unordered_map>

// The returned reference holds only until another vertex gets a list, which may move them all; use
// it at once.
std::vector<int>& PolygonOutlineSorter::Adjacency::ListOf(int vertex) {
    const auto [at, fresh] = positions.try_emplace(vertex, lists.size());
    if (fresh) lists.emplace_back(vertex, std::vector<int>{});
    return lists[at->second].second;
}

void PolygonOutlineSorter::AddEdge(int a, int b, EdgeCounts& edgeCounts) {
    const Edge edge(a, b);
    const auto [at, fresh] = edgeCounts.positions.try_emplace(edge, edgeCounts.counts.size());
    if (fresh) {
        edgeCounts.counts.emplace_back(edge, 1);
        return;
    }
    ++edgeCounts.counts[at->second].second;
}

std::vector<int> PolygonOutlineSorter::ExtractOutline(const std::vector<int>& indices) {
    EdgeCounts counts;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        AddEdge(indices[t], indices[t + 1], counts);
        AddEdge(indices[t + 1], indices[t + 2], counts);
        AddEdge(indices[t + 2], indices[t], counts);
    }
    Adjacency adjacency;
    for (const auto& [edge, count] : counts.counts) {
        if (count != 1) continue;
        adjacency.ListOf(edge.A).push_back(edge.B);
        adjacency.ListOf(edge.B).push_back(edge.A);
    }
    return TraceLoop(adjacency);
}

std::vector<int> PolygonOutlineSorter::TraceLoop(const Adjacency& adjacency) {
    std::vector<int> loop;
    if (adjacency.lists.empty()) return loop;
    const int start = adjacency.lists.front().first;
    int previous = -1;
    int current = start;
    while (true) {
        loop.push_back(current);
        const std::vector<int>& ways = adjacency.lists[adjacency.positions.at(current)].second;
        // Takes the first way unless it leads straight back. For the triangles (0, 1, 2) and (2,
        // 1, 3) the shared edge 1-2 drops out and the walk goes 0, 1, 3, 2.
        const int next = ways.front() == previous && ways.size() >= 2 ? ways[1] : ways.front();
        if (next == start || loop.size() > adjacency.lists.size()) break;
        previous = current;
        current = next;
    }
    return loop;
}

void PolygonOutlineSorter::SortByOutline(std::vector<engine::Vector3>* vertices, std::vector<int>* indices) {
    if (vertices == nullptr || indices == nullptr || vertices->size() <= 2) return;
    const std::vector<int> outline = ExtractOutline(*indices);
    std::unordered_map<int, int> placeOf;
    for (std::size_t k = 0; k < outline.size(); ++k) placeOf.try_emplace(outline[k], static_cast<int>(k));
    // All indices are checked before anything is written, so this return leaves both lists as they
    // were.
    for (const int index : *indices) {
        if (!placeOf.contains(index) || index < 0 || index >= static_cast<int>(vertices->size())) return;
    }
    std::vector<engine::Vector3> sorted;
    sorted.reserve(outline.size());
    // Only outline vertices are copied, so a vertex that no triangle uses is dropped here.
    for (const int vertex : outline) sorted.push_back((*vertices)[static_cast<std::size_t>(vertex)]);
    for (int& index : *indices) index = placeOf.at(index);
    *vertices = std::move(sorted);
}
