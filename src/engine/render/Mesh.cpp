/*
 * Holds and edits triangle meshes while keeping attribute lists and indices consistent with the
 * vertices. Setters check their input in full before storing it, so a refused call leaves the mesh
 * as it was, and accepted edits raise the version. Vertices go in first, then the attributes and
 * triangles that are checked against them. CombineMeshes gathers a result from several meshes in
 * local lists and swaps it in at the end.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/PrimitiveMeshBuilder.h"

namespace engine {
namespace {

// Which attributes a merge keeps: any part having one keeps it for all.
struct MergedAttributes {
    bool normals = false;
    bool uv = false;
    bool colors = false;
};

// Settled before any vertex is copied, because a part without normals may come before one that has
// them and must then be padded.
MergedAttributes AttributesOf(const std::vector<CombineInstance>& parts) {
    MergedAttributes kept;
    for (const CombineInstance& part : parts) {
        if (part.mesh == nullptr) continue;
        kept.normals = kept.normals || !part.mesh->normals().empty();
        kept.uv = kept.uv || !part.mesh->uv().empty();
        kept.colors = kept.colors || !part.mesh->colors().empty();
    }
    return kept;
}

// Adds exactly count entries either way, so the list stays in step with the merged vertices. A
// part with 4 vertices and no colours adds 4 times the missing value.
template <class T>
void AppendAttribute(std::vector<T>& out, const std::vector<T>& source, std::size_t count, T missing) {
    if (source.size() == count) {
        out.insert(out.end(), source.begin(), source.end());
    } else {
        out.insert(out.end(), count, missing);
    }
}

} // namespace

Mesh::Mesh(std::string name) { SetName(std::move(name)); }

// The version is not copied; the new mesh starts counting from 0.
Mesh::Mesh(const Mesh& other)
    : Asset(),
      vertices_(other.vertices_),
      normals_(other.normals_),
      uv_(other.uv_),
      colors_(other.colors_),
      boneWeights_(other.boneWeights_),
      bindposes_(other.bindposes_),
      subMeshes_(other.subMeshes_),
      bounds_(other.bounds_) {
    SetName(other.name());
}

std::unique_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) { return PrimitiveMeshBuilder::Build(type); }

Mesh* Mesh::SharedPrimitive(PrimitiveType type) {
    if (World::Current() == nullptr) return nullptr;
    const std::string path = PrimitiveMeshBuilder::ResourcePath(type);
    // An asset of another type under this path fails the cast and counts as not found.
    if (auto* known = dynamic_cast<Mesh*>(Resources::TryLoad(path))) return known;
    std::unique_ptr<Mesh> made = CreatePrimitive(type);
    // Taken before the move, as made is null once Register has received the mesh.
    Mesh* shared = made.get();
    Resources::Register(path, std::move(made));
    return shared;
}

// Vertices and attributes

bool Mesh::SetVertices(std::vector<Vector3> vertices) {
    const int highest = HighestIndex();
    // The highest index is -1 without triangles, so any count passes then, even 0. With a highest
    // index of 5, at least 6 vertices are needed.
    if (highest >= static_cast<int>(vertices.size())) {
        Debug::LogError("Mesh '" + name() + "': " + std::to_string(vertices.size()) +
                        " vertices are too few for its triangles (index " + std::to_string(highest) +
                        "); clear the mesh or set the triangles first");
        return false;
    }
    // Read before the move empties the parameter. Attributes whose size still matches are kept
    // with their old values, so after moving vertices the normals may need RecalculateNormals.
    // Bind poses stay, being one per bone.
    const std::size_t count = vertices.size();
    vertices_ = std::move(vertices);
    if (normals_.size() != count) normals_.clear();
    if (uv_.size() != count) uv_.clear();
    if (colors_.size() != count) colors_.clear();
    if (boneWeights_.size() != count) boneWeights_.clear();
    RecalculateBounds();
    ++version_;
    return true;
}

bool Mesh::FitsVertexCount(std::size_t count, const char* attribute) const {
    // An empty list is accepted at any vertex count; that is how an attribute is removed.
    if (count == 0 || count == vertices_.size()) return true;
    Debug::LogError("Mesh '" + name() + "': " + std::to_string(count) + " " + attribute + " for " +
                    std::to_string(vertices_.size()) + " vertices; " + attribute + " unchanged");
    return false;
}

bool Mesh::SetNormals(std::vector<Vector3> normals) {
    if (!FitsVertexCount(normals.size(), "normals")) return false;
    normals_ = std::move(normals);
    ++version_;
    return true;
}

bool Mesh::SetUVs(std::vector<Vector2> uv) {
    if (!FitsVertexCount(uv.size(), "texture coordinates")) return false;
    uv_ = std::move(uv);
    ++version_;
    return true;
}

bool Mesh::SetColors(std::vector<Color> colors) {
    if (!FitsVertexCount(colors.size(), "colours")) return false;
    colors_ = std::move(colors);
    ++version_;
    return true;
}

bool Mesh::SetBoneWeights(std::vector<BoneWeight> weights) {
    if (!FitsVertexCount(weights.size(), "bone weights")) return false;
    boneWeights_ = std::move(weights);
    ++version_;
    return true;
}

// Triangles

void Mesh::SetSubMeshCount(int count) {
    // At least one sub-mesh must remain, since the default target of SetTriangles is sub-mesh 0.
    // Added ones start empty.
    subMeshes_.resize(static_cast<std::size_t>(std::max(count, 1)));
    ++version_;
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    all.reserve(static_cast<std::size_t>(triangleIndexCount()));
    for (const std::vector<int>& part : subMeshes_) all.insert(all.end(), part.begin(), part.end());
    return all;
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    // Static so that a reference to it stays valid after the call returns.
    static const std::vector<int> none;
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Debug::LogError("Mesh '" + name() + "': no sub-mesh " + std::to_string(subMesh) + " (it has " +
                        std::to_string(subMeshCount()) + ")");
        return none;
    }
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

bool Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    const std::string prefix = "Mesh '" + name() + "': triangles refused: ";
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Debug::LogError(prefix + "no sub-mesh " + std::to_string(subMesh));
        return false;
    }
    // Zero indices pass this check and the next, which empties the sub-mesh.
    if (triangles.size() % 3 != 0) {
        Debug::LogError(prefix + std::to_string(triangles.size()) + " indices is not a multiple of 3");
        return false;
    }
    const int count = vertexCount();
    // Later code, such as RecalculateNormals, indexes the vertices without checking, so a bad
    // index has to be stopped here.
    const auto bad = std::find_if(triangles.begin(), triangles.end(), [count](int i) { return i < 0 || i >= count; });
    if (bad != triangles.end()) {
        Debug::LogError(prefix + "index " + std::to_string(*bad) + " is outside the " + std::to_string(count) + " vertices");
        return false;
    }
    subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(triangles);
    ++version_;
    return true;
}

int Mesh::triangleIndexCount() const {
    std::size_t total = 0;
    for (const std::vector<int>& part : subMeshes_) total += part.size();
    return static_cast<int>(total);
}

int Mesh::HighestIndex() const {
    int highest = -1;
    for (const std::vector<int>& part : subMeshes_) {
        for (const int i : part) highest = std::max(highest, i);
    }
    return highest;
}

// Derived data

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Seeded with a real vertex; starting at zero would pull the origin into the box of a mesh
    // that lies away from it.
    Vector3 lo = vertices_.front();
    Vector3 hi = lo;
    for (const Vector3& v : vertices_) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices_.size(), Vector3::zero);
    for (const std::vector<int>& part : subMeshes_) {
        for (std::size_t t = 0; t + 2 < part.size(); t += 3) {
            const auto a = static_cast<std::size_t>(part[t]);
            const auto b = static_cast<std::size_t>(part[t + 1]);
            const auto c = static_cast<std::size_t>(part[t + 2]);
            // Unnormalised: its length is twice the area, so big faces weigh more.
            const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            // The face vector goes to all three corners at full length. A face of area 2 adds a
            // vector of length 4, one of area 0.5 adds length 1, so the larger one steers the
            // shared normal four times as strongly. Vertices that merely share a position are
            // summed separately, which keeps hard edges.
            sums[a] += face;
            sums[b] += face;
            sums[c] += face;
        }
    }
    for (Vector3& n : sums) n = n.normalized();
    normals_ = std::move(sums);
    ++version_;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    boneWeights_.clear();
    bindposes_.clear();
    // One empty sub-mesh is left, not none, to keep the list from ever being empty. The name
    // stays, and the version goes on rising instead of restarting.
    subMeshes_.assign(1, std::vector<int>{});
    bounds_ = Bounds();
    ++version_;
}

// Merging

void Mesh::CombineMeshes(const std::vector<CombineInstance>& parts, bool mergeSubMeshes) {
    // Everything up to Clear only reads the sources and fills local lists, so this mesh may itself
    // be one of the parts.
    const MergedAttributes kept = AttributesOf(parts);
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<std::vector<int>> subMeshes;
    // The merged mode opens its single list now, and every part appends to it through back().
    if (mergeSubMeshes) subMeshes.emplace_back();
    std::size_t vertexTotal = 0;
    std::size_t indexTotal = 0;
    for (const CombineInstance& part : parts) {
        if (part.mesh == nullptr) continue;
        vertexTotal += part.mesh->vertices_.size();
        // Counts all sub-meshes of a part although only one is taken, so this reserves enough and
        // possibly more.
        indexTotal += static_cast<std::size_t>(part.mesh->triangleIndexCount());
    }
    vertices.reserve(vertexTotal);
    if (kept.normals) normals.reserve(vertexTotal);
    if (kept.uv) uv.reserve(vertexTotal);
    if (kept.colors) colors.reserve(vertexTotal);
    if (mergeSubMeshes) subMeshes.back().reserve(indexTotal);

    for (const CombineInstance& part : parts) {
        if (part.mesh == nullptr) {
            Debug::LogWarning("Mesh '" + name() + "': a merge part has no mesh; skipped");
            continue;
        }
        const Mesh& source = *part.mesh;
        if (part.subMeshIndex < 0 || part.subMeshIndex >= source.subMeshCount()) {
            Debug::LogError("Mesh '" + name() + "': merge part '" + source.name() + "' has no sub-mesh " +
                            std::to_string(part.subMeshIndex) + "; skipped");
            continue;
        }
        // Shift for this part's indices. If earlier parts brought 24 vertices, index 3 here
        // becomes 27.
        const int base = static_cast<int>(vertices.size());
        const std::size_t count = source.vertices_.size();
        // All vertices are copied, including those used only by other sub-meshes, so one constant
        // shift is enough and no index table is needed.
        for (const Vector3& v : source.vertices_) vertices.push_back(part.transform.MultiplyPoint3x4(v));
        if (kept.normals) {
            // Keeps normals perpendicular under uneven scaling. Stretching x by 2 turns the
            // surface direction (1, -1, 0) into (2, -1, 0); the normal (1, 1, 0) becomes (0.5, 1,
            // 0), whose dot product with it is still 0. Normalizing then restores the length.
            const Matrix4x4 normalMatrix = part.transform.inverse().transpose();
            if (source.normals_.size() == count) {
                for (const Vector3& n : source.normals_) normals.push_back(normalMatrix.MultiplyVector(n).normalized());
            } else {
                normals.insert(normals.end(), count, Vector3::zero);
            }
        }
        if (kept.uv) AppendAttribute(uv, source.uv_, count, Vector2::zero);
        if (kept.colors) AppendAttribute(colors, source.colors_, count, Color::white);

        // Comes after the skips, so a skipped part leaves no empty sub-mesh. With a null second
        // part, the third part becomes sub-mesh 1, not 2.
        if (!mergeSubMeshes) subMeshes.emplace_back();
        std::vector<int>& out = subMeshes.back();
        const std::vector<int>& in = source.subMeshes_[static_cast<std::size_t>(part.subMeshIndex)];
        // A negative determinant means the matrix mirrors. Swapping the last two corners, so 0, 1,
        // 2 is written as 0, 2, 1, turns the face outward again.
        const bool mirrored = part.transform.determinant() < 0.0f;
        for (std::size_t t = 0; t + 2 < in.size(); t += 3) {
            out.push_back(base + in[t]);
            out.push_back(base + in[mirrored ? t + 2 : t + 1]);
            out.push_back(base + in[mirrored ? t + 1 : t + 2]);
        }
    }

    // Also drops this mesh's bone weights and bind poses, which the merge does not carry over.
    Clear();
    vertices_ = std::move(vertices);
    normals_ = std::move(normals);
    uv_ = std::move(uv);
    colors_ = std::move(colors);
    // Without merging, no usable part means no list was opened; one is added to keep the minimum
    // of one sub-mesh.
    if (subMeshes.empty()) subMeshes.emplace_back();
    subMeshes_ = std::move(subMeshes);
    RecalculateBounds();
    // Clear has already raised the version once, so a merge adds 2. Compare versions for
    // difference, not for a step of 1.
    ++version_;
}

} // namespace engine
