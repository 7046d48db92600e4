#include "engine/physics/PhysicsRecords.h"

namespace engine::detail {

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
