/*
 * Looks up the other side of a contact through its collider handle on each call, so the body is
 * the one attached now, and all three lookups give null once that collider is destroyed.
 */
#include "engine/physics/Collision.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collision::rigidbody() const {
    const Collider* other = other_.Get();
    return other != nullptr ? other->attachedRigidbody() : nullptr;
}

Transform* Collision::transform() const {
    if (const Rigidbody* body = rigidbody()) return body->transform();
    const Collider* other = other_.Get();
    return other != nullptr ? other->transform() : nullptr;
}

GameObject* Collision::gameObject() const {
    const Transform* t = transform();
    return t != nullptr ? t->gameObject() : nullptr;
}

ContactPoint Collision::GetContact(int index) const {
    // Checked before the cast below, which would turn -1 into a huge index. With three contacts, 0
    // to 2 pass.
    if (index < 0 || index >= contactCount()) {
        Debug::LogError("Collision: contact " + std::to_string(index) + " asked of " + std::to_string(contactCount()));
        return {};
    }
    return contacts_[static_cast<std::size_t>(index)];
}

} // namespace engine
