/*
 * Finds the triangles a ray meets by walking an octree and testing the triangles of each node it
 * enters. The overloads build on one another: the ones without an octree fetch the dictionary's
 * tree, and the single-hit and filtered casts both run the full RaycastAll and then narrow its
 * result. A nearest-hit cast therefore costs as much as collecting, sorting and logging them all.
 */
#include "game/core/spatial/APARaycast.h"

#include <algorithm>
#include <chrono>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "game/core/spatial/APAObjectDictionary.h"
#include "game/core/spatial/APAOctree.h"

namespace {

// The pointer is borrowed from the dictionary and is fetched anew for each cast, because the tree
// can be replaced or destroyed between casts.
const APAOctree* DictionaryOctree() {
    const APAObjectDictionary* dictionary = APAObjectDictionary::singleton();
    return dictionary != nullptr ? dictionary->octree.get() : nullptr;
}

void LogSearchTime(std::chrono::steady_clock::time_point started) {
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - started;
    std::ostringstream line;
    line << "Search Time: " << elapsed.count() << " ms";
    engine::Debug::Log(line.str());
}

} // namespace

std::optional<APARaycastHit> APARaycast::Intersect(const engine::Ray& ray, const Triangle& triangle) {
    using engine::Vector3;
    const Vector3 edge1 = triangle.pt1 - triangle.pt0;
    const Vector3 edge2 = triangle.pt2 - triangle.pt0;
    const Vector3 p = Vector3::Cross(ray.direction, edge2);
    const float det = Vector3::Dot(edge1, p);
    // The determinant is positive for a front face, near 0 for a ray parallel to the plane and
    // negative for a back face, so one comparison rejects the last two.
    if (det < epsilon) return std::nullopt;
    const Vector3 t = ray.origin - triangle.pt0;
    const float u = Vector3::Dot(t, p);
    // Here u and v are still multiplied by det, hence the comparison with det instead of 1; the
    // division waits until the triangle is accepted. With det 2, u 0.5 and v 1 the sum 1.5 passes,
    // and the barycentric pair becomes (0.25, 0.5), leaving 0.25 for the first corner.
    if (u < 0.0f || u > det) return std::nullopt;
    const Vector3 q = Vector3::Cross(t, edge1);
    const float v = Vector3::Dot(ray.direction, q);
    if (v < 0.0f || u + v > det) return std::nullopt;

    APARaycastHit hit;
    hit.distance = Vector3::Dot(edge2, q) / det;
    hit.transform = triangle.trans;
    hit.barycentricCoordinate = engine::Vector2(u / det, v / det);
    hit.textureCoord = triangle.uv_pt0 + (triangle.uv_pt1 - triangle.uv_pt0) * hit.barycentricCoordinate.x +
                       (triangle.uv_pt2 - triangle.uv_pt0) * hit.barycentricCoordinate.y;
    hit.point = ray.GetPoint(hit.distance);
    return hit;
}

// The caller must already have tested this node's own box. Triangles are tested at inner nodes as
// well as at the deepest ones, because a triangle that crosses a border between children is stored
// above them.
void APARaycast::Search(const APAOctree& node, const engine::Ray& ray, std::vector<APARaycastHit>& hits) {
    for (const Triangle& triangle : node.triangles) {
        if (std::optional<APARaycastHit> hit = Intersect(ray, triangle)) hits.push_back(*hit);
    }
    for (const auto& child : node.m_children) {
        if (child->bounds.IntersectRay(ray)) Search(*child, ray, hits);
    }
}

std::vector<APARaycastHit> APARaycast::RaycastAll(const APAOctree& octree, const engine::Ray& ray) {
    const auto started = std::chrono::steady_clock::now();
    std::vector<APARaycastHit> hits;
    if (octree.bounds.IntersectRay(ray)) Search(octree, ray, hits);
    // The sort must be stable to keep the order of discovery among equal distances.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const APARaycastHit& a, const APARaycastHit& b) { return a.distance < b.distance; });
    LogSearchTime(started);
    return hits;
}

std::vector<APARaycastHit> APARaycast::RaycastAll(const APAOctree& octree, const engine::Ray& ray, float distance,
                                                  int layerMask) {
    std::vector<APARaycastHit> hits = RaycastAll(octree, ray);
    std::erase_if(hits, [distance, layerMask](const APARaycastHit& hit) {
        const engine::Transform* owner = hit.transform.Get();
        // The null test comes first because the layer is read through the owner; a hit whose
        // transform reference is empty is dropped.
        if (owner == nullptr || hit.distance > distance) return true;
        return !engine::LayerMask{layerMask}.Contains(owner->gameObject()->layer());
    });
    return hits;
}

bool APARaycast::Raycast(const APAOctree& octree, const engine::Ray& ray, APARaycastHit& hit) {
    const std::vector<APARaycastHit> hits = RaycastAll(octree, ray);
    // The output is overwritten on a miss too, so a caller reusing one hit object doesn't see the
    // previous result.
    hit = hits.empty() ? APARaycastHit{} : hits.front();
    return !hits.empty();
}

bool APARaycast::Raycast(const engine::Ray& ray, APARaycastHit& hit) {
    const APAOctree* octree = DictionaryOctree();
    if (octree == nullptr) {
        hit = APARaycastHit{};
        return false;
    }
    return Raycast(*octree, ray, hit);
}

std::vector<APARaycastHit> APARaycast::RaycastAll(const engine::Ray& ray) {
    const APAOctree* octree = DictionaryOctree();
    return octree != nullptr ? RaycastAll(*octree, ray) : std::vector<APARaycastHit>{};
}

std::vector<APARaycastHit> APARaycast::RaycastAll(const engine::Ray& ray, float distance, int layerMask) {
    const APAOctree* octree = DictionaryOctree();
    return octree != nullptr ? RaycastAll(*octree, ray, distance, layerMask) : std::vector<APARaycastHit>{};
}
