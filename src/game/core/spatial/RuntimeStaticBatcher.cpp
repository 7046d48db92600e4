/*
 * Replaces many small mesh renderers with fewer merged ones, grouped so that each merged mesh
 * covers one grid cell, one shadow setup and one material. Start validates the settings and cuts
 * the collider's box into chunks; for each chunk, Gather picks list indices, Combine sorts them by
 * material and splits them by vertex count, and MergeBatch creates the new object. Those indices
 * refer to meshFilters and meshRenderers alike, so the two lists must stay parallel and unchanged
 * during the run. Source objects are kept, with their renderers disabled.
 */
#include "game/core/spatial/RuntimeStaticBatcher.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

namespace {

enum class AxisFault { None, StepTooSmall, TooManyCells };

// `starts` is empty whenever `fault` is set, so a caller has to look at the fault before reading a
// count of 0 as an empty axis.
struct AxisCells {
    std::vector<float> starts;
    AxisFault fault = AxisFault::None;
};

// One axis of the grid: cell starts from `min` while below `max`. Refused, before anything is
// kept, when a step no longer moves the start (a step far below the float spacing of the box's
// coordinates would never end), or when the axis alone has more than `maxCells` cells (a tiny
// step would otherwise take hundreds of megabytes before the grid is refused).
AxisCells CellStarts(float min, float max, float step, std::size_t maxCells) {
    // The first pass only counts and checks; the second repeats the same additions from `min`, so
    // it yields the same starts with a single allocation of the right size.
    std::size_t count = 0;
    float last = 0.0f;
    for (float x = min; x < max; x += step) {
        // Near 16777216 neighbouring floats are at least 1 apart, so adding 0.5 to that value
        // rounds back to it and the loop would never end.
        if (count > 0 && !(x > last)) return {{}, AxisFault::StepTooSmall};
        if (++count > maxCells) return {{}, AxisFault::TooManyCells};
        last = x;
    }
    AxisCells cells;
    cells.starts.reserve(count);
    for (float x = min; cells.starts.size() < count; x += step) cells.starts.push_back(x);
    return cells;
}

// Cells are half-open so that a point on a shared border belongs to one cell only. With cells 0 to
// 10 and 10 to 20, the point 10 falls in the second; 20 is accepted only because the last cell is
// closed.
[[nodiscard]] bool InsideAxis(float p, float min, float max, bool closedAtMax) {
    return p >= min && (p < max || (closedAtMax && p <= max));
}

} // namespace

void RuntimeStaticBatcher::Start() {
    if (meshFilters.empty() || meshRenderers.empty()) {
        engine::Debug::Log("RuntimeStaticBatcher: no objects in index");
        return;
    }
    // Has to pass before the code below, which dereferences the collider and steps through the box
    // by stepSize.
    if (!CheckSettings()) return;
    if (meshFilters.size() != meshRenderers.size()) {
        engine::Debug::LogWarning("RuntimeStaticBatcher '" + name() + "': " + std::to_string(meshFilters.size()) +
                                  " mesh filters but " + std::to_string(meshRenderers.size()) +
                                  " renderers; only pairs present in both lists are merged");
    }
    const engine::BoxCollider& box = *boundsCollider.Get();
    const engine::Bounds area(box.transform()->position() + box.center(), box.size());
    const std::vector<Chunk> chunks = MakeChunks(area);
    allBounds.clear();
    allBounds.reserve(chunks.size());
    for (const Chunk& chunk : chunks) BatchChunk(chunk);
}

bool RuntimeStaticBatcher::CheckSettings() const {
    if (boundsCollider.IsNull()) {
        engine::Debug::LogError("RuntimeStaticBatcher '" + name() + "': no bounds collider; nothing is merged");
        return false;
    }
    // The comparison with 0 already fails for NaN; the isfinite tests are what keep out an
    // infinite step.
    const bool stepsValid = std::isfinite(stepSize.x) && std::isfinite(stepSize.y) && std::isfinite(stepSize.z) &&
                            stepSize.x > 0.0f && stepSize.y > 0.0f && stepSize.z > 0.0f;
    if (!stepsValid) {
        engine::Debug::LogError("RuntimeStaticBatcher '" + name() + "': every step size must be above 0; nothing is merged");
        return false;
    }
    return true;
}

std::vector<RuntimeStaticBatcher::Chunk> RuntimeStaticBatcher::MakeChunks(const engine::Bounds& box) const {
    const engine::Vector3 min = box.min();
    const engine::Vector3 max = box.max();
    const AxisCells x = CellStarts(min.x, max.x, stepSize.x, maxChunks);
    const AxisCells y = CellStarts(min.y, max.y, stepSize.y, maxChunks);
    const AxisCells z = CellStarts(min.z, max.z, stepSize.z, maxChunks);
    const std::vector<float>& xs = x.starts;
    const std::vector<float>& ys = y.starts;
    const std::vector<float>& zs = z.starts;
    const auto anyFault = [&](AxisFault fault) { return x.fault == fault || y.fault == fault || z.fault == fault; };
    // Tested before the cell limit, so when different axes have different faults, this message is
    // the one logged.
    if (anyFault(AxisFault::StepTooSmall)) {
        engine::Debug::LogError("RuntimeStaticBatcher '" + name() +
                                "': the step size is too small for the box's coordinates; nothing is merged");
        return {};
    }
    // The product is taken in double so that three large counts cannot wrap around an integer and
    // slip under the limit. A faulted axis contributes 0 cells, which is why the test below also
    // asks for the fault itself. The cast for reserve happens only after the limit has held.
    const double cells = static_cast<double>(xs.size()) * static_cast<double>(ys.size()) * static_cast<double>(zs.size());
    if (anyFault(AxisFault::TooManyCells) || cells > static_cast<double>(maxChunks)) {
        engine::Debug::LogError("RuntimeStaticBatcher '" + name() + "': the step size cuts the box into more than " +
                                std::to_string(maxChunks) + " chunks; nothing is merged");
        return {};
    }
    std::vector<Chunk> chunks;
    chunks.reserve(static_cast<std::size_t>(cells));
    for (std::size_t ix = 0; ix < xs.size(); ++ix) {
        for (std::size_t iy = 0; iy < ys.size(); ++iy) {
            for (std::size_t iz = 0; iz < zs.size(); ++iz) {
                const engine::Vector3 start(xs[ix], ys[iy], zs[iz]);
                // Each cell keeps the full step, so the last one may reach past the box: an axis
                // from 0 to 25 with step 10 has starts 0, 10 and 20, and its last cell ends at 30.
                // The three flags mark the last cell on each axis, whose upper face is included.
                chunks.push_back({start, start + stepSize, ix + 1 == xs.size(), iy + 1 == ys.size(), iz + 1 == zs.size()});
            }
        }
    }
    return chunks;
}

void RuntimeStaticBatcher::BatchChunk(const Chunk& chunk) {
    engine::Bounds bounds;
    bounds.SetMinMax(chunk.min, chunk.max);
    // Recorded before any gathering, so allBounds has an entry for every chunk in chunk order,
    // including chunks in which nothing is merged.
    allBounds.push_back(bounds);
    for (const bool receiveShadows : {true, false}) {
        for (const engine::ShadowCastingMode mode : shadowCastModes) {
            const std::vector<std::size_t> gathered = Gather(chunk, mode, receiveShadows);
            if (gathered.empty()) continue;
            // Everything gathered shares this mode and shadow flag, so copying them to the merged
            // renderer keeps how the sources were set up. The new renderers are not added to
            // meshRenderers, so later chunks don't pick them up.
            for (engine::MeshRenderer* merged : Combine(gathered)) {
                merged->shadowCastingMode = mode;
                merged->receiveShadows = receiveShadows;
            }
        }
    }
}

std::vector<std::size_t> RuntimeStaticBatcher::Gather(const Chunk& chunk, engine::ShadowCastingMode mode,
                                                      bool receiveShadows) const {
    std::vector<std::size_t> gathered;
    // Stopping at the shorter list makes every returned index valid in both lists.
    const std::size_t count = std::min(meshFilters.size(), meshRenderers.size());
    for (std::size_t i = 0; i < count; ++i) {
        const engine::MeshFilter* filter = meshFilters[i].Get();
        const engine::MeshRenderer* renderer = meshRenderers[i].Get();
        if (filter == nullptr || renderer == nullptr) continue;
        if (renderer->shadowCastingMode != mode || renderer->receiveShadows != receiveShadows) continue;
        // The object's position alone decides the cell: a mesh that reaches across a border goes
        // whole to the cell holding its position, and is not cut.
        const engine::Vector3 p = filter->transform()->position();
        if (InsideAxis(p.x, chunk.min.x, chunk.max.x, chunk.lastX) && InsideAxis(p.y, chunk.min.y, chunk.max.y, chunk.lastY) &&
            InsideAxis(p.z, chunk.min.z, chunk.max.z, chunk.lastZ)) {
            gathered.push_back(i);
        }
    }
    return gathered;
}

// Expects an index from Gather, which has already ruled out a null filter. A rejected object is
// left out of every batch, so its own renderer stays as it was.
bool RuntimeStaticBatcher::CanMerge(std::size_t index) const {
    const engine::MeshFilter& filter = *meshFilters[index].Get();
    const engine::Mesh* mesh = filter.sharedMesh.Get();
    if (mesh == nullptr) return false;
    if (mesh->vertexCount() > maxBatchVertices) {
        engine::Debug::LogWarning("RuntimeStaticBatcher: '" + filter.name() + "' has " + std::to_string(mesh->vertexCount()) +
                                  " vertices, more than one batch holds (" + std::to_string(maxBatchVertices) +
                                  "); it keeps its own renderer");
        return false;
    }
    // A merged batch draws one material: the other sub-meshes would vanish.
    return mesh->subMeshCount() == 1;
}

std::vector<engine::MeshRenderer*> RuntimeStaticBatcher::Combine(const std::vector<std::size_t>& indices) {
    // A vector with a linear search keeps the materials in the order they are first met, so
    // batches come out in list order and not in pointer order. Objects without a material share a
    // group under the null pointer.
    std::vector<std::pair<engine::Material*, std::vector<std::size_t>>> groups;
    for (const std::size_t i : indices) {
        if (!CanMerge(i)) continue;
        engine::Material* material = meshRenderers[i]->sharedMaterial();
        auto group = std::find_if(groups.begin(), groups.end(), [material](const auto& g) { return g.first == material; });
        if (group == groups.end()) group = groups.insert(groups.end(), {material, {}});
        group->second.push_back(i);
    }
    std::vector<engine::MeshRenderer*> created;
    for (const auto& [material, members] : groups) {
        std::vector<std::size_t> batch;
        int vertices = 0;
        for (const std::size_t i : members) {
            const int count = meshFilters[i]->sharedMesh.Get()->vertexCount();
            // Batches are filled greedily in list order. If the limit were 100, meshes of 60, 30
            // and 20 vertices would give one batch of 90 and one of 20. No batch exceeds the
            // limit, because CanMerge has turned away any single mesh above it.
            if (!batch.empty() && vertices + count > maxBatchVertices) {
                created.push_back(MergeBatch(batch, material));
                batch.clear();
                vertices = 0;
            }
            batch.push_back(i);
            vertices += count;
        }
        // The loop closes a batch only when the next mesh doesn't fit, so the last one is still
        // open here.
        if (!batch.empty()) created.push_back(MergeBatch(batch, material));
    }
    return created;
}

engine::MeshRenderer* RuntimeStaticBatcher::MergeBatch(const std::vector<std::size_t>& batch, engine::Material* material) {
    std::vector<engine::CombineInstance> parts;
    parts.reserve(batch.size());
    for (const std::size_t i : batch) {
        const engine::MeshFilter& filter = *meshFilters[i].Get();
        // Each part carries its object's local-to-world matrix, so placement goes into the merged
        // vertices and no transform is set on the new object.
        parts.push_back({filter.sharedMesh.Get(), filter.transform()->localToWorldMatrix(), 0});
        meshRenderers[i]->SetEnabled(false);
    }
    auto mesh = std::make_unique<engine::Mesh>("Combined Mesh");
    mesh->CombineMeshes(parts, true);
    engine::GameObject* merged = engine::GameObject::Create("Renderer");
    // The mesh filter takes over the mesh through the moved unique_ptr; the local `mesh` is empty
    // from here on.
    merged->AddComponent<engine::MeshFilter>()->AdoptMesh(std::move(mesh));
    engine::MeshRenderer* renderer = merged->AddComponent<engine::MeshRenderer>();
    // For the group without a material, the new renderer keeps whatever it was created with.
    if (material != nullptr) renderer->SetSharedMaterial(material);
    return renderer;
}
