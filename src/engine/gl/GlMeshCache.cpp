/*
 * Keeps one vertex array with its vertex and index buffer per mesh, keyed by instance id. Get
 * uploads when there is no copy or the mesh's version has moved on, and stamps the entry with the
 * frame; Sweep reads that stamp and the mesh's handle to decide what to free. A pointer from Get
 * stays valid while other meshes are added, but not past a Sweep that erases its entry, so sweep
 * only when no draw list holds one.
 */
#include "engine/gl/GlMeshCache.h"

#include "engine/gl/GlMeshVertex.h"
#include "engine/render/Mesh.h"

namespace engine::gl {
namespace {

using Vertex = GlMeshVertex;

// An entry last used in frame 100 survives a sweep in frame 700 and is freed by the first one
// after that.
constexpr int kUnusedFramesBeforeFree = 600;

} // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [id, entry] : entries_) Release(entry);
}

void GlMeshCache::Release(Entry& entry) {
    if (entry.ebo != 0) glDeleteBuffers(1, &entry.ebo);
    if (entry.vbo != 0) glDeleteBuffers(1, &entry.vbo);
    if (entry.vao != 0) glDeleteVertexArrays(1, &entry.vao);
    // Zeroed names make a second Release harmless and tell Get to upload again.
    entry.vao = entry.vbo = entry.ebo = 0;
}

const GlMeshCache::Entry* GlMeshCache::Get(const Mesh& mesh, int frame) {
    if (mesh.vertexCount() == 0) return nullptr;
    Entry& entry = entries_[mesh.GetInstanceID()];
    if (entry.vao == 0 || entry.version != mesh.version()) {
        entry.handle = mesh.handle();
        Upload(mesh, entry);
    }
    entry.lastUsedFrame = frame;
    return &entry;
}

void GlMeshCache::Upload(const Mesh& mesh, Entry& entry) {
    if (entry.vao == 0) {
        glGenVertexArrays(1, &entry.vao);
        glGenBuffers(1, &entry.vbo);
        glGenBuffers(1, &entry.ebo);
    }
    const auto& positions = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& uvs = mesh.uv();
    const auto& colors = mesh.colors();
    std::vector<Vertex> vertices(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        Vertex& v = vertices[i];
        v.position[0] = positions[i].x;
        v.position[1] = positions[i].y;
        v.position[2] = positions[i].z;
        // Normals, uvs and colours may be shorter than the positions or empty; the vertices they
        // do not reach get up, zero and white.
        const Vector3 n = i < normals.size() ? normals[i] : Vector3::up;
        v.normal[0] = n.x;
        v.normal[1] = n.y;
        v.normal[2] = n.z;
        const Vector2 uv = i < uvs.size() ? uvs[i] : Vector2::zero;
        v.uv[0] = uv.x;
        v.uv[1] = uv.y;
        const Color c = i < colors.size() ? colors[i] : Color::white;
        v.color[0] = c.r;
        v.color[1] = c.g;
        v.color[2] = c.b;
        v.color[3] = c.a;
    }
    std::vector<GLuint> indices;
    entry.subMeshes.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& tris = mesh.GetTriangles(s);
        // Sub-meshes share one index buffer. Two with 6 and 3 indices are stored as {0, 6} and {6,
        // 3}, counted in indices, not bytes.
        entry.subMeshes.push_back({static_cast<GLsizei>(indices.size()), static_cast<GLsizei>(tris.size())});
        for (const int index : tris) indices.push_back(static_cast<GLuint>(index));
    }
    // Bound first because the index buffer binding and the attribute layout are recorded in the
    // bound vertex array. Unbinding it at the end keeps later index buffer binds from altering
    // this mesh.
    glBindVertexArray(entry.vao);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
    GlMeshVertex::DescribeLayout();
    glBindVertexArray(0);
    entry.version = mesh.version();
}

void GlMeshCache::Sweep(int frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        const bool gone = detail::ResolveHandle(it->second.handle) == nullptr;
        // The frame must come from the same counter that Get is given, or the age means nothing.
        if (gone || frame - it->second.lastUsedFrame > kUnusedFramesBeforeFree) {
            Release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine::gl
