/*
 * Poses a mesh on the CPU. Each vertex goes from mesh space to the world through its bones, then
 * from the world into the space of the baked mesh. When the skinning data cannot be used, the
 * renderer's own matrix takes the place of the bones for all vertices, so a bake still gives a
 * mesh.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <string>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Sums the results of four bones by weight: if two bones put p at (4, 0, 0) and (0, 0, 0) with
// weights 0.75 and 0.25, the result is (3, 0, 0). Weights are not normalised here, so a sum below
// 1 pulls points towards the world origin. With isPoint false the translation is left out, as
// normals need.
Vector3 Blend(const std::vector<Matrix4x4>& bones, const BoneWeight& w, Vector3 p, bool isPoint) {
    const auto apply = [&](int bone, float weight) {
        const Matrix4x4& m = bones[static_cast<std::size_t>(bone)];
        return (isPoint ? m.MultiplyPoint3x4(p) : m.MultiplyVector(p)) * weight;
    };
    return apply(w.boneIndex0, w.weight0) + apply(w.boneIndex1, w.weight1) + apply(w.boneIndex2, w.weight2) +
           apply(w.boneIndex3, w.weight3);
}

// Indices of zero weight count too, since Blend() reads all four matrices whatever the weights.
bool BoneIndicesFit(const BoneWeight& w, int count) {
    const auto fits = [count](int i) { return i >= 0 && i < count; };
    return fits(w.boneIndex0) && fits(w.boneIndex1) && fits(w.boneIndex2) && fits(w.boneIndex3);
}

} // namespace

bool SkinnedMeshRenderer::SkinMatrices(const Mesh& mesh, std::vector<Matrix4x4>& out) const {
    // A mesh without weights is an ordinary unskinned one, so no warning is logged.
    if (mesh.boneWeights().empty()) return false;
    const int count = static_cast<int>(bones.size());
    bool fits = static_cast<int>(mesh.bindposes().size()) == count;
    // One missing bone rejects the whole skin, because each bone is dereferenced below.
    for (const Ref<Transform>& bone : bones) fits = fits && bone;
    for (const BoneWeight& w : mesh.boneWeights()) fits = fits && BoneIndicesFit(w, count);
    if (!fits) {
        Debug::LogWarning("SkinnedMeshRenderer '" + name() + "': bones do not match mesh '" + mesh.name() +
                          "'; baking its bind pose");
        return false;
    }
    out.clear();
    for (int i = 0; i < count; ++i) {
        // Applied right to left: the bind pose takes a mesh point into the bone's space, then the
        // bone's current matrix takes it into the world.
        out.push_back(bones[static_cast<std::size_t>(i)]->localToWorldMatrix() * mesh.bindposes()[static_cast<std::size_t>(i)]);
    }
    return true;
}

bool SkinnedMeshRenderer::BakeMesh(Mesh& baked, bool useScale) const {
    // Emptied before anything can fail, so `baked` must not be the shared mesh itself.
    baked.Clear();
    const Mesh* source = sharedMesh.Get();
    const Transform* self = transform();
    if (source == nullptr || self == nullptr) {
        Debug::LogError("SkinnedMeshRenderer '" + name() + "': nothing to bake, it has no mesh");
        return false;
    }
    // Leaving the scale out of the inverse keeps it in the result: at scale 2 an unskinned vertex
    // at local x = 1 bakes to x = 2 with useScale and to x = 1 without.
    const Matrix4x4 toOutput = useScale ? Matrix4x4::TRS(self->position(), self->rotation(), Vector3::one).inverse()
                                        : self->worldToLocalMatrix();
    std::vector<Matrix4x4> skin;
    const bool skinned = SkinMatrices(*source, skin);
    const Matrix4x4& rest = self->localToWorldMatrix();
    // The inverse transpose keeps normals perpendicular to the surface under uneven scale.
    const Matrix4x4 normalToOutput = toOutput.inverse().transpose();
    const Matrix4x4 restNormals = rest.inverse().transpose();

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    positions.reserve(source->vertices().size());
    for (std::size_t i = 0; i < source->vertices().size(); ++i) {
        const Vector3 v = source->vertices()[i];
        const Vector3 world = skinned ? Blend(skin, source->boneWeights()[i], v, true) : rest.MultiplyPoint3x4(v);
        positions.push_back(toOutput.MultiplyPoint3x4(world));
        if (source->normals().empty()) continue;
        const Vector3 n = source->normals()[i];
        // Bone matrices here are rigid or uniformly scaled, so their own normals need no inverse transpose.
        const Vector3 worldNormal = skinned ? Blend(skin, source->boneWeights()[i], n, false) : restNormals.MultiplyVector(n);
        // Blending and scaling change the length, so it is set back to 1 last.
        normals.push_back(normalToOutput.MultiplyVector(worldNormal).normalized());
    }
    baked.SetVertices(std::move(positions));
    baked.SetNormals(std::move(normals));
    baked.SetUVs(source->uv());
    baked.SetColors(source->colors());
    baked.SetSubMeshCount(source->subMeshCount());
    // Vertices keep their order, so the triangle indices carry over unchanged.
    for (int s = 0; s < source->subMeshCount(); ++s) baked.SetTriangles(source->GetTriangles(s), s);
    return true;
}

// Uses the mesh's own bounds, whatever the current pose.
Bounds SkinnedMeshRenderer::localBounds() const {
    const Mesh* mesh = sharedMesh.Get();
    return mesh != nullptr ? mesh->bounds() : Bounds();
}

} // namespace engine
