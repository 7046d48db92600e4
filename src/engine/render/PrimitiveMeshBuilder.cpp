/*
 * Generates the built-in primitive shapes as meshes. Build gives a fresh builder to the Add method
 * for the requested type, which appends to shared position, normal, UV and triangle arrays, and
 * Finish moves those arrays into a Mesh. The shape methods mostly read Next() before adding
 * vertices and count their triangle indices from it. Triangles (a, b, c) are wound so that Cross(b
 * - a, c - a) points out of the surface, and changing the index order turns a face inside out.
 */
#include "engine/render/PrimitiveMeshBuilder.h"

#include <utility>

#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Each face's two edge directions u, v satisfy Cross(u, v) = its outward normal, so the
// triangles (0, 1, 2) and (0, 2, 3) over the corners below face out.
struct CubeFace {
    Vector3 normal;
    Vector3 u;
    Vector3 v;
};

constexpr CubeFace kCubeFaces[] = {
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},   {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},   {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},   {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
};

// Angle(kSegments) is a full turn, so loops that run to s <= kSegments place their last column on
// top of the first. The repeat lets u end at 1 there while the first column keeps 0.
float Angle(int segment) { return 2.0f * Mathf::PI * static_cast<float>(segment) / PrimitiveMeshBuilder::kSegments; }

} // namespace

std::unique_ptr<Mesh> PrimitiveMeshBuilder::Build(PrimitiveType type) {
    PrimitiveMeshBuilder builder;
    switch (type) {
    case PrimitiveType::Cube: builder.AddCube(); break;
    case PrimitiveType::Plane: builder.AddPlane(); break;
    case PrimitiveType::Quad: builder.AddQuad(); break;
    case PrimitiveType::Sphere: builder.AddRoundBody(0.0f); break;
    case PrimitiveType::Capsule: builder.AddRoundBody(0.5f); break;
    case PrimitiveType::Cylinder: builder.AddCylinder(); break;
    case PrimitiveType::Cone: builder.AddCone(); break;
    }
    // A type outside the enumerators adds nothing and yields an empty mesh named "Mesh".
    return builder.Finish(Name(type));
}

const char* PrimitiveMeshBuilder::Name(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Sphere: return "Sphere";
    case PrimitiveType::Capsule: return "Capsule";
    case PrimitiveType::Cylinder: return "Cylinder";
    case PrimitiveType::Cube: return "Cube";
    case PrimitiveType::Plane: return "Plane";
    case PrimitiveType::Quad: return "Quad";
    case PrimitiveType::Cone: return "Cone";
    }
    return "Mesh";
}

void PrimitiveMeshBuilder::AddCube() {
    for (const CubeFace& face : kCubeFaces) {
        // Faces share no vertices, because each cube corner needs three different normals.
        const int first = Next();
        const Vector3 centre = face.normal * 0.5f;
        AddVertex(centre - face.u * 0.5f - face.v * 0.5f, face.normal, {0, 0});
        AddVertex(centre + face.u * 0.5f - face.v * 0.5f, face.normal, {1, 0});
        AddVertex(centre + face.u * 0.5f + face.v * 0.5f, face.normal, {1, 1});
        AddVertex(centre - face.u * 0.5f + face.v * 0.5f, face.normal, {0, 1});
        AddTriangle(first, first + 1, first + 2);
        AddTriangle(first, first + 2, first + 3);
    }
}

void PrimitiveMeshBuilder::AddPlane() {
    constexpr int kCells = 10;
    // Ten cells need eleven vertices a side, so x and z run from -5 to 5, with 121 vertices and
    // 200 triangles in all.
    constexpr int kSide = kCells + 1;
    for (int z = 0; z < kSide; ++z) {
        for (int x = 0; x < kSide; ++x) {
            const float fx = static_cast<float>(x);
            const float fz = static_cast<float>(z);
            AddVertex({fx - 5.0f, 0.0f, fz - 5.0f}, Vector3::up, {fx / kCells, fz / kCells});
        }
    }
    for (int z = 0; z < kCells; ++z) {
        for (int x = 0; x < kCells; ++x) {
            // Vertices are stored row by row along x: cell x = 2, z = 1 has a = 13, with 14 beside
            // it and 24 in the next row.
            const int a = z * kSide + x;
            const int alongX = a + 1;
            const int alongZ = a + kSide;
            AddTriangle(a, alongZ, alongZ + 1);
            AddTriangle(a, alongZ + 1, alongX);
        }
    }
}

void PrimitiveMeshBuilder::AddQuad() {
    AddVertex({-0.5f, -0.5f, 0.0f}, Vector3::back, {0, 0});
    AddVertex({0.5f, -0.5f, 0.0f}, Vector3::back, {1, 0});
    AddVertex({-0.5f, 0.5f, 0.0f}, Vector3::back, {0, 1});
    AddVertex({0.5f, 0.5f, 0.0f}, Vector3::back, {1, 1});
    // These indices are absolute, so the quad must be the first shape added to the builder. Both
    // triangles face -z, matching the normals.
    AddTriangle(0, 3, 1);
    AddTriangle(3, 0, 2);
}

void PrimitiveMeshBuilder::AddRoundBody(float halfStretch) {
    // Ring r runs from the bottom pole (0) to the top pole (kRings). A stretched body repeats
    // the equator ring, once in each half, and the band between the copies is its cylinder.
    std::vector<int> ringStarts;
    // kRings has to be even for this ring to lie at the widest part, where the polar angle is 90
    // degrees.
    const int equator = kRings / 2;
    const bool stretched = halfStretch > 0.0f;
    // Index of the last ring, one higher with the repeated equator, so v still runs from 0 at the
    // bottom to 1 at the top.
    const float lastRing = static_cast<float>(stretched ? kRings + 1 : kRings);
    for (int r = 0; r <= kRings; ++r) {
        const int copies = (stretched && r == equator) ? 2 : 1;
        for (int copy = 0; copy < copies; ++copy) {
            const bool upper = r > equator || (r == equator && copy == 1);
            const float polar = Mathf::PI * static_cast<float>(r) / kRings;
            const float ringRadius = 0.5f * Mathf::Sin(polar);
            const float y = -0.5f * Mathf::Cos(polar);
            // The halves move apart by halfStretch each. At 0.5 the equator copies sit at y = -0.5
            // and 0.5 and the poles at -1 and 1, giving a capsule of height 2 and radius 0.5.
            const float offset = upper ? halfStretch : -halfStretch;
            ringStarts.push_back(Next());
            for (int s = 0; s <= kSegments; ++s) {
                const Vector3 onSphere(ringRadius * Mathf::Cos(Angle(s)), y, ringRadius * Mathf::Sin(Angle(s)));
                const float v = static_cast<float>(ringStarts.size() - 1) / lastRing;
                // The normal comes from the point before the offset. Taken after it, the normals
                // of a stretched body would tilt and its straight side would no longer be shaded
                // as a cylinder.
                AddVertex(onSphere + Vector3(0.0f, offset, 0.0f), onSphere.normalized(),
                          {static_cast<float>(s) / kSegments, v});
            }
        }
    }
    const int bands = static_cast<int>(ringStarts.size()) - 1;
    for (int band = 0; band < bands; ++band) {
        for (int s = 0; s < kSegments; ++s) {
            const int a = ringStarts[band] + s;
            const int up = ringStarts[band + 1] + s;
            // The pole bands would add triangles of zero area.
            if (band != bands - 1) AddTriangle(a, up, up + 1);
            // In the first band a and a + 1 coincide at the bottom pole, so only the other
            // triangle is kept; the last band has up and up + 1 coinciding at the top.
            if (band != 0) AddTriangle(a, up + 1, a + 1);
        }
    }
}

void PrimitiveMeshBuilder::AddCylinder() {
    const int bottom = Next();
    for (int s = 0; s <= kSegments; ++s) {
        const Vector3 around(Mathf::Cos(Angle(s)), 0.0f, Mathf::Sin(Angle(s)));
        const float u = static_cast<float>(s) / kSegments;
        AddVertex(around * 0.5f + Vector3(0.0f, -1.0f, 0.0f), around, {u, 0.0f});
        AddVertex(around * 0.5f + Vector3(0.0f, 1.0f, 0.0f), around, {u, 1.0f});
    }
    for (int s = 0; s < kSegments; ++s) {
        // Each column holds a bottom and a top vertex in turn, so column s starts at bottom + 2 *
        // s. For s = 3 the offsets are 6 and 7, and the next column's are 8 and 9.
        const int a = bottom + 2 * s;
        AddTriangle(a, a + 1, a + 3);
        AddTriangle(a, a + 3, a + 2);
    }
    // The caps add their own rim vertices, since the side's normals point outward rather than up
    // or down.
    AddCap(-1.0f, 0.5f, false);
    AddCap(1.0f, 0.5f, true);
}

void PrimitiveMeshBuilder::AddCone() {
    // Side normals lean up by the slope: radius 0.5 over height 1.
    const float lean = 0.5f;
    for (int s = 0; s < kSegments; ++s) {
        const float mid = (Angle(s) + Angle(s + 1)) * 0.5f;
        // The tip has no single normal, so each segment gets its own apex vertex facing the middle
        // of that segment.
        const Vector3 apexNormal = Vector3(Mathf::Cos(mid), lean, Mathf::Sin(mid)).normalized();
        const int first = Next();
        for (const int edge : {s, s + 1}) {
            const Vector3 around(Mathf::Cos(Angle(edge)), 0.0f, Mathf::Sin(Angle(edge)));
            // Neighbouring segments compute the same normal at their common edge, so shading is
            // continuous around the base although the vertices are separate.
            AddVertex(around * 0.5f + Vector3(0.0f, -0.5f, 0.0f), Vector3(around.x, lean, around.z).normalized(),
                      {static_cast<float>(edge) / kSegments, 0.0f});
        }
        AddVertex({0.0f, 0.5f, 0.0f}, apexNormal, {(static_cast<float>(s) + 0.5f) / kSegments, 1.0f});
        AddTriangle(first, first + 2, first + 1);
    }
    AddCap(-0.5f, 0.5f, false);
}

void PrimitiveMeshBuilder::AddCap(float y, float radius, bool facingUp) {
    const Vector3 normal = facingUp ? Vector3::up : Vector3::down;
    const int centre = Next();
    AddVertex({0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
    for (int s = 0; s <= kSegments; ++s) {
        const float c = Mathf::Cos(Angle(s));
        const float n = Mathf::Sin(Angle(s));
        // Maps the rim onto the circle inscribed in the UV square, centred at (0.5, 0.5).
        AddVertex({radius * c, y, radius * n}, normal, {0.5f + 0.5f * c, 0.5f + 0.5f * n});
    }
    for (int s = 0; s < kSegments; ++s) {
        const int rim = centre + 1 + s;
        // Seen from one side the rim always runs the same way round, so the upper and lower caps
        // need opposite index orders to face out.
        if (facingUp) {
            AddTriangle(centre, rim + 1, rim);
        } else {
            AddTriangle(centre, rim, rim + 1);
        }
    }
}

// The three arrays grow together, so one index names a vertex's position, normal and UV.
void PrimitiveMeshBuilder::AddVertex(Vector3 position, Vector3 normal, Vector2 uv) {
    positions_.push_back(position);
    normals_.push_back(normal);
    uv_.push_back(uv);
}

void PrimitiveMeshBuilder::AddTriangle(int a, int b, int c) {
    triangles_.push_back(a);
    triangles_.push_back(b);
    triangles_.push_back(c);
}

std::unique_ptr<Mesh> PrimitiveMeshBuilder::Finish(const char* name) {
    auto mesh = std::make_unique<Mesh>(name);
    // The arrays are moved out, so a builder can finish only one mesh.
    mesh->SetVertices(std::move(positions_));
    mesh->SetNormals(std::move(normals_));
    mesh->SetUVs(std::move(uv_));
    mesh->SetTriangles(std::move(triangles_));
    return mesh;
}

} // namespace engine
