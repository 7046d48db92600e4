/*
 * Turns a mesh into a Bullet shape, either the convex hull of its vertices or a triangle surface,
 * and answers nearest-point queries against it. Every source of geometry passes through Assign,
 * which filters the triangles, stores the collider's own copy and reports the shape as changed.
 * BuildShape and ClosestPointInShape then read just that copy and bake the given scale into the
 * vertices, so they work without the source mesh.
 */
#include "engine/physics/MeshCollider.h"

#include <algorithm>
#include <string>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/base/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/DataField.h"

namespace engine {
namespace {

// The dot products d1 to d6 place p against the corners first, then the edges, then the face, and
// the order matters because later tests assume the earlier regions are ruled out. With a = (0, 0,
// 0), b = (1, 0, 0), c = (0, 1, 0) and p = (0.5, -1, 0), d1 is 0.5, d3 is -0.5 and vc is -1, so
// edge ab answers with (0.5, 0, 0).
Vector3 ClosestOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
    // Voronoi regions of the triangle, after Ericson's Real-Time Collision Detection 5.1.5.
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const Vector3 ap = p - a;
    const float d1 = Vector3::Dot(ab, ap);
    const float d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const Vector3 bp = p - b;
    const float d3 = Vector3::Dot(ab, bp);
    const float d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = Vector3::Dot(ab, cp);
    const float d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && d4 - d3 >= 0.0f && d5 - d6 >= 0.0f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Here va, vb and vc are the unscaled weights of a, b and c. For the same triangle and p =
    // (0.25, 0.25, 1) they are 0.5, 0.25 and 0.25, giving (0.25, 0.25, 0).
    const float denominator = 1.0f / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

// Volume of the axis-aligned box around the points, not of the mesh itself: a flat mesh lying in
// an axis plane gives 0. The box starts from the first point so that the origin is not drawn into
// it.
float BoxVolume(const std::vector<btVector3>& points) {
    if (points.empty()) return 0.0f;
    btVector3 min = points.front();
    btVector3 max = points.front();
    for (const btVector3& p : points) {
        min.setMin(p);
        max.setMax(p);
    }
    const btVector3 size = max - min;
    return size.x() * size.y() * size.z();
}

} // namespace

void MeshCollider::VisitComponentFields(FieldVisitor& visitor) {
    Collider::VisitComponentFields(visitor);
    detail::VisitDataField(visitor, "sharedMesh", sharedMesh_);
    detail::VisitDataField(visitor, "convex", convex_);
}

void MeshCollider::SetSharedMesh(Mesh* mesh) {
    // The owned mesh may be passed back in; it is then kept, since freeing it would leave
    // sharedMesh_ naming a dead mesh.
    if (owned_ != nullptr && owned_.get() != mesh) owned_.reset();
    sharedMesh_ = mesh;
    if (mesh == nullptr) {
        Assign({}, {});
        return;
    }
    TakeUpSharedMesh();
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    Assign(std::move(vertices), triangles);
    auto mesh = std::make_unique<Mesh>(name() + " collision mesh");
    // Filled from the members after Assign, so the owned mesh holds the filtered triangles and not
    // the raw input.
    mesh->SetVertices(vertices_);
    mesh->SetTriangles(triangles_);
    owned_ = std::move(mesh);
    sharedMesh_ = owned_.get();
}

// Reads the shared mesh again, which is how later edits to it reach the collider's copy.
void MeshCollider::CheckSettings() { TakeUpSharedMesh(); }

void MeshCollider::TakeUpSharedMesh() {
    // A mesh that is gone leaves the copy taken while it was there.
    if (const Mesh* mesh = sharedMesh_.Get()) Assign(mesh->vertices(), mesh->triangles());
}

void MeshCollider::Assign(std::vector<Vector3> vertices, const std::vector<int>& triangles) {
    const auto count = static_cast<int>(vertices.size());
    std::vector<int> kept;
    kept.reserve(triangles.size());
    std::size_t dropped = 0;
    // Written as i + 2 < size because size - 2 would wrap around for a list shorter than two.
    // Seven indices give two triangles, and the seventh is reported as stray.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const bool valid = std::all_of(triangles.begin() + static_cast<std::ptrdiff_t>(i),
                                       triangles.begin() + static_cast<std::ptrdiff_t>(i + 3),
                                       [count](int index) { return index >= 0 && index < count; });
        if (!valid) {
            ++dropped;
            continue;
        }
        kept.insert(kept.end(), triangles.begin() + static_cast<std::ptrdiff_t>(i),
                    triangles.begin() + static_cast<std::ptrdiff_t>(i + 3));
    }
    if (dropped > 0 || triangles.size() % 3 != 0) {
        Debug::LogError("MeshCollider: mesh of '" + name() + "' has " + std::to_string(dropped) +
                        " triangles naming missing vertices and " + std::to_string(triangles.size() % 3) +
                        " stray indices; they were dropped");
    }
    vertices_ = std::move(vertices);
    triangles_ = std::move(kept);
    // Reported even when the new data equals the old; nothing is compared here.
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    if (convex_ == convex) return;
    convex_ = convex;
    ShapeChanged();
}

detail::ColliderShape MeshCollider::BuildShape(Vector3 scale) const {
    // A hull needs only points, so a convex collider works without triangles. Otherwise missing
    // geometry gives an empty shape.
    if (vertices_.empty() || (!convex_ && triangles_.empty())) return {};
    return convex_ ? BuildHull(scale) : BuildTriangles(scale);
}

detail::ColliderShape MeshCollider::BuildHull(Vector3 scale) const {
    detail::ColliderShape shape;
    auto hull = std::make_unique<btConvexHullShape>();
    std::vector<btVector3> points;
    points.reserve(vertices_.size());
    for (const Vector3 v : vertices_) points.push_back(detail::ToBullet(Vector3::Scale(v, scale)));
    // Passing false puts off the bounds update, which then runs once for the whole set instead of
    // once per point.
    for (const btVector3& p : points) hull->addPoint(p, false);
    hull->recalcLocalAabb();
    // Drops the points that are not corners of the hull, which leaves fewer to visit in each
    // collision query.
    hull->optimizeConvexHull();
    shape.volume = BoxVolume(points);
    shape.shape = std::move(hull);
    return shape;
}

detail::ColliderShape MeshCollider::BuildTriangles(Vector3 scale) const {
    detail::ColliderShape shape;
    shape.vertices.reserve(vertices_.size());
    for (const Vector3 v : vertices_) shape.vertices.push_back(detail::ToBullet(Vector3::Scale(v, scale)));
    shape.indices = triangles_;
    // Bullet keeps pointers into these arrays and copies nothing, so the vertices and indices must
    // live as long as the shape and must not be resized. They travel in the same ColliderShape for
    // that reason. Taking front() relies on BuildShape having turned away an empty vertex list.
    shape.meshInterface = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(shape.indices.size() / 3), shape.indices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(shape.vertices.size()), shape.vertices.front().m_floats, static_cast<int>(sizeof(btVector3)));
    shape.shape = std::make_unique<btBvhTriangleMeshShape>(shape.meshInterface.get(), true);
    shape.volume = BoxVolume(shape.vertices);
    // Marks the shape as a surface with no inside, unlike the hull.
    shape.isConcave = true;
    return shape;
}

Vector3 MeshCollider::ClosestPointInShape(Vector3 point, Vector3 scale) const {
    if (vertices_.empty()) return point;
    if (!convex_) {
        Vector3 best = point;
        // Visits every triangle, so the cost grows with the mesh. On a tie the earlier triangle
        // wins, and with no triangles the point itself comes back.
        float bestDistance = Mathf::Infinity;
        for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
            const auto corner = [&](std::size_t k) {
                return Vector3::Scale(vertices_[static_cast<std::size_t>(triangles_[i + k])], scale);
            };
            const Vector3 candidate = ClosestOnTriangle(point, corner(0), corner(1), corner(2));
            const float distance = (candidate - point).sqrMagnitude();
            if (distance < bestDistance) {
                bestDistance = distance;
                best = candidate;
            }
        }
        return best;
    }
    // The hull is built anew for each call and must outlive the detector, which only points to it.
    const detail::ColliderShape hull = BuildHull(scale);
    // A sphere of radius zero stands for the query point, so Bullet's convex-against-convex
    // distance search can be used.
    const btSphereShape probe(0.0f);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector gjk(&probe, static_cast<const btConvexShape*>(hull.shape.get()), &simplex, &penetration);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA.setIdentity();
    input.m_transformA.setOrigin(detail::ToBullet(point));
    input.m_transformB.setIdentity();
    btPointCollector result;
    gjk.getClosestPoints(input, result, nullptr);
    // Inside the hull the point is its own nearest point.
    if (!result.m_hasResult || result.m_distance <= 0.0f) return point;
    // Bullet reports the point on the second shape, the hull. Its transform is the identity, so
    // the result is already in the caller's frame.
    return detail::FromBullet(result.m_pointInWorld);
}

} // namespace engine
