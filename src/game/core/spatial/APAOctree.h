#pragma once
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "game/core/spatial/Triangle.h"

// A node of the triangle octree: a box, the triangles that fit in no smaller child box, and
// eight children (or none, at the deepest level). A tree built with generation g has g + 2
// levels; with 3 they hold 1, 8, 64, 512 and 4096 nodes. Each node owns its children and knows
// the node above it.
class APAOctree {
public:
    // The root over `box`, with its children down to generation `generation`.
    APAOctree(const engine::Bounds& box, int generation);
    APAOctree(const APAOctree&) = delete;
    APAOctree& operator=(const APAOctree&) = delete;

    // The node that owns this one; null at the root. It outlives this node, which it owns, and
    // nodes never move (no copies), so the link stays good for this node's whole life.
    APAOctree* parent = nullptr;
    engine::Bounds bounds;
    std::vector<Triangle> triangles;
    // Octants in this order: (+x, +y, +z), (+x, +y, -z), (+x, -y, +z), (+x, -y, -z),
    // (-x, +y, +z), (-x, +y, -z), (-x, -y, +z), (-x, -y, -z).
    std::vector<std::unique_ptr<APAOctree>> m_children;

    // Queries
    // All three corners inside the box, faces included.
    [[nodiscard]] bool Contains(const Triangle& triangle) const;
    // The deepest node down from this one whose box holds the whole triangle, taking the first
    // child that does at each level; this node when none does (even when this one does not).
    [[nodiscard]] APAOctree& NodeFor(const Triangle& triangle);
    // Triangles in this node and below.
    [[nodiscard]] std::size_t TriangleCount() const;
    // This node and every node below.
    [[nodiscard]] std::size_t NodeCount() const;

    // Commands
    // Appends the triangle to NodeFor(triangle).
    void Add(Triangle triangle);
    // Empties the triangles and children of every node; the number of nodes cleared.
    std::size_t Clear();

private:
    APAOctree(const engine::Bounds& box, int generation, bool withChildren, APAOctree* above);
    void MakeChildren(int generation);
};
