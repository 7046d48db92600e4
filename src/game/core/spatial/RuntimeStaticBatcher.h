#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

// Cuts draw calls of static scenery when the scene starts: the box of `boundsCollider` is cut
// into chunks of `stepSize`, and per chunk the listed meshes that share a material and the same
// shadow settings are merged into "Renderer" objects of at most 65534 vertices each; the source
// renderers are switched off. Configured entirely in scene data.
//
// An object belongs to the chunk its pivot is in. Chunks are half-open (a pivot on a face two
// chunks share belongs to the upper one), except that the grid's outer faces count as inside,
// so every object is merged at most once. Meshes that cannot be merged keep their own renderer:
// one with more than 65534 vertices, one with several sub-meshes, an object without a mesh.
class RuntimeStaticBatcher : public engine::Behaviour {
public:
    static constexpr int maxBatchVertices = 65534;
    static constexpr std::size_t maxChunks = 1000000; // a grid finer than this is refused

    engine::Ref<engine::BoxCollider> boundsCollider; // centre offset + object position; size (rotation and scale ignored)
    engine::Vector3 stepSize;                        // chunk size per axis, each above 0
    // Parallel lists: the renderer at index i draws the mesh filter at index i.
    std::vector<engine::Ref<engine::MeshFilter>> meshFilters;
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
    ENGINE_COMPONENT(RuntimeStaticBatcher, boundsCollider, stepSize, meshFilters, meshRenderers)

    std::vector<engine::Bounds> allBounds; // the chunks made, in processing order
    std::vector<engine::ShadowCastingMode> shadowCastModes{engine::ShadowCastingMode::On, engine::ShadowCastingMode::Off,
                                                           engine::ShadowCastingMode::ShadowsOnly,
                                                           engine::ShadowCastingMode::TwoSided};

    // Lifecycle
    void Start() override;

private:
    struct Chunk {
        engine::Vector3 min;
        engine::Vector3 max;
        bool lastX = false; // the chunk's maximum face along x is the grid's outer face
        bool lastY = false;
        bool lastZ = false;
    };

    [[nodiscard]] bool CheckSettings() const;
    [[nodiscard]] std::vector<Chunk> MakeChunks(const engine::Bounds& box) const;
    void BatchChunk(const Chunk& chunk);
    [[nodiscard]] std::vector<std::size_t> Gather(const Chunk& chunk, engine::ShadowCastingMode mode, bool receiveShadows) const;
    // Merges the gathered objects by material; the new renderers in creation order.
    std::vector<engine::MeshRenderer*> Combine(const std::vector<std::size_t>& indices);
    engine::MeshRenderer* MergeBatch(const std::vector<std::size_t>& batch, engine::Material* material);
    [[nodiscard]] bool CanMerge(std::size_t index) const;
};
