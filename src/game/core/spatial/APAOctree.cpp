/*
 * Builds a fixed-depth octree up front and files each triangle in the deepest box that holds it
 * whole. Construction recurses through MakeChildren, Add descends with NodeFor, and the counting
 * and clearing methods walk the same child lists. Boxes are never split or grown later, so a
 * triangle outside the root box stays in the root's own list.
 */
#include "game/core/spatial/APAOctree.h"

#include <array>

namespace {

// The octant signs in child order.
constexpr std::array<std::array<float, 3>, 8> kOctants{{
    {1, 1, 1}, {1, 1, -1}, {1, -1, 1}, {1, -1, -1}, {-1, 1, 1}, {-1, 1, -1}, {-1, -1, 1}, {-1, -1, -1},
}};

} // namespace

APAOctree::APAOctree(const engine::Bounds& box, int generation) : APAOctree(box, generation, true, nullptr) {}

APAOctree::APAOctree(const engine::Bounds& box, int generation, bool withChildren, APAOctree* above) : parent(above), bounds(box) {
    if (withChildren) MakeChildren(generation);
}

// `generation` counts down by one per level, and a child gets children of its own while the value
// here is above 0. With 1, the root's children are split once more and the tree ends there, at
// three levels.
void APAOctree::MakeChildren(int generation) {
    // Extents are half sizes, so one halved vector serves as both the child's extents and its
    // centre offset. A box centred on 0 with extents 8 gets children centred on -4 or 4 per axis
    // with extents 4.
    const engine::Vector3 half = bounds.extents * 0.5f;
    m_children.reserve(kOctants.size());
    for (const auto& sign : kOctants) {
        engine::Bounds child;
        child.center = bounds.center + engine::Vector3(sign[0] * half.x, sign[1] * half.y, sign[2] * half.z);
        child.extents = half;
        m_children.push_back(std::unique_ptr<APAOctree>(new APAOctree(child, generation - 1, generation > 0, this)));
    }
}

bool APAOctree::Contains(const Triangle& triangle) const {
    return bounds.Contains(triangle.pt0) && bounds.Contains(triangle.pt1) && bounds.Contains(triangle.pt2);
}

APAOctree& APAOctree::NodeFor(const Triangle& triangle) {
    APAOctree* node = this;
    if (!Contains(triangle)) return *node;
    for (;;) {
        APAOctree* next = nullptr;
        for (const auto& child : node->m_children) {
            if (!child->Contains(triangle)) continue;
            next = child.get();
            break;
        }
        if (next == nullptr) return *node;
        node = next;
    }
}

void APAOctree::Add(Triangle triangle) {
    APAOctree& node = NodeFor(triangle);
    node.triangles.push_back(std::move(triangle));
}

std::size_t APAOctree::TriangleCount() const {
    std::size_t count = triangles.size();
    for (const auto& child : m_children) count += child->TriangleCount();
    return count;
}

std::size_t APAOctree::NodeCount() const {
    std::size_t count = 1;
    for (const auto& child : m_children) count += child->NodeCount();
    return count;
}

std::size_t APAOctree::Clear() {
    std::size_t cleared = 1;
    for (const auto& child : m_children) cleared += child->Clear();
    triangles.clear();
    m_children.clear();
    parent = nullptr;
    return cleared;
}
