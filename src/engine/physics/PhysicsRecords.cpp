/*
 * Finds, from the PhysicsObjectInfo behind a Bullet object's user pointer, the collider a contact
 * touched and whether a behaviour on that side wants to hear of it. The record id in the info is
 * looked up in the body table or the collider table, depending on its kind. The listener answer is
 * kept in the info under the caller's version number, so a changed version makes the next call
 * search again.
 */
#include "engine/physics/PhysicsRecords.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {
namespace {

bool HasListener(const GameObject* object) {
    if (object == nullptr) return false;
    for (const auto& component : object->components()) {
        if (component->IsBehaviour() && component->ListensToContacts()) return true;
    }
    return false;
}

bool HasListener(const Component* component) { return component != nullptr && HasListener(component->gameObject()); }

} // namespace

bool PhysicsTables::Listens(const PhysicsObjectInfo& info, std::uint64_t listenerVersion) const {
    // Version 0 means nothing is cached, so a call with 0 searches afresh even when the info also
    // holds 0.
    if (info.listenerVersion == listenerVersion && listenerVersion != 0) return info.hasListener;
    bool listens = false;
    if (info.kind == PhysicsObjectKind::Body) {
        if (const BodyRecord* body = bodies.Get(info.record)) {
            listens = HasListener(body->rigidbody.Get());
            for (std::size_t i = 0; i < body->colliders.size() && !listens; ++i) {
                const ColliderRecord* collider = colliders.Get(body->colliders[i]);
                listens = collider != nullptr && HasListener(collider->collider.Get());
            }
        }
    } else if (const ColliderRecord* collider = colliders.Get(info.record)) {
        const BodyRecord* body = bodies.Get(collider->body);
        // A collider standing alone has its own Bullet object, so the body it moves with is asked
        // as well; a null body id just finds none.
        listens = HasListener(collider->collider.Get()) || (body != nullptr && HasListener(body->rigidbody.Get()));
    }
    info.hasListener = listens;
    info.listenerVersion = listenerVersion;
    return listens;
}

ColliderRecord* PhysicsTables::ColliderAt(const btCollisionObject& object, int childIndex) const {
    const PhysicsObjectInfo* info = InfoOf(object);
    if (info == nullptr) return nullptr;
    if (info->kind == PhysicsObjectKind::Collider) return colliders.Get(info->record);
    const BodyRecord* body = bodies.Get(info->record);
    if (body == nullptr || body->children.empty()) return nullptr;
    // Bullet names the compound child for every convex part; a stray index falls back to the
    // first child rather than to nothing.
    const bool known = childIndex >= 0 && childIndex < static_cast<int>(body->children.size());
    return colliders.Get(body->children[known ? static_cast<std::size_t>(childIndex) : 0]);
}

} // namespace engine::detail
