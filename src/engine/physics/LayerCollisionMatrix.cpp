/*
 * Holds a single process-wide table with one 32-bit mask per layer, where a set bit means the two
 * layers collide. Ignore writes each pair into both layers' masks, so a lookup from either side
 * gives the same answer. Each accepted change and each reset raises the version, even when no bit
 * differs.
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include <array>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/LayerMask.h"

namespace engine::detail {
namespace {

struct Table {
    std::array<std::uint32_t, LayerMask::kLayerCount> masks;
    std::uint64_t version = 1;
    Table() { masks.fill(0xFFFFFFFFu); }
};

Table& TheTable() {
    static Table table;
    return table;
}

bool IsLayer(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }

} // namespace

void LayerCollisionMatrix::Ignore(int layerA, int layerB, bool ignore) {
    if (!IsLayer(layerA) || !IsLayer(layerB)) {
        Debug::LogError("Physics: IgnoreLayerCollision needs layers 0..31, got " + std::to_string(layerA) + " and " +
                        std::to_string(layerB));
        return;
    }
    Table& table = TheTable();
    const std::uint32_t bitA = 1u << layerA;
    const std::uint32_t bitB = 1u << layerB;
    auto& maskA = table.masks[static_cast<std::size_t>(layerA)];
    auto& maskB = table.masks[static_cast<std::size_t>(layerB)];
    if (ignore) {
        // Ignoring layers 8 and 9 clears bit 9 in mask 8 and bit 8 in mask 9. For a layer against
        // itself both references name one mask.
        maskA &= ~bitB;
        maskB &= ~bitA;
    } else {
        maskA |= bitB;
        maskB |= bitA;
    }
    ++table.version;
}

bool LayerCollisionMatrix::IsIgnored(int layerA, int layerB) {
    // An unknown layer counts as not ignored here, while CollisionMask gives it an empty mask.
    if (!IsLayer(layerA) || !IsLayer(layerB)) return false;
    return (TheTable().masks[static_cast<std::size_t>(layerA)] & (1u << layerB)) == 0;
}

bool LayerCollisionMatrix::AnyCollide(int layersA, int layersB) {
    const Table& table = TheTable();
    // Unsigned, so the right shift brings in zeros and the loop ends even for a mask of -1.
    auto bits = static_cast<std::uint32_t>(layersA);
    const auto others = static_cast<std::uint32_t>(layersB);
    for (int layer = 0; bits != 0; ++layer, bits >>= 1) {
        if ((bits & 1u) != 0 && (table.masks[static_cast<std::size_t>(layer)] & others) != 0) return true;
    }
    return false;
}

int LayerCollisionMatrix::CollisionMask(int layer) {
    if (!IsLayer(layer)) return 0;
    return static_cast<int>(TheTable().masks[static_cast<std::size_t>(layer)]);
}

std::uint64_t LayerCollisionMatrix::version() { return TheTable().version; }

void LayerCollisionMatrix::Reset() {
    Table& table = TheTable();
    table.masks.fill(0xFFFFFFFFu);
    // Counts on rather than starting over, so a world holding an older version sees the change.
    ++table.version;
}

} // namespace engine::detail
