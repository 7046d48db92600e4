#pragma once
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/JsonTypes.h"
#include "engine/data/FieldWriter.h"

namespace engine {

class Component;
class GameObject;

// Writes objects as the entries ObjectFileReader reads, from the same field declarations: a debug
// dump, a template file's root, or a whole scene. Keys at their defaults (tag "Untagged", layer 0,
// active, zero position, no rotation, unit scale, enabled) are left out; every data field is
// written. Template instances are written out in full. References are written as paths from the
// written roots, or as local ids where a path would name more than one object; references to
// objects outside the written roots are written as null, with a warning.
class ObjectFileWriter final : public FieldWriter {
public:
    [[nodiscard]] static Json WriteObjects(const std::vector<const GameObject*>& roots);
    [[nodiscard]] static Json WriteObject(const GameObject& root);

    [[nodiscard]] Json WriteObjectReference(const GameObject& target) override;
    [[nodiscard]] Json WriteComponentReference(const Component& target) override;

private:
    explicit ObjectFileWriter(const std::vector<const GameObject*>& roots);
    [[nodiscard]] Json WriteEntry(const GameObject& object);
    [[nodiscard]] Json WriteComponents(const GameObject& object);
    [[nodiscard]] Json WriteFields(Component& component);
    [[nodiscard]] bool IsWritten(const GameObject& object) const;
    [[nodiscard]] bool IsRoot(const GameObject& object) const;
    // A path when it names only the target; else marks the target for an id.
    [[nodiscard]] Json PathOrId(const GameObject& target);
    void NumberIds(const GameObject& object, int& next);

    std::vector<GameObject*> roots_;
    std::unordered_set<const GameObject*> needsId_;
    std::unordered_map<const GameObject*, int> ids_;
    bool collecting_ = true; // first pass: find the targets that need ids, output discarded
};

} // namespace engine
