/*
 * Lends out copies of one template and takes them back for reuse. Two lists hold the copies: a
 * queue of waiting ones and the ones handed out, and a copy moves between them on each loan and
 * return. The pool grows by one when the queue runs dry. Copies may be destroyed from outside, so
 * the lists can hold dead references until the next loan sweeps them out.
 */
#include "fight/pools/ObjectPool.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "fight/pools/IPoolable.h"
#include "fight/pools/PooledObject.h"

namespace BaseCamp {

ObjectPool::ObjectPool(engine::AssetRef<engine::Template> prefab, int initialSize, engine::Transform* parent)
    : prefab(std::move(prefab)) {
    // The parameter of the same name has been moved from, so the member must be read through
    // `this`.
    const engine::Template* original = this->prefab.Get();
    const std::string name = original != nullptr ? original->root().name() : this->prefab.path();
    // The holder has to exist before the pool is filled, since new copies are made under it.
    this->parent = engine::GameObject::Create("Pool-" + name, parent)->transform();
    ExpandPool(initialSize);
}

engine::GameObject* ObjectPool::GetObject() {
    DropDestroyed();
    // A pool made with 2 copies makes a third here when a third is asked for while both are out.
    // If that fails, the caller gets null.
    if (inactiveObjects.empty()) ExpandPool(1);
    if (inactiveObjects.empty()) return nullptr;
    engine::Ref<engine::GameObject> next = inactiveObjects.front();
    inactiveObjects.pop_front();
    activeObjects.push_back(next);
    if (auto* mark = next->GetComponent<PooledObject>()) mark->MarkHandedOut();
    // The copy is still inactive and under the holder; placing and activating it is left to the
    // caller.
    return next.Get();
}

bool ObjectPool::ReturnObject(engine::GameObject& obj) {
    const auto out = std::find(activeObjects.begin(), activeObjects.end(), &obj);
    if (out == activeObjects.end()) {
        // Queued twice it would be handed out twice at once: two callers moving one object.
        engine::Debug::LogWarning("ObjectPool: '" + obj.name() + "' is not handed out by " +
                                  (parent ? parent->name() : std::string("its pool")) + "; the return is ignored");
        return false;
    }
    // Switched off first, so the move under the holder and back to its origin is not seen.
    obj.SetActive(false);
    activeObjects.erase(out);
    inactiveObjects.emplace_back(&obj);
    engine::Transform* self = obj.transform();
    self->SetParent(parent.Get(), false);
    self->SetLocalPosition(engine::Vector3::zero);
    self->SetLocalRotation(engine::Quaternion::identity);
    // Told last, when the object is already queued and parked, so the callback finds it in its
    // waiting state.
    if (auto* poolable = obj.GetComponent<IPoolable>()) poolable->OnReturnToPool();
    return true;
}

void ObjectPool::ExpandPool(int count) {
    const engine::Template* original = prefab.Get();
    if (original == nullptr) {
        // Asking for no copies of a missing template is not reported.
        if (count > 0) engine::Debug::LogError("ObjectPool: the template '" + prefab.path() + "' is missing; the pool stays empty");
        return;
    }
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy = engine::Instantiate(*original, parent.Get());
        if (copy == nullptr) return;
        copy->SetActive(false);
        inactiveObjects.emplace_back(copy);
        // A template may carry its own mark; otherwise one is added, so each copy knows the
        // template it came from.
        auto* mark = copy->GetComponent<PooledObject>();
        if (mark == nullptr) mark = copy->AddComponent<PooledObject>();
        mark->SetOriginalPrefab(prefab);
        if (auto* poolable = copy->GetComponent<IPoolable>()) poolable->OnCreateFromPool();
    }
}

int ObjectPool::ActiveCount() const {
    // Dead references stay listed until the next GetObject, so they are left out of the count
    // here.
    return static_cast<int>(std::count_if(activeObjects.begin(), activeObjects.end(), [](const auto& o) { return !o.IsNull(); }));
}

int ObjectPool::InactiveCount() const {
    return static_cast<int>(std::count_if(inactiveObjects.begin(), inactiveObjects.end(), [](const auto& o) { return !o.IsNull(); }));
}

bool ObjectPool::IsHandedOut(const engine::GameObject& obj) const {
    return std::find(activeObjects.begin(), activeObjects.end(), &obj) != activeObjects.end();
}

// Must run before the queue is read: a destroyed copy at its front would otherwise be handed out.
void ObjectPool::DropDestroyed() {
    std::erase_if(activeObjects, [](const auto& o) { return o.IsNull(); });
    std::erase_if(inactiveObjects, [](const auto& o) { return o.IsNull(); });
}

} // namespace BaseCamp
