#pragma once
#include <cstdint>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/data/Template.h"

namespace BaseCamp {

// The mark of an object that belongs to a pool: the template it was made from, and which
// hand-out it is on, so a late automatic return of an earlier hand-out leaves it alone.
class PooledObject : public engine::Behaviour {
public:
    engine::AssetRef<engine::Template> originalPrefab;
    ENGINE_COMPONENT(PooledObject, originalPrefab)

    // Properties
    [[nodiscard]] const engine::AssetRef<engine::Template>& OriginalPrefab() const { return originalPrefab; }
    void SetOriginalPrefab(engine::AssetRef<engine::Template> prefab) { originalPrefab = std::move(prefab); }
    // Counts the times the object was handed out; 0 while it never was.
    [[nodiscard]] std::uint64_t HandOut() const { return handOut_; }
    void MarkHandedOut() { ++handOut_; }

private:
    std::uint64_t handOut_ = 0;
};

} // namespace BaseCamp
