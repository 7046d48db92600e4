/*
 * Resolves name paths one level at a time, and builds them by walking up the parents. Find and
 * FindBelow differ in how the first level is chosen; both then use Descend, which keeps every
 * object that matches so far, so the final count shows whether a path is ambiguous.
 */
#include "engine/data/ObjectPath.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> steps;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        // Empty steps are kept: "A//B" gives "A", "" and "B", and an empty step matches only an
        // object with an empty name.
        steps.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) return steps;
        start = slash + 1;
    }
}

// With two Mechs under Level, each holding a Turret, "Level/Mech/Turret" ends with count 2 and the
// first Turret as object. No match leaves null and 0.
ObjectPath::Match Descend(std::vector<GameObject*> level, const std::vector<std::string_view>& steps, std::size_t first) {
    for (std::size_t i = first; i < steps.size() && !level.empty(); ++i) {
        std::vector<GameObject*> next;
        for (GameObject* object : level) {
            for (const auto& child : object->children()) {
                if (child->name() == steps[i]) next.push_back(child.get());
            }
        }
        level.swap(next);
    }
    ObjectPath::Match match;
    match.count = static_cast<int>(level.size());
    if (!level.empty()) match.object = level.front();
    return match;
}

} // namespace

ObjectPath::Match ObjectPath::Find(const std::vector<GameObject*>& roots, std::string_view path) {
    if (path.empty()) return {};
    const std::vector<std::string_view> steps = Split(path);
    std::vector<GameObject*> level;
    for (GameObject* root : roots) {
        if (root->name() == steps.front()) level.push_back(root);
    }
    // Step 0 was already matched against the roots, so the descent begins at step 1.
    return Descend(std::move(level), steps, 1);
}

ObjectPath::Match ObjectPath::FindBelow(GameObject& start, std::string_view path) {
    if (path.empty()) return {&start, 1};
    return Descend({&start}, Split(path), 0);
}

std::string ObjectPath::Of(const GameObject& object) {
    std::string path = object.name();
    for (const GameObject* p = object.parent(); p != nullptr; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

std::string ObjectPath::Join(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

} // namespace engine
