/*
 * Logs both object names from the parent-change callback, writing "null" as the parent when the
 * object has become a scene root.
 */
#include "game/core/dev/ParentDetParentWatcherector.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"

void ParentDetParentWatcherector::OnTransformParentChanged() {
    const engine::Transform* parent = transform()->parent();
    const std::string parentName = parent != nullptr ? parent->name() : "null";
    engine::Debug::LogWarning("ParentDetParentWatcherector: '" + gameObject()->name() + "' got the new parent '" + parentName + "'");
}
