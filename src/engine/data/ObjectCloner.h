#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/data/FieldVisitor.h"
#include "engine/data/IObjectRemap.h"

namespace engine {

class Component;
class GameObject;

// Copies an object and its subtree: names, tags, layers, active flags, local poses, and each
// component with its data fields (ENGINE_COMPONENT). References that point into the copied
// subtree are re-targeted to the copy; references to anything else keep their target. State
// that is not a data field starts from the component's defaults, as in a freshly loaded scene.
// Components whose type is not registered cannot be made again: they are left out, with an error.
class ObjectCloner final : public IObjectRemap {
public:
    // A detached copy: nothing of it wakes until it is attached to a scene.
    [[nodiscard]] static std::unique_ptr<GameObject> CloneDetached(const GameObject& source);

    [[nodiscard]] Object* Map(const Object* source) const override;

private:
    ObjectCloner() = default;
    [[nodiscard]] std::unique_ptr<GameObject> CopyTree(const GameObject& source);
    void CopyComponents(const GameObject& source, GameObject& copy);
    void CopyFields(Component& source, Component& copy);

    std::unordered_map<const Object*, Object*> copies_;
    // Both sides live for the one clone call that fills this.
    std::vector<std::pair<Component*, Component*>> componentPairs_;
    std::vector<FieldRef> sourceFields_;
    std::vector<FieldRef> copyFields_;
};

} // namespace engine
