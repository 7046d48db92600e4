#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/JsonTypes.h"
#include "engine/data/ContentError.h"
#include "engine/data/ObjectReference.h"

namespace engine {

class Component;
class GameObject;

// Reads the object entries of a scene or template file into detached objects. An entry is
//     {"name", "tag", "layer" (0..31 or a layer name), "active", "position", "rotation" (Euler
//      degrees), "scale", "id" (an integer other entries refer to), "components": [{"type",
//      "enabled", "fields": {...}}], "children": [entries]}
// or a template instance, {"template": "<resource path>", ...}, which copies the template and
// then applies, in this order, its own name and pose keys, "overrides": [{"path" (below the
// instance; "" for its root), name and pose keys, "components": [{"type", "index", "enabled",
// "fields"}]}] to the template's objects, and its own "components" and "children" as additions.
//
// References in fields are paths of names from a root entry of the file, or ids; they are
// resolved after the last entry, so they may point forwards. The first fault stops reading and
// nothing read is kept.
class ObjectFileReader {
public:
    // `file` names the file in errors (relative to the content folder).
    explicit ObjectFileReader(std::string file);
    ~ObjectFileReader();
    ObjectFileReader(const ObjectFileReader&) = delete;
    ObjectFileReader& operator=(const ObjectFileReader&) = delete;

    // A JSON array of root entries; empty on a fault.
    [[nodiscard]] std::vector<std::unique_ptr<GameObject>> ReadObjects(const Json& entries);
    // One root entry (a template's root); null on a fault.
    [[nodiscard]] std::unique_ptr<GameObject> ReadSingle(const Json& entry);

    [[nodiscard]] bool Failed() const { return failed_; }
    [[nodiscard]] const ContentError& Error() const { return error_; }

    // Field reference waiting for every object of the file to exist.
    struct PendingReference {
        ObjectReference reference;
        void* field;            // inside a component read by this reader; valid until it finishes
        ReferenceAssign assign;
        std::string objectPath;
        std::string fieldPath;
    };

private:
    struct IdEntry {
        GameObject* object; // owned by the trees being read
        std::string path;
    };

    [[nodiscard]] std::unique_ptr<GameObject> ReadObject(const Json& entry, const std::string& parentPath, const std::string& label);
    [[nodiscard]] std::unique_ptr<GameObject> MakeInstance(const Json& entry, const std::string& parentPath, const std::string& label);
    bool ReadProperties(const Json& entry, GameObject& object, const std::string& path);
    bool ReadLayer(const Json& value, GameObject& object, const std::string& path);
    bool ReadId(const Json& entry, GameObject& object, const std::string& path);
    bool ReadComponents(const Json& entry, GameObject& object, const std::string& path);
    bool ReadComponentEntry(const Json& entry, GameObject& object, const std::string& path, const std::string& label);
    bool ReadEnabled(const Json& entry, Component& component, const std::string& path, const std::string& label);
    bool ReadComponentFields(const Json& fields, Component& component, const std::string& typeName, const std::string& path);
    bool ReadChildren(const Json& entry, GameObject& object, const std::string& path);
    bool ApplyOverrides(const Json& entry, GameObject& instance, const std::string& path);
    bool ApplyOverride(const Json& entry, GameObject& instance, const std::string& path, const std::string& label,
                       std::vector<const Component*>& overridden);
    bool OverrideComponents(const Json& entry, GameObject& target, const std::string& targetPath, const std::string& label,
                            std::vector<const Component*>& overridden);
    bool ResolveReferences(const std::vector<GameObject*>& roots);
    bool Fail(std::string objectPath, std::string field, std::string message);

    std::string file_;
    std::vector<PendingReference> pending_;
    std::unordered_map<std::int64_t, IdEntry> ids_;
    ContentError error_;
    int depth_ = 0; // of the entry being read, below the file's roots
    bool failed_ = false;
};

} // namespace engine
