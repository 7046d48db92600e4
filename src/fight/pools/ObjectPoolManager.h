#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/data/Template.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "fight/pools/ObjectPool.h"

namespace BaseCamp {

// One configured pool, as a scene sets it.
struct PoolItem {
    std::string poolName;
    engine::AssetRef<engine::Template> prefab;
    int initialSize = 10;      // copies made ahead of use
    bool createOnStart = true; // made on the manager's first frame (always, with createAllPoolsOnStart)
    ENGINE_FIELDS(PoolItem, poolName, prefab, initialSize, createOnStart)
};

// The process-wide store of reusable scene objects, in pools by name ("Expl": the impacts of
// the fight's template-only projectiles). Made on first use and kept across scenes; a manager
// that a later scene brings destroys itself and the first keeps its pools. Its object holds
// "Pools Container", which holds each pool's holder.
class ObjectPoolManager : public engine::Behaviour {
public:
    std::vector<PoolItem> poolItems;
    engine::Ref<engine::Transform> poolsContainer; // made at creation when not set
    bool dontDestroyOnLoad = true;
    bool createAllPoolsOnStart = true;
    ENGINE_COMPONENT(ObjectPoolManager, poolItems, poolsContainer, dontDestroyOnLoad, createAllPoolsOnStart)

    static constexpr float autoReturnSize = 1.0f; // what the fight's projectiles ask for their impacts

    // The manager; when none serves, a new object "ObjectPoolManager" with one, kept across scenes.
    static ObjectPoolManager* Instance();

    // Registers a pool of `initialSize` copies of `prefab` under `poolName` (the template's name
    // when empty); a name already taken is warned about and left as it is.
    void CreatePool(const engine::AssetRef<engine::Template>& prefab, int initialSize, std::string poolName);
    // A copy from the named pool at the pose, active; an unknown name is looked up among the
    // configured items and its pool made. Null (logged) when there is neither.
    engine::GameObject* GetFromPool(std::string_view poolName, engine::Vector3 position, engine::Quaternion rotation);
    // As GetFromPool, scaled to `size` on every axis, and handed back after `activeTime`
    // seconds of game time unless it was handed back (or destroyed) before. The scale stays.
    engine::GameObject* GetFromPoolWithAutoReturn(std::string_view poolName, engine::Vector3 position, engine::Quaternion rotation,
                                                  float size, float activeTime);
    // Hands `obj` back to the named pool; an unknown name is logged.
    void ReturnToPool(std::string_view poolName, engine::GameObject* obj);

    // Queries
    [[nodiscard]] ObjectPool* FindPool(std::string_view poolName) const;
    [[nodiscard]] std::size_t PoolCount() const { return pools.size(); }

    // Lifecycle
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ReturnLater(std::string poolName, engine::Ref<engine::GameObject> obj, std::uint64_t handOut, float seconds);
    [[nodiscard]] const PoolItem* ConfiguredItem(std::string_view poolName) const;

    std::map<std::string, std::unique_ptr<ObjectPool>, std::less<>> pools;
};

} // namespace BaseCamp
