/*
 * Turns JSON object entries into detached GameObject trees in two phases. ReadObject makes a new
 * object or a template copy, fills it from its entry and recurses through ReadChildren. References
 * met in component fields wait in pending_ with the address of their field, until
 * ResolveReferences looks up their targets by id in ids_ or by path from the roots. A fault at any
 * depth is recorded by Fail, and the false or null that follows travels up to the public call.
 * Since ids_ and failed_ outlast a read, a reader serves one file.
 */
#include "engine/data/ObjectFileReader.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/ContentResources.h"
#include "engine/data/FieldTypes.h"
#include "engine/data/NamedFieldCollector.h"
#include "engine/data/ObjectCloner.h"
#include "engine/data/ObjectPath.h"
#include "engine/data/Template.h"

namespace engine {
namespace {

using Keys = std::initializer_list<std::string_view>;

const Keys kObjectKeys = {"name", "tag", "layer", "active", "position", "rotation", "scale", "id", "components", "children"};
const Keys kInstanceKeys = {"template", "overrides", "name", "tag", "layer", "active", "position", "rotation", "scale",
                           "id", "components", "children"};
// No "id", "children" or "template" here: an override changes objects that the template brought
// and adds none.
const Keys kOverrideKeys = {"path", "name", "tag", "layer", "active", "position", "rotation", "scale", "components"};
const Keys kComponentKeys = {"type", "enabled", "fields"};
// "index" counts only components of the same type on the target; without it the first one is
// meant.
const Keys kComponentOverrideKeys = {"type", "index", "enabled", "fields"};

std::string KeyList(Keys keys) {
    std::string text;
    for (const std::string_view key : keys) {
        if (!text.empty()) text += ", ";
        text += key;
    }
    return text;
}

// The key of `entry` that is not among `allowed`, or null.
const std::string* UnknownKey(const Json& entry, Keys allowed) {
    // Callers have checked that `entry` is a JSON object before they ask for its keys.
    for (const auto& item : entry.items()) {
        if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end()) return &item.key();
    }
    return nullptr;
}

// Far deeper than any level needs; a file nested deeper is broken, and reading it would run the
// stack out.
constexpr int kMaxDepth = 200;

// Lists nest in the label: Label("overrides[0].components", 1) gives "overrides[0].components[1]",
// the place shown in an error.
std::string Label(const std::string& list, std::size_t index) { return list + "[" + std::to_string(index) + "]"; }

// Reads object references into the file's queue; everything else like the base.
class QueuingFieldReader final : public FieldReader {
public:
    QueuingFieldReader(std::vector<ObjectFileReader::PendingReference>& pending, std::string objectPath)
        : pending_(pending), objectPath_(std::move(objectPath)) {}

    bool QueueReference(const ObjectReference& reference, void* field, ReferenceAssign assign) override {
        // Both paths are stored now because the reader and its scopes are gone by the time the
        // reference is resolved, and a fault found then must still name the field.
        pending_.push_back({reference, field, assign, objectPath_, Path()});
        return true;
    }

private:
    std::vector<ObjectFileReader::PendingReference>& pending_;
    std::string objectPath_;
};

// Holds depth_ one level higher for as long as it lives, so that the early returns of ReadChildren
// restore it too.
class DepthScope {
public:
    explicit DepthScope(int& depth) : depth_(depth) { ++depth_; }
    ~DepthScope() { --depth_; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;

private:
    int& depth_;
};

// The index-th component of `object` whose registered type is `typeName`.
Component* FindComponent(GameObject& object, const std::string& typeName, int index) {
    int seen = 0;
    for (const auto& c : object.components()) {
        // `seen` goes up only when the type matches, as && skips the right side otherwise. With
        // types A, B, A and index 1, the first A raises `seen` to 1, B leaves it alone, and the
        // second A is returned.
        if (ComponentRegistry::NameOf(*c) == typeName && seen++ == index) return c.get();
    }
    return nullptr;
}

} // namespace

ObjectFileReader::ObjectFileReader(std::string file) : file_(std::move(file)) {}

ObjectFileReader::~ObjectFileReader() = default;

// All or nothing: a fault in one entry drops the roots read before it. An empty array also gives
// an empty result, without a fault, so callers tell the two apart with Failed().
std::vector<std::unique_ptr<GameObject>> ObjectFileReader::ReadObjects(const Json& entries) {
    std::vector<std::unique_ptr<GameObject>> roots;
    if (!entries.is_array()) {
        Fail("", "objects", "expected an array of object entries");
        return roots;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::unique_ptr<GameObject> root = ReadObject(entries[i], "", Label("objects", i));
        if (root == nullptr) return {};
        roots.push_back(std::move(root));
    }
    // Paths are searched from the roots of the file, so this has to wait until the last root is
    // read. The views are plain pointers; `roots` keeps the ownership.
    std::vector<GameObject*> rootViews;
    for (const auto& root : roots) rootViews.push_back(root.get());
    if (!ResolveReferences(rootViews)) return {};
    return roots;
}

std::unique_ptr<GameObject> ObjectFileReader::ReadSingle(const Json& entry) {
    std::unique_ptr<GameObject> root = ReadObject(entry, "", "root");
    if (root == nullptr || !ResolveReferences({root.get()})) return nullptr;
    return root;
}

// Faults found before the object has a name are reported with the parent's path and `label`, such
// as "children[2]"; later ones use the object's own path.
std::unique_ptr<GameObject> ObjectFileReader::ReadObject(const Json& entry, const std::string& parentPath, const std::string& label) {
    if (!entry.is_object()) {
        Fail(parentPath, label, "an object entry is a JSON object");
        return nullptr;
    }
    const bool isInstance = entry.contains("template");
    std::unique_ptr<GameObject> object = isInstance ? MakeInstance(entry, parentPath, label) : nullptr;
    if (isInstance && object == nullptr) return nullptr;
    if (!isInstance) {
        const auto name = entry.find("name");
        if (name != entry.end() && !name->is_string()) {
            Fail(parentPath, label + ".name", "expected string");
            return nullptr;
        }
        object = GameObject::CreateDetached(name != entry.end() ? name->get<std::string>() : "GameObject");
    }
    // Taken after MakeInstance has applied the entry's name, so the path of a renamed instance
    // shows the new name and not the template's.
    const std::string path = ObjectPath::Join(parentPath, object->name());
    // Roots are read at depth_ 0, so depths 0 to 199 pass and an entry at depth 200 is refused
    // before its own children are looked at.
    if (depth_ >= kMaxDepth) {
        Fail(path, "children", "objects are nested more than " + std::to_string(kMaxDepth) + " levels deep");
        return nullptr;
    }
    const Keys allowed = isInstance ? kInstanceKeys : kObjectKeys;
    if (const std::string* unknown = UnknownKey(entry, allowed)) {
        Fail(path, *unknown, "unknown key (an object entry has: " + KeyList(allowed) + ")");
        return nullptr;
    }
    // An instance's overrides reach only what the template brought, never the additions below.
    const bool ok = ReadProperties(entry, *object, path) && ReadId(entry, *object, path) &&
                    (!isInstance || ApplyOverrides(entry, *object, path)) && ReadComponents(entry, *object, path) &&
                    ReadChildren(entry, *object, path);
    // On a fault the object is destroyed here together with the children it has already adopted.
    // Fail has emptied pending_ and ids_ by then, so no pointer into the tree is left in them.
    return ok ? std::move(object) : nullptr;
}

std::unique_ptr<GameObject> ObjectFileReader::MakeInstance(const Json& entry, const std::string& parentPath, const std::string& label) {
    const Json& templatePath = entry["template"];
    if (!templatePath.is_string() || templatePath.get_ref<const std::string&>().empty()) {
        Fail(parentPath, label + ".template", "expected a template's resource path");
        return nullptr;
    }
    const std::string& resourcePath = templatePath.get_ref<const std::string&>();
    const auto name = entry.find("name");
    if (name != entry.end() && !name->is_string()) {
        Fail(parentPath, label + ".name", "expected string");
        return nullptr;
    }
    ContentResources::Install();
    Asset* asset = Resources::TryLoad(resourcePath);
    if (asset == nullptr) {
        Fail(parentPath, label + ".template", "no template at '" + resourcePath + "' (missing, or its own error is logged above)");
        return nullptr;
    }
    // The path may lead to an asset of another type, which gets its own message instead of being
    // reported as missing.
    const auto* source = dynamic_cast<const Template*>(asset);
    if (source == nullptr) {
        Fail(parentPath, label + ".template", "'" + resourcePath + "' is a " + asset->AssetType() + ", not a Template");
        return nullptr;
    }
    // Overrides and additions work on this copy, not on the loaded template, so the next instance
    // of the same path does not see them.
    std::unique_ptr<GameObject> instance = ObjectCloner::CloneDetached(source->root());
    if (name != entry.end()) instance->SetName(name->get<std::string>());
    return instance;
}

// Serves object entries and overrides alike. A key that is absent leaves the object as it is: with
// its defaults when it is new, with the template's values when it came from one.
bool ObjectFileReader::ReadProperties(const Json& entry, GameObject& object, const std::string& path) {
    FieldReader reader;
    if (const auto tag = entry.find("tag"); tag != entry.end()) {
        if (!tag->is_string()) return Fail(path, "tag", "expected string");
        object.SetTag(tag->get<std::string>());
    }
    if (const auto layer = entry.find("layer"); layer != entry.end() && !ReadLayer(*layer, object, path)) return false;
    if (const auto active = entry.find("active"); active != entry.end()) {
        if (!active->is_boolean()) return Fail(path, "active", "expected boolean");
        object.SetActive(active->get<bool>());
    }
    Transform& t = *object.transform();
    // The three vectors start from the current pose, so a missing "position" or "scale" writes
    // back the value that was there.
    Vector3 position = t.localPosition();
    Vector3 euler = t.localEulerAngles();
    Vector3 scale = t.localScale();
    const bool hasRotation = entry.contains("rotation");
    for (auto [key, value] : {std::pair<const char*, Vector3*>{"position", &position}, {"rotation", &euler}, {"scale", &scale}}) {
        const auto it = entry.find(key);
        if (it == entry.end()) continue;
        const FieldReader::Scope scope(reader, key);
        if (!detail::ReadValue(*it, *value, reader)) return Fail(path, reader.ErrorPath(), reader.ErrorMessage());
    }
    t.SetLocalPosition(position);
    // Set only when the file gives it: a trip of the stored rotation through Euler angles and back
    // could change it by rounding.
    if (hasRotation) t.SetLocalEulerAngles(euler);
    t.SetLocalScale(scale);
    return true;
}

bool ObjectFileReader::ReadLayer(const Json& value, GameObject& object, const std::string& path) {
    if (value.is_string()) {
        const int layer = LayerMask::NameToLayer(value.get_ref<const std::string&>());
        if (layer < 0) return Fail(path, "layer", "no layer is named '" + value.get<std::string>() + "'");
        object.SetLayer(layer);
        return true;
    }
    if (!value.is_number_integer()) return Fail(path, "layer", "expected a layer number (0..31) or name");
    // Range-checked as 64 bits before the cast to int. 4294967297 is refused, where a plain
    // narrowing to 32 bits would turn it into layer 1.
    const std::int64_t layer = value.get<std::int64_t>();
    if (layer < 0 || layer >= LayerMask::kLayerCount) return Fail(path, "layer", "layer " + std::to_string(layer) + " is outside 0..31");
    object.SetLayer(static_cast<int>(layer));
    return true;
}

bool ObjectFileReader::ReadId(const Json& entry, GameObject& object, const std::string& path) {
    const auto id = entry.find("id");
    if (id == entry.end()) return true;
    if (!id->is_number_integer()) return Fail(path, "id", "expected an integer");
    const std::int64_t value = id->get<std::int64_t>();
    // emplace leaves an existing entry alone, so for a duplicate `it` is the first holder of the
    // id and the message can name it. The object pointer stays valid while the tree grows, because
    // moving a unique_ptr does not move the object it owns.
    const auto [it, added] = ids_.emplace(value, IdEntry{&object, path});
    if (!added) return Fail(path, "id", "id " + std::to_string(value) + " is already given to '" + it->second.path + "'");
    return true;
}

bool ObjectFileReader::ReadComponents(const Json& entry, GameObject& object, const std::string& path) {
    const auto components = entry.find("components");
    if (components == entry.end()) return true;
    if (!components->is_array()) return Fail(path, "components", "expected an array of component entries");
    for (std::size_t i = 0; i < components->size(); ++i) {
        if (!ReadComponentEntry((*components)[i], object, path, Label("components", i))) return false;
    }
    return true;
}

bool ObjectFileReader::ReadComponentEntry(const Json& entry, GameObject& object, const std::string& path, const std::string& label) {
    if (!entry.is_object()) return Fail(path, label, "a component entry is {\"type\", \"enabled\", \"fields\"}");
    if (const std::string* unknown = UnknownKey(entry, kComponentKeys))
        return Fail(path, label + "." + *unknown, "unknown key (a component entry has: " + KeyList(kComponentKeys) + ")");
    const auto type = entry.find("type");
    if (type == entry.end() || !type->is_string()) return Fail(path, label + ".type", "expected the component's type name");
    const std::string& typeName = type->get_ref<const std::string&>();
    // Each object already has its transform, and its pose is read by ReadProperties.
    if (typeName == "Transform")
        return Fail(path, label, "Transform is built in: set \"position\", \"rotation\" and \"scale\" on the object");
    std::unique_ptr<Component> made = ComponentRegistry::Create(typeName);
    if (made == nullptr) return Fail(path, label, "unknown component type '" + typeName + "'");
    if (!ReadEnabled(entry, *made, path, label)) return false;
    // A fault in the fields leaves the component attached; the object is then dropped as a whole
    // by ReadObject.
    Component* added = object.AddComponent(std::move(made));
    const auto fields = entry.find("fields");
    return fields == entry.end() || ReadComponentFields(*fields, *added, typeName, path);
}

// Without the key the component keeps its state: the default for a new one, the template's for an
// overridden one.
bool ObjectFileReader::ReadEnabled(const Json& entry, Component& component, const std::string& path, const std::string& label) {
    const auto enabled = entry.find("enabled");
    if (enabled == entry.end()) return true;
    if (!enabled->is_boolean()) return Fail(path, label + ".enabled", "expected boolean");
    component.SetEnabled(enabled->get<bool>());
    return true;
}

// Goes by the keys of the file and not by the declared fields, so a field that the file does not
// mention keeps its default or the template's value.
bool ObjectFileReader::ReadComponentFields(const Json& fields, Component& component, const std::string& typeName, const std::string& path) {
    if (!fields.is_object()) return Fail(path, typeName, "\"fields\" must be an object of field values");
    NamedFieldCollector declared;
    component.VisitComponentFields(declared);
    QueuingFieldReader reader(pending_, path);
    const FieldReader::Scope componentScope(reader, typeName);
    for (const auto& [key, value] : fields.items()) {
        const FieldReader::Scope fieldScope(reader, key);
        const NamedFieldCollector::Named* field = declared.Find(key);
        // An unknown key is put into the reader like a failed read, so that the check below
        // handles both and reports them with the same kind of path.
        if (field == nullptr) reader.Fail("unknown field (" + typeName + " has: " + declared.NameList() + ")");
        else field->field.type->read(value, field->field.value, reader);
        if (reader.Failed()) return Fail(path, reader.ErrorPath(), reader.ErrorMessage());
    }
    return true;
}

bool ObjectFileReader::ReadChildren(const Json& entry, GameObject& object, const std::string& path) {
    const auto children = entry.find("children");
    if (children == entry.end()) return true;
    if (!children->is_array()) return Fail(path, "children", "expected an array of object entries");
    const DepthScope deeper(depth_);
    for (std::size_t i = 0; i < children->size(); ++i) {
        // The child comes back with its whole subtree built, or null after a fault that is already
        // recorded, so nothing more is reported here.
        std::unique_ptr<GameObject> child = ReadObject((*children)[i], path, Label("children", i));
        if (child == nullptr) return false;
        Transform::Adopt(std::move(child), object.transform(), false);
    }
    return true;
}

bool ObjectFileReader::ApplyOverrides(const Json& entry, GameObject& instance, const std::string& path) {
    const auto overrides = entry.find("overrides");
    if (overrides == entry.end()) return true;
    if (!overrides->is_array()) return Fail(path, "overrides", "expected an array of override entries");
    // A component's fields are read once per instance: a second read of a list of references
    // would drop the list that the first read's pending references point into.
    std::vector<const Component*> overridden;
    // Overrides run in file order on the same instance. Once one has renamed "Arm" to "Leg", a
    // later one has to reach that object as "Leg".
    for (std::size_t i = 0; i < overrides->size(); ++i) {
        if (!ApplyOverride((*overrides)[i], instance, path, Label("overrides", i), overridden)) return false;
    }
    return true;
}

bool ObjectFileReader::ApplyOverride(const Json& entry, GameObject& instance, const std::string& path, const std::string& label,
                                     std::vector<const Component*>& overridden) {
    if (!entry.is_object()) return Fail(path, label, "an override entry is {\"path\", ...}");
    if (const std::string* unknown = UnknownKey(entry, kOverrideKeys))
        return Fail(path, label + "." + *unknown, "unknown key (an override has: " + KeyList(kOverrideKeys) + ")");
    const auto targetPath = entry.find("path");
    if (targetPath == entry.end() || !targetPath->is_string())
        return Fail(path, label + ".path", "expected the path of an object below the instance (\"\" for its root)");
    const std::string& below = targetPath->get_ref<const std::string&>();
    // Exactly one match is required: with several of the same name, the override could land on the
    // wrong object.
    const ObjectPath::Match match = ObjectPath::FindBelow(instance, below);
    if (match.count == 0) return Fail(path, label + ".path", "the template has no object '" + below + "'");
    if (match.count > 1) return Fail(path, label + ".path", "'" + below + "' names more than one object of the template");
    GameObject& target = *match.object;
    if (const auto name = entry.find("name"); name != entry.end()) {
        if (!name->is_string()) return Fail(path, label + ".name", "expected string");
        target.SetName(name->get<std::string>());
    }
    // Built from the path as written in the override, not from a name set just above. If "Wheel"
    // is renamed to "Tire", faults in this override still say "Wheel", which is what the file has.
    const std::string targetName = below.empty() ? path : ObjectPath::Join(path, below);
    return ReadProperties(entry, target, targetName) && OverrideComponents(entry, target, targetName, label, overridden);
}

bool ObjectFileReader::OverrideComponents(const Json& entry, GameObject& target, const std::string& targetPath, const std::string& label,
                                          std::vector<const Component*>& overridden) {
    const auto components = entry.find("components");
    if (components == entry.end()) return true;
    if (!components->is_array()) return Fail(targetPath, label + ".components", "expected an array of component overrides");
    for (std::size_t i = 0; i < components->size(); ++i) {
        const Json& item = (*components)[i];
        const std::string itemLabel = Label(label + ".components", i);
        if (!item.is_object()) return Fail(targetPath, itemLabel, "a component override is {\"type\", \"index\", \"enabled\", \"fields\"}");
        if (const std::string* unknown = UnknownKey(item, kComponentOverrideKeys))
            return Fail(targetPath, itemLabel + "." + *unknown, "unknown key (a component override has: " + KeyList(kComponentOverrideKeys) + ")");
        const auto type = item.find("type");
        if (type == item.end() || !type->is_string()) return Fail(targetPath, itemLabel + ".type", "expected the component's type name");
        const auto index = item.find("index");
        // Refusing values outside 0 to 1000 here also means that the cast to int below cannot
        // change the number.
        if (index != item.end() && (!index->is_number_integer() || index->get<std::int64_t>() < 0 || index->get<std::int64_t>() > 1000))
            return Fail(targetPath, itemLabel + ".index", "expected a whole number of 0 or more");
        const std::string& typeName = type->get_ref<const std::string&>();
        const int which = index != item.end() ? static_cast<int>(index->get<std::int64_t>()) : 0;
        Component* component = FindComponent(target, typeName, which);
        if (component == nullptr)
            return Fail(targetPath, itemLabel, "no " + typeName + (which > 0 ? " #" + std::to_string(which) : "") + " on this object to override");
        // Compares the component itself and not its type, so two components of one type may each
        // have an override. The list is shared by all overrides of the instance, so a repeat in a
        // later entry is found too.
        if (std::find(overridden.begin(), overridden.end(), component) != overridden.end())
            return Fail(targetPath, itemLabel, typeName + " is overridden twice in this instance; merge the two overrides");
        overridden.push_back(component);
        if (!ReadEnabled(item, *component, targetPath, itemLabel)) return false;
        const auto fields = item.find("fields");
        if (fields != item.end() && !ReadComponentFields(*fields, *component, typeName, targetPath)) return false;
    }
    return true;
}

bool ObjectFileReader::ResolveReferences(const std::vector<GameObject*>& roots) {
    std::vector<PendingReference> pending;
    // Takes over the whole queue, which leaves pending_ empty whether or not every reference is
    // resolved.
    pending.swap(pending_);
    for (const PendingReference& p : pending) {
        GameObject* target = nullptr;
        // An id wins over a path when the reference has one. Only objects with an entry of their
        // own in this file have ids; those inside a template copy are reached by path.
        if (p.reference.id) {
            const auto it = ids_.find(*p.reference.id);
            if (it == ids_.end()) return Fail(p.objectPath, p.fieldPath, "no object has id " + std::to_string(*p.reference.id) + " in this file");
            target = it->second.object;
        } else {
            const ObjectPath::Match match = ObjectPath::Find(roots, p.reference.path);
            if (match.count == 0) return Fail(p.objectPath, p.fieldPath, "no object at path '" + p.reference.path + "'");
            if (match.count > 1)
                return Fail(p.objectPath, p.fieldPath,
                            "path '" + p.reference.path + "' names more than one object; give the target an \"id\" and refer to that");
            target = match.object;
        }
        std::string whyNot;
        // Finding the object is not enough: `assign` may still turn it down for this field, and
        // its reason becomes the error message.
        if (!p.assign(p.field, *target, p.reference, whyNot)) return Fail(p.objectPath, p.fieldPath, whyNot);
    }
    return true;
}

// Keeps the first fault only, and returns false so that callers can report and leave in one
// statement. The queue and the ids are emptied because they point into trees that the callers are
// about to destroy. The texts are taken by value, so a path that came from ids_, as in ReadId,
// survives the clearing.
bool ObjectFileReader::Fail(std::string objectPath, std::string field, std::string message) {
    if (failed_) return false;
    failed_ = true;
    error_ = ContentError{file_, std::move(objectPath), std::move(field), std::move(message)};
    pending_.clear();
    ids_.clear();
    return false;
}

} // namespace engine
