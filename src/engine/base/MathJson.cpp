/*
 * Converts the math value types to and from JSON objects with one key per component. Each overload
 * only lists its keys and members; two shared templates do the work, handing every component to
 * the general JSON writer or reader. The keys in a type's write and read overloads must stay the
 * same, or saved values would no longer be found when read back.
 */
#include "engine/base/MathJson.h"

#include "engine/base/JsonReader.h"
#include "engine/base/JsonWriter.h"

#include <initializer_list>
#include <utility>

namespace engine {
namespace {

// Pairs a key with a reference to the caller's member, so reading writes straight into the value
// with no copy back. The reference stays writable even through the const elements of an
// initializer_list.
template <class T> struct MathPart {
    const char* name;
    T& value;
};

// Callers name T explicitly because it can't be deduced from nested braces. Keys come out in list
// order, as Json keeps insertion order.
template <class T> Json WriteComponents(std::initializer_list<std::pair<const char*, T>> components) {
    Json out = Json::object();
    // The writer chooses the form by T, so a float 0.05f comes out as 0.05 and not as its longer
    // double widening.
    for (const auto& [name, value] : components) out[name] = JsonWriter::Write(value);
    return out;
}

template <class T> bool ReadComponents(const Json& in, JsonReader& reader, std::initializer_list<MathPart<T>> components) {
    if (!in.is_object()) return reader.Fail("expected object");
    for (const MathPart<T>& component : components) {
        // Stops at the first component that fails. Those listed before it have already been
        // overwritten, so a failed read can leave a mix of new and old components.
        if (!reader.ReadField(in, component.name, component.value)) return false;
    }
    return true;
}

} // namespace

Json ToJsonValue(const Vector2& v) { return WriteComponents<float>({{"x", v.x}, {"y", v.y}}); }
Json ToJsonValue(const Vector3& v) { return WriteComponents<float>({{"x", v.x}, {"y", v.y}, {"z", v.z}}); }
Json ToJsonValue(const Vector4& v) { return WriteComponents<float>({{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}}); }
Json ToJsonValue(const Quaternion& q) { return WriteComponents<float>({{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}}); }
Json ToJsonValue(const Color& c) { return WriteComponents<float>({{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}); }
Json ToJsonValue(const Vector2Int& v) { return WriteComponents<int>({{"x", v.x}, {"y", v.y}}); }
Json ToJsonValue(const Vector3Int& v) { return WriteComponents<int>({{"x", v.x}, {"y", v.y}, {"z", v.z}}); }
// The byte channels are written as integers, so a full channel appears as 255 and not as a
// character or a fraction.
Json ToJsonValue(const Color32& c) {
    return WriteComponents<std::uint8_t>({{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}});
}
Json ToJsonValue(const Rect& r) {
    return WriteComponents<float>({{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}});
}

bool FromJsonValue(const Json& in, Vector2& v, JsonReader& reader) {
    return ReadComponents<float>(in, reader, {{"x", v.x}, {"y", v.y}});
}

bool FromJsonValue(const Json& in, Vector3& v, JsonReader& reader) {
    return ReadComponents<float>(in, reader, {{"x", v.x}, {"y", v.y}, {"z", v.z}});
}

bool FromJsonValue(const Json& in, Vector4& v, JsonReader& reader) {
    return ReadComponents<float>(in, reader, {{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}});
}

bool FromJsonValue(const Json& in, Quaternion& q, JsonReader& reader) {
    return ReadComponents<float>(in, reader, {{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}});
}

bool FromJsonValue(const Json& in, Color& c, JsonReader& reader) {
    return ReadComponents<float>(in, reader, {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}});
}

bool FromJsonValue(const Json& in, Vector2Int& v, JsonReader& reader) {
    return ReadComponents<int>(in, reader, {{"x", v.x}, {"y", v.y}});
}

bool FromJsonValue(const Json& in, Vector3Int& v, JsonReader& reader) {
    return ReadComponents<int>(in, reader, {{"x", v.x}, {"y", v.y}, {"z", v.z}});
}

// Read as std::uint8_t to match the members, since the references in the list can't bind to
// another type.
bool FromJsonValue(const Json& in, Color32& c, JsonReader& reader) {
    return ReadComponents<std::uint8_t>(in, reader, {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}});
}

// The size keys are spelled out in full here, matching what the Rect writer emits.
bool FromJsonValue(const Json& in, Rect& r, JsonReader& reader) {
    return ReadComponents<float>(in, reader, {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}});
}

} // namespace engine
