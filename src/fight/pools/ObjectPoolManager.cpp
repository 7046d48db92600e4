/*
 * Keeps pools of reusable scene objects by name, hands out copies and takes them back on request
 * or after a delay. Awake settles which manager serves, Start builds the configured pools, and
 * GetFromPool builds a configured one that is still missing. The timed variant goes through
 * GetFromPool, then starts a coroutine that ends in ReturnToPool unless the copy was destroyed,
 * switched off or handed out afresh meanwhile. The map owns the pools, so FindPool only lends a
 * pointer.
 */
#include "fight/pools/ObjectPoolManager.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "fight/pools/PooledObject.h"

namespace BaseCamp {

namespace {

using Managers = engine::Singleton<ObjectPoolManager>;

} // namespace

ObjectPoolManager* ObjectPoolManager::Instance() {
    if (ObjectPoolManager* manager = Managers::Get()) return manager;
    // A live manager claims the service as it wakes, so none serving means none exists.
    engine::GameObject* object = engine::GameObject::Create("ObjectPoolManager");
    return object->AddComponent<ObjectPoolManager>();
}

void ObjectPoolManager::Awake() {
    // A duplicate must leave before the claim and the container below, or it would compete with
    // the manager that already serves.
    if (ObjectPoolManager* first = Managers::Get(); first != nullptr && first != this) {
        Destroy(gameObject());
        return;
    }
    if (dontDestroyOnLoad) {
        (void)Managers::ClaimPersistent(*this);
    } else {
        (void)Managers::ClaimForScene(*this);
    }
    if (!poolsContainer) poolsContainer = engine::GameObject::Create("Pools Container", transform())->transform();
}

void ObjectPoolManager::Start() {
    // A duplicate turned away in Awake serves nothing, so it builds no pools even if its Start
    // still runs.
    if (!Managers::Is(*this)) return;
    for (const PoolItem& item : poolItems) {
        // With createAllPoolsOnStart set, an item's own createOnStart is ignored and incomplete
        // items are skipped. Otherwise a flagged item with an empty name goes through, and
        // CreatePool names its pool.
        if (createAllPoolsOnStart) {
            if (item.poolName.empty() || item.prefab.IsEmpty()) {
                engine::Debug::LogWarning("Pool item has missing data (name or prefab)");
                continue;
            }
            CreatePool(item.prefab, item.initialSize, item.poolName);
        } else if (item.createOnStart) {
            CreatePool(item.prefab, item.initialSize, item.poolName);
        }
    }
}

void ObjectPoolManager::OnDestroy() { Managers::Release(*this); }

void ObjectPoolManager::CreatePool(const engine::AssetRef<engine::Template>& prefab, int initialSize, std::string poolName) {
    const engine::Template* original = prefab.Get();
    if (poolName.empty()) poolName = original != nullptr ? original->root().name() : prefab.path();
    // Checked before the ObjectPool is built, because its constructor already makes a holder and
    // copies in the scene.
    if (pools.contains(poolName)) {
        engine::Debug::LogWarning("Pool with name '" + poolName + "' already exists!");
        return;
    }
    pools.emplace(poolName, std::make_unique<ObjectPool>(prefab, initialSize, poolsContainer.Get()));
}

engine::GameObject* ObjectPoolManager::GetFromPool(std::string_view poolName, engine::Vector3 position, engine::Quaternion rotation) {
    ObjectPool* pool = FindPool(poolName);
    if (pool == nullptr) {
        const PoolItem* item = ConfiguredItem(poolName);
        // The template is resolved first, so the name is not taken by a pool that has nothing to
        // copy.
        if (item == nullptr || item->prefab.Get() == nullptr) {
            engine::Debug::LogError("Pool '" + std::string(poolName) + "' doesn't exist and couldn't be created automatically!");
            return nullptr;
        }
        CreatePool(item->prefab, item->initialSize, std::string(poolName));
        pool = FindPool(poolName);
        // An empty name can still miss here, since CreatePool files that pool under the template's
        // name.
        if (pool == nullptr) return nullptr;
    }
    engine::GameObject* obj = pool->GetObject();
    if (obj == nullptr) return nullptr;
    // Posed while still inactive, so whatever runs on activation sees the final place.
    obj->transform()->SetPosition(position);
    obj->transform()->SetRotation(rotation);
    obj->SetActive(true);
    return obj;
}

engine::GameObject* ObjectPoolManager::GetFromPoolWithAutoReturn(std::string_view poolName, engine::Vector3 position,
                                                                 engine::Quaternion rotation, float size, float activeTime) {
    engine::GameObject* obj = GetFromPool(poolName, position, rotation);
    if (obj == nullptr) return nullptr;
    obj->transform()->SetLocalScale(engine::Vector3(size, size, size));
    const PooledObject* mark = obj->GetComponent<PooledObject>();
    // The coroutine outlives this call, so it gets its own copy of the name; the view's characters
    // may be gone by the time it wakes.
    StartCoroutine(ReturnLater(std::string(poolName), obj, mark != nullptr ? mark->HandOut() : 0, activeTime));
    return obj;
}

void ObjectPoolManager::ReturnToPool(std::string_view poolName, engine::GameObject* obj) {
    ObjectPool* pool = FindPool(poolName);
    if (pool == nullptr) {
        engine::Debug::LogError("Pool '" + std::string(poolName) + "' doesn't exist!");
        return;
    }
    if (obj != nullptr) (void)pool->ReturnObject(*obj);
}

// Only the hand-out the timer was started for: an object handed back early and handed out again
// since belongs to its new user, whose own timer (if any) returns it.
engine::Routine ObjectPoolManager::ReturnLater(std::string poolName, engine::Ref<engine::GameObject> obj, std::uint64_t handOut,
                                               float seconds) {
    co_await engine::WaitForSeconds{seconds};
    engine::GameObject* live = obj.Get();
    if (live == nullptr || !live->activeSelf()) co_return;
    const PooledObject* mark = live->GetComponent<PooledObject>();
    // If the timer began on hand-out 3 and the copy is now on 4, it stays out. Without a mark
    // there is no count to compare, and the copy goes back.
    if (mark != nullptr && mark->HandOut() != handOut) co_return;
    ReturnToPool(poolName, live);
}

ObjectPool* ObjectPoolManager::FindPool(std::string_view poolName) const {
    const auto found = pools.find(poolName);
    return found != pools.end() ? found->second.get() : nullptr;
}

// The first match wins, and the returned pointer holds only while poolItems is not changed.
const PoolItem* ObjectPoolManager::ConfiguredItem(std::string_view poolName) const {
    for (const PoolItem& item : poolItems) {
        if (item.poolName == poolName) return &item;
    }
    return nullptr;
}

} // namespace BaseCamp
