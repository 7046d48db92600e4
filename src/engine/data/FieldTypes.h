/*
 * Turns a C++ field type into a table of functions that write, read, copy and re-target a value
 * behind a void pointer. FieldTypeOf builds the table at compile time; its entries cast the
 * pointer back and, except for the plain copy, call WriteValue, ReadValue or RemapValue, which
 * choose a branch by type and recurse through containers and records. Records pass their fields to
 * small visitor structs through VisitFields. Reading stops at the first fault, and values read
 * before it stay changed. Object references go to the reader's queue, while asset references are
 * resolved at once.
 */
#pragma once
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/JsonReader.h"
#include "engine/base/JsonTypes.h"
#include "engine/base/JsonWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/CurveJson.h"
#include "engine/data/FieldReader.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/FieldWriter.h"
#include "engine/data/IObjectRemap.h"

// The field types that scene data, clones and dumps understand, and their one table each:
// bool, integers, floats, strings, enums (as integers), the math types and AnimationCurve,
// records with ENGINE_FIELDS, std::vector / std::optional / std::array / std::map<std::string, T>
// of these, Ref<GameObject> and Ref<SomeComponent> (written as paths or local ids), and
// AssetRef<SomeAsset> (written as resource paths).

namespace engine {

template <class T> [[nodiscard]] const FieldType& FieldTypeOf();

// Reads a record's fields strictly from a JSON object: each key must name a field.
template <class T> bool ReadRecordFields(const Json& in, T& record, FieldReader& reader);

namespace detail {

// Matches the exact type only: a const or reference-qualified Ref falls to the false case.
template <class T> struct IsRefType : std::false_type {};
template <class T> struct IsRefType<Ref<T>> : std::true_type {};
template <class T> struct IsAssetRefType : std::false_type {};
template <class T> struct IsAssetRefType<AssetRef<T>> : std::true_type {};

template <class T> constexpr bool IsObjectRef = IsRefType<T>::value;
template <class T> constexpr bool IsAssetRef = IsAssetRefType<T>::value;
// std::vector<bool> hands out proxies instead of bool&, so it cannot go through the
// element-by-element branches and is read and written whole.
template <class T> constexpr bool IsBoolVector = std::is_same_v<T, std::vector<bool>>;

// Whether a value of T may hold object references, which a clone has to re-target. Records are
// walked whatever they hold: their field list is only known at run time.
template <class T> constexpr bool MayHoldReferences() {
    // A container answers for its element type: std::vector<Ref<GameObject>> gives true, while
    // std::vector<float> gives false and so gets no remap function.
    if constexpr (IsObjectRef<T>) return true;
    else if constexpr (IsAssetRef<T> || HasJsonReadHook<T> || IsBoolVector<T>) return false;
    else if constexpr (IsOptional<T> || IsVector<T> || IsStdArray<T>) return MayHoldReferences<typename T::value_type>();
    else if constexpr (IsStringMap<T>) return MayHoldReferences<typename T::mapped_type>();
    else if constexpr (HasFields<T>) return true;
    else return false;
}

// Declared ahead because the record visitors below call these three, and these three call back
// into the record code.
template <class T> Json WriteValue(const T& value, FieldWriter& writer);
template <class T> bool ReadValue(const Json& in, T& value, FieldReader& reader);
template <class T> void RemapValue(T& value, const IObjectRemap& remap);

// Object references

template <class T> Component* PickComponent(GameObject& target, const ObjectReference& reference) {
    // Counts only the components that pass both filters. With index 1 and components Light, Door,
    // Light, a search for Light skips none at first (0 is not 1), passes over Door without
    // counting it, and returns the second Light.
    int seen = 0;
    for (const auto& owned : target.components()) {
        Component* c = owned.get();
        if (dynamic_cast<T*>(c) == nullptr) continue;
        if (!reference.component.empty() && ComponentRegistry::NameOf(*c) != reference.component) continue;
        if (seen++ == reference.index) return c;
    }
    return nullptr;
}

// Has the signature of a ReferenceAssign callback, so the field arrives as a void pointer and must
// really be a Ref<T> of this same T. On failure it leaves the field alone and puts the reason in
// whyNot, for the caller to report.
template <class T> bool AssignReference(void* field, GameObject& target, const ObjectReference& reference, std::string& whyNot) {
    auto& ref = *static_cast<Ref<T>*>(field);
    if constexpr (std::is_same_v<T, GameObject>) {
        if (!reference.component.empty()) {
            whyNot = "the field holds an object, not a component";
            return false;
        }
        ref = &target;
        return true;
    } else {
        Component* picked = PickComponent<T>(target, reference);
        if (picked == nullptr) {
            // The number is named only above 0: index 1 may give "object 'Door' has no Light #1
            // that fits the field".
            const std::string wanted = reference.component.empty() ? ComponentRegistry::NameOfType<T>() : reference.component;
            whyNot = "object '" + target.name() + "' has no " + wanted + (reference.index > 0 ? " #" + std::to_string(reference.index) : "") +
                     " that fits the field";
            return false;
        }
        // PickComponent has already tested this cast, so it cannot give null here.
        ref = dynamic_cast<T*>(picked);
        return true;
    }
}

template <class T> Json WriteReference(const Ref<T>& ref, FieldWriter& writer) {
    T* target = ref.Get();
    // An empty reference becomes null, which ReadReferenceValue reads back as an empty one.
    if (target == nullptr) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) return writer.WriteObjectReference(*target);
    else return writer.WriteComponentReference(*target);
}

// Null takes effect at once. Anything else is only parsed here: the reader gets the field's
// address and the typed assign function, and the reference keeps its old target until that
// function runs.
template <class T> bool ReadReferenceValue(const Json& in, Ref<T>& ref, FieldReader& reader) {
    if (in.is_null()) {
        ref.Reset();
        return true;
    }
    ObjectReference reference;
    if (!reader.ReadReference(in, reference)) return false;
    return reader.QueueReference(reference, &ref, &AssignReference<T>);
}

template <class T> void RemapReference(Ref<T>& ref, const IObjectRemap& remap) {
    T* target = ref.Get();
    if (target == nullptr) return;
    // A null result means the target lies outside the cloned subtree, so the reference goes on
    // pointing at the original object.
    Object* mapped = remap.Map(target);
    if (mapped != nullptr) ref = dynamic_cast<T*>(mapped);
}

// Asset references

template <class T> bool ReadAssetValue(const Json& in, AssetRef<T>& ref, FieldReader& reader) {
    if (in.is_null()) {
        ref = AssetRef<T>();
        return true;
    }
    if (!in.is_string()) return reader.Fail("expected a resource path or null");
    const std::string path = in.get<std::string>();
    if (path.empty()) return reader.Fail("empty resource path (use null for no asset)");
    Asset* asset = reader.ResolveAsset(path);
    if (asset == nullptr) return false;
    // The path may name an asset of another kind. The cast catches that while the field's path is
    // still known, so the fault names the field.
    T* typed = dynamic_cast<T*>(asset);
    if (typed == nullptr) return reader.Fail("'" + path + "' is a " + asset->AssetType() + ", which this field cannot hold");
    // The path is stored beside the pointer because WriteValue writes assets by path alone.
    ref.Set(path, typed);
    return true;
}

// Values read by the JSON records reader: scalars, strings, enums, math types, curves.

template <class T> bool ReadLeafValue(const Json& in, T& value, FieldReader& reader) {
    if constexpr (HasJsonReadHook<T> && HasJsonWriteHook<T>) {
        // The math types read like records: a misspelt component must not pass unnoticed.
        if (in.is_object()) {
            // The value's own written form serves as the list of allowed keys. A type written as
            // an array, such as a curve, has no such list and checks its keys in its own hook.
            const Json shape = ToJsonValue(value);
            if (shape.is_object()) {
                for (const auto& [key, item] : in.items()) {
                    if (!shape.contains(key)) return reader.Fail("unknown key '" + key + "'");
                }
            }
        }
    }
    // JsonReader knows nothing of the field path, so its message is passed to the FieldReader,
    // which adds the path.
    JsonReader leaf;
    if (leaf.Read(in, value)) return true;
    return reader.Fail(leaf.Error());
}

// Records

template <class T> struct RecordFieldNames {
    std::vector<const char*>& names;
    template <class F> void Field(const char* name, const F&) { names.push_back(name); }
};

template <class T> struct RecordFieldReader {
    const Json& in;
    FieldReader& reader;
    bool ok = true;
    template <class F> void Field(const char* name, F& value) {
        // VisitFields has no way to stop early, so after a fault the remaining fields are visited
        // but skipped.
        if (!ok) return;
        const auto it = in.find(name);
        if (it == in.end()) return;
        // The scope must be open during ReadValue, because Fail takes the path as it stands when
        // the fault occurs.
        const FieldReader::Scope scope(reader, name);
        ok = ReadValue(*it, value, reader);
    }
};

template <class T> struct RecordFieldWriter {
    Json& out;
    FieldWriter& writer;
    // Writes each visited field, even one that still has its default value.
    template <class F> void Field(const char* name, const F& value) { out[name] = WriteValue(value, writer); }
};

struct RecordFieldRemapper {
    const IObjectRemap& remap;
    template <class F> void Field(const char*, F& value) {
        // Decided at compile time, so fields that cannot hold references cost nothing in a clone.
        if constexpr (MayHoldReferences<F>()) RemapValue(value, remap);
    }
};

std::string ListFieldNames(const std::vector<const char*>& names);

// Runs before any field is read, so an unknown key leaves the record untouched. The names come
// from the record's own VisitFields, which keeps the check in step with its fields.
template <class T> bool CheckRecordKeys(const Json& in, const T& record, FieldReader& reader) {
    std::vector<const char*> names;
    RecordFieldNames<T> collect{names};
    record.VisitFields(collect);
    for (const auto& [key, item] : in.items()) {
        bool known = false;
        // The key is a std::string, so this compares the text and not the pointers.
        for (const char* name : names) known = known || key == name;
        if (known) continue;
        // Adds the unknown key to the path, since the message itself lists only the fields that
        // exist.
        const FieldReader::Scope scope(reader, key);
        return reader.Fail("unknown field (fields: " + ListFieldNames(names) + ")");
    }
    return true;
}

// Dispatch

template <class T> Json WriteValue(const T& value, FieldWriter& writer) {
    // The order of the branches is a rule: a type with a write hook uses it even if it would also
    // match a container or record branch below. ReadValue keeps the same order, so both directions
    // agree on the form.
    if constexpr (IsObjectRef<T>) return WriteReference(value, writer);
    else if constexpr (IsAssetRef<T>) return value.path().empty() ? Json(nullptr) : Json(value.path());
    else if constexpr (HasJsonWriteHook<T> || IsBoolVector<T>) return JsonWriter::Write(value);
    else if constexpr (IsOptional<T>) return value ? WriteValue(*value, writer) : Json(nullptr);
    else if constexpr (IsVector<T> || IsStdArray<T>) {
        Json out = Json::array();
        for (const auto& item : value) out.push_back(WriteValue(item, writer));
        return out;
    }
    else if constexpr (IsStringMap<T>) {
        Json out = Json::object();
        for (const auto& [key, item] : value) out[key] = WriteValue(item, writer);
        return out;
    }
    else if constexpr (HasFields<T>) {
        Json out = Json::object();
        RecordFieldWriter<T> fields{out, writer};
        value.VisitFields(fields);
        return out;
    }
    else return JsonWriter::Write(value);
}

template <class T> bool ReadValue(const Json& in, T& value, FieldReader& reader) {
    if constexpr (IsObjectRef<T>) return ReadReferenceValue(in, value, reader);
    else if constexpr (IsAssetRef<T>) return ReadAssetValue(in, value, reader);
    else if constexpr (HasJsonReadHook<T> || IsBoolVector<T>) return ReadLeafValue(in, value, reader);
    else if constexpr (IsOptional<T>) {
        if (in.is_null()) {
            value.reset();
            return true;
        }
        // A value already there is kept and read into, so record fields missing from the JSON keep
        // what they had.
        if (!value) value.emplace();
        return ReadValue(in, *value, reader);
    }
    else if constexpr (IsVector<T>) {
        if (!in.is_array()) return reader.Fail("expected array");
        // Clearing first makes resize build fresh elements, so none keeps data from an earlier
        // read. The full size is set before the loop, so no element moves while its address may be
        // waiting in the reference queue.
        value.clear();
        value.resize(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            const FieldReader::Scope scope(reader, i);
            if (!ReadValue(in[i], value[i], reader)) return false;
        }
        return true;
    }
    else if constexpr (IsStdArray<T>) {
        if (!in.is_array()) return reader.Fail("expected array");
        // A shorter list is accepted: [1, 2] read into an array of three sets the first two and
        // leaves the third as it was.
        if (in.size() > value.size()) return reader.Fail("expected at most " + std::to_string(value.size()) + " elements");
        for (std::size_t i = 0; i < in.size(); ++i) {
            const FieldReader::Scope scope(reader, i);
            if (!ReadValue(in[i], value[i], reader)) return false;
        }
        return true;
    }
    else if constexpr (IsStringMap<T>) {
        if (!in.is_object()) return reader.Fail("expected object");
        value.clear();
        for (const auto& [key, item] : in.items()) {
            const FieldReader::KeyScope scope(reader, key);
            // Each element starts from its default value, and it enters the map only after it was
            // read without a fault.
            typename T::mapped_type element{};
            if (!ReadValue(item, element, reader)) return false;
            value.insert_or_assign(key, std::move(element));
        }
        return true;
    }
    else if constexpr (HasFields<T>) return ReadRecordFields(in, value, reader);
    else return ReadLeafValue(in, value, reader);
}

template <class T> void RemapValue(T& value, const IObjectRemap& remap) {
    if constexpr (IsObjectRef<T>) RemapReference(value, remap);
    else if constexpr (!MayHoldReferences<T>()) return;
    else if constexpr (IsOptional<T>) {
        if (value) RemapValue(*value, remap);
    }
    else if constexpr (IsVector<T> || IsStdArray<T>) {
        for (auto& item : value) RemapValue(item, remap);
    }
    else if constexpr (IsStringMap<T>) {
        for (auto& [key, item] : value) RemapValue(item, remap);
    }
    else if constexpr (HasFields<T>) {
        RecordFieldRemapper fields{remap};
        value.VisitFields(fields);
    }
}

// The erased functions do not check the type: the pointer must address a T, which holds when the
// table came from FieldTypeOf for the field's own type.
template <class T> Json WriteErased(const void* value, FieldWriter& writer) {
    return WriteValue(*static_cast<const T*>(value), writer);
}

template <class T> bool ReadErased(const Json& in, void* value, FieldReader& reader) {
    return ReadValue(in, *static_cast<T*>(value), reader);
}

// A plain assignment, so references in the copy still need RemapErased before they can lead into
// the clone.
template <class T> void CopyErased(const void* from, void* to) {
    static_assert(std::is_copy_assignable_v<T>, "a data field must be copyable so clones can copy it");
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}

template <class T> void RemapErased(void* value, const IObjectRemap& remap) { RemapValue(*static_cast<T*>(value), remap); }

} // namespace detail

template <class T> const FieldType& FieldTypeOf() {
    static_assert(!std::is_const_v<T>, "a data field cannot be const");
    if constexpr (detail::IsObjectRef<T>) {
        using Target = typename std::remove_cvref_t<decltype(*std::declval<T>().Get())>;
        // Stops a Ref to anything else at compile time, since AssignReference can only supply an
        // object or one of its components.
        static_assert(std::is_same_v<Target, GameObject> || std::is_base_of_v<Component, Target>,
                      "Ref fields point at game objects or components; use AssetRef for assets");
    }
    // One constant table exists per type and lasts for the whole program, so callers may keep
    // pointers to it.
    static constexpr FieldType type{&detail::WriteErased<T>, &detail::ReadErased<T>, &detail::CopyErased<T>,
                                    detail::MayHoldReferences<T>() ? &detail::RemapErased<T> : nullptr};
    return type;
}

// Reads into the record in place: fields without a key keep their values, and after a fault the
// fields read before it keep their new ones.
template <class T> bool ReadRecordFields(const Json& in, T& record, FieldReader& reader) {
    if (!in.is_object()) return reader.Fail("expected object");
    if (!detail::CheckRecordKeys(in, record, reader)) return false;
    detail::RecordFieldReader<T> fields{in, reader};
    record.VisitFields(fields);
    return fields.ok;
}

} // namespace engine
