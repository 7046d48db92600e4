#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Paths of object names joined by '/' ("Level/Enemies/Mech1"), as content files write them.
class ObjectPath {
public:
    struct Match {
        GameObject* object = nullptr; // the first match
        int count = 0;                // how many objects the path names (more than 1: ambiguous)
    };

    // The first step names one of `roots`, each later step a child.
    [[nodiscard]] static Match Find(const std::vector<GameObject*>& roots, std::string_view path);
    // Every step names a child, starting below `start`; "" is `start` itself.
    [[nodiscard]] static Match FindBelow(GameObject& start, std::string_view path);
    // The names from the top of the object's hierarchy down to it.
    [[nodiscard]] static std::string Of(const GameObject& object);
    // Joins a parent path and a name.
    [[nodiscard]] static std::string Join(const std::string& parent, const std::string& name);
};

} // namespace engine
