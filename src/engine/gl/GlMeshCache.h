#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Mesh;
}

namespace engine::gl {

// GPU copies of meshes, made on first draw and remade when the mesh's version changes.
class GlMeshCache {
public:
    struct SubMesh {
        GLsizei first = 0; // index offset
        GLsizei count = 0;
    };
    struct Entry {
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint ebo = 0;
        std::uint64_t version = 0;
        std::vector<SubMesh> subMeshes;
        ObjectHandle handle;
        int lastUsedFrame = 0;
    };

    GlMeshCache() = default;
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;
    ~GlMeshCache();

    // Null for a mesh with nothing to draw.
    const Entry* Get(const Mesh& mesh, int frame);
    // Frees copies of meshes that are gone or were not drawn for a while.
    void Sweep(int frame);

private:
    static void Upload(const Mesh& mesh, Entry& entry);
    static void Release(Entry& entry);
    std::unordered_map<std::uint64_t, Entry> entries_; // by instance id
};

} // namespace engine::gl
