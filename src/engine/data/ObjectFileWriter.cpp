/*
 * Turns object trees into JSON by running the same writing code twice. The first pass runs
 * WriteEntry on the roots and drops its output, so that PathOrId can collect in needsId_ the
 * reference targets that no unique path names. NumberIds then fills ids_, and the second pass
 * writes the output that is kept. Component fields are written through FieldJsonWriter, which
 * hands this writer to the field's type, so references inside fields can come back to
 * WriteObjectReference and WriteComponentReference.
 */
#include "engine/data/ObjectFileWriter.h"

#include <algorithm>
#include <cmath>

#include "engine/base/JsonWriter.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/ObjectPath.h"

namespace engine {
namespace {

// Stores a visited field in out_ under its name, using the write function of the field's type. It
// holds only references, so it must not outlive the Json it fills; a repeated name would overwrite
// the earlier value.
class FieldJsonWriter final : public FieldVisitor {
public:
    FieldJsonWriter(Json& out, FieldWriter& writer) : out_(out), writer_(writer) {}
    void Field(const char* name, FieldRef field) override { out_[name] = field.type->write(field.value, writer_); }

private:
    Json& out_;
    FieldWriter& writer_;
};

// Euler angles read back from a quaternion carry float noise (89.99999 for 90); a ten-thousandth
// of a degree is far finer than anything authored and keeps a written file stable when it is
// read and written again.
float CleanAngle(float degrees) {
    const float rounded = std::round(degrees * 10000.0f) / 10000.0f;
    // Negative zero compares equal to 0, so -0.00001, which rounds to -0, comes back as plain 0
    // and the file shows no "-0".
    return rounded == 0.0f ? 0.0f : rounded;
}

Json WriteVector(Vector3 v) {
    Json out = Json::object();
    out["x"] = JsonWriter::WriteFloat(v.x);
    out["y"] = JsonWriter::WriteFloat(v.y);
    out["z"] = JsonWriter::WriteFloat(v.z);
    return out;
}

// Exact, unlike Vector3's ==, so a small offset is never written away.
bool IsExactly(Vector3 v, float x, float y, float z) { return v.x == x && v.y == y && v.z == z; }

// q and -q are the same rotation, so a w of -1 counts as no rotation too.
bool IsIdentity(Quaternion q) { return q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && (q.w == 1.0f || q.w == -1.0f); }

// Which of the object's components of the same registered type this one is.
int IndexAmongSameType(const Component& target, const std::string& typeName) {
    int index = 0;
    for (const auto& c : target.gameObject()->components()) {
        // Only components before the target are counted: among Transform, Gun, Radar, Gun the
        // first Gun gets 0 and the second gets 1.
        if (c.get() == &target) return index;
        if (ComponentRegistry::NameOf(*c) == typeName) ++index;
    }
    return index;
}

} // namespace

ObjectFileWriter::ObjectFileWriter(const std::vector<const GameObject*>& roots) {
    // ObjectPath walks mutable objects; nothing here changes them.
    for (const GameObject* root : roots) roots_.push_back(const_cast<GameObject*>(root));
}

Json ObjectFileWriter::WriteObjects(const std::vector<const GameObject*>& roots) {
    ObjectFileWriter writer(roots);
    for (const GameObject* root : roots) (void)writer.WriteEntry(*root);
    // The counter runs on across all roots, so an id is unique in the whole output and not just
    // within one root.
    int next = 1;
    for (const GameObject* root : roots) writer.NumberIds(*root, next);
    // Warnings about outside references are held back until this is cleared; otherwise both passes
    // would log them.
    writer.collecting_ = false;
    Json out = Json::array();
    for (const GameObject* root : roots) out.push_back(writer.WriteEntry(*root));
    return out;
}

// One root gives one entry, so front() has an element to return. References that leave this root's
// subtree become null.
Json ObjectFileWriter::WriteObject(const GameObject& root) { return WriteObjects({&root}).front(); }

Json ObjectFileWriter::WriteEntry(const GameObject& object) {
    Json entry = Json::object();
    entry["name"] = object.name();
    if (object.tag() != "Untagged") entry["tag"] = object.tag();
    if (object.layer() != 0) entry["layer"] = object.layer();
    if (!object.activeSelf()) entry["active"] = false;
    const Transform& t = *object.transform();
    if (!IsExactly(t.localPosition(), 0.0f, 0.0f, 0.0f)) entry["position"] = WriteVector(t.localPosition());
    if (!IsIdentity(t.localRotation())) {
        const Vector3 euler = t.localEulerAngles();
        entry["rotation"] = WriteVector({CleanAngle(euler.x), CleanAngle(euler.y), CleanAngle(euler.z)});
    }
    if (!IsExactly(t.localScale(), 1.0f, 1.0f, 1.0f)) entry["scale"] = WriteVector(t.localScale());
    // ids_ is still empty in the first pass, so the key appears only in the kept output, on
    // objects that a reference could not name by path.
    if (const auto id = ids_.find(&object); id != ids_.end()) entry["id"] = id->second;
    Json components = WriteComponents(object);
    if (!components.empty()) entry["components"] = std::move(components);
    if (!object.children().empty()) {
        Json children = Json::array();
        for (const auto& child : object.children()) children.push_back(WriteEntry(*child));
        entry["children"] = std::move(children);
    }
    return entry;
}

Json ObjectFileWriter::WriteComponents(const GameObject& object) {
    Json out = Json::array();
    const auto& components = object.components();
    // Starts at 1, so the component in slot 0 gets no entry here; the transform's values are
    // written by WriteEntry as position, rotation and scale.
    for (std::size_t i = 1; i < components.size(); ++i) {
        Component& component = *components[i];
        Json entry = Json::object();
        entry["type"] = ComponentRegistry::NameOf(component);
        if (!component.enabled()) entry["enabled"] = false;
        entry["fields"] = WriteFields(component);
        out.push_back(std::move(entry));
    }
    return out;
}

Json ObjectFileWriter::WriteFields(Component& component) {
    Json fields = Json::object();
    FieldJsonWriter writer(fields, *this);
    component.VisitComponentFields(writer);
    return fields;
}

Json ObjectFileWriter::WriteObjectReference(const GameObject& target) {
    if (!IsWritten(target)) {
        if (!collecting_)
            Debug::LogWarning("ObjectFileWriter: a reference to '" + ObjectPath::Of(target) + "', outside the written objects, is written as null");
        return nullptr;
    }
    return PathOrId(target);
}

Json ObjectFileWriter::WriteComponentReference(const Component& target) {
    const GameObject* object = target.gameObject();
    if (object == nullptr) return nullptr;
    Json where = WriteObjectReference(*object);
    // A reference to a Transform is written just like one to its object, with no "component" key.
    // Null passes through unchanged.
    if (where.is_null() || dynamic_cast<const Transform*>(&target) != nullptr) return where;
    Json out = Json::object();
    // A string is a path and anything else is an {"id": n} object. The second Gun on Level/Mech
    // becomes {"path": "Level/Mech", "component": "Gun", "index": 1}; index 0 is left out.
    if (where.is_string()) out["path"] = std::move(where);
    else out["id"] = where["id"];
    const std::string typeName = ComponentRegistry::NameOf(target);
    out["component"] = typeName;
    if (const int index = IndexAmongSameType(target, typeName); index > 0) out["index"] = index;
    return out;
}

bool ObjectFileWriter::IsWritten(const GameObject& object) const {
    // The walk starts at the object itself, so a root counts as written, and so does a root that
    // has a parent of its own.
    for (const GameObject* p = &object; p != nullptr; p = p->parent()) {
        if (IsRoot(*p)) return true;
    }
    return false;
}

bool ObjectFileWriter::IsRoot(const GameObject& object) const {
    return std::find(roots_.begin(), roots_.end(), &object) != roots_.end();
}

Json ObjectFileWriter::PathOrId(const GameObject& target) {
    if (const auto id = ids_.find(&target); id != ids_.end()) return Json{{"id", id->second}};
    std::string path = target.name();
    // Stops at the nearest written root, so the first step is a root's name, as ObjectPath::Find
    // expects: Turret grows to "Mech/Turret" and then "Level/Mech/Turret".
    for (const GameObject* p = &target; !IsRoot(*p) && p->parent() != nullptr; p = p->parent()) path = p->parent()->name() + "/" + path;
    const ObjectPath::Match match = ObjectPath::Find(roots_, path);
    // Two siblings named "Mech" give a count of 2, so the path is refused. The identity check
    // covers names that contain '/': a root called "A/B" yields a path that Find splits, which may
    // match child B of root A instead.
    if (match.count == 1 && match.object == &target) return path;
    if (collecting_) needsId_.insert(&target);
    // Only reached while collecting: by the second pass the target has its id.
    return Json{{"id", 0}};
}

void ObjectFileWriter::NumberIds(const GameObject& object, int& next) {
    // Parents are numbered before their children and siblings in order. Walking the tree, not the
    // unordered set, gives the same tree the same ids on every write.
    if (needsId_.contains(&object)) ids_.emplace(&object, next++);
    for (const auto& child : object.children()) NumberIds(*child, next);
}

} // namespace engine
