/*
 * Converts animation curves and their keys to and from JSON. A curve becomes an array whose
 * elements go through the keyframe overloads, and both tangents of a key go through a pair of
 * helpers that carry infinity as a string. Reading is strict: it reports through the caller's
 * JsonReader and returns false at the first fault.
 */
#include "engine/data/CurveJson.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/base/JsonReader.h"
#include "engine/base/JsonWriter.h"

namespace engine {
namespace {

Json WriteTangent(float tangent) {
    // JSON has no number for infinity, so it travels as text that ReadTangent turns back.
    if (std::isinf(tangent)) return tangent > 0.0f ? "Infinity" : "-Infinity";
    return JsonWriter::WriteFloat(tangent);
}

bool ReadTangent(const Json& in, const char* key, float& tangent, JsonReader& reader) {
    const auto it = in.find(key);
    // An absent tangent is no fault and leaves the keyframe's value as it was.
    if (it == in.end()) return true;
    if (it->is_string()) {
        const std::string& text = it->get_ref<const std::string&>();
        if (text == "Infinity" || text == "-Infinity") {
            tangent = text[0] == '-' ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
            return true;
        }
        return reader.Fail(std::string(key) + ": expected a number, \"Infinity\" or \"-Infinity\"");
    }
    return reader.ReadField(in, key, tangent);
}

bool IsKeyframeKey(const std::string& key) {
    return key == "time" || key == "value" || key == "inTangent" || key == "outTangent";
}

} // namespace

Json ToJsonValue(const Keyframe& key) {
    Json out = Json::object();
    out["time"] = JsonWriter::WriteFloat(key.time);
    out["value"] = JsonWriter::WriteFloat(key.value);
    out["inTangent"] = WriteTangent(key.inTangent);
    out["outTangent"] = WriteTangent(key.outTangent);
    return out;
}

Json ToJsonValue(const AnimationCurve& curve) {
    Json out = Json::array();
    for (const Keyframe& key : curve.keys()) out.push_back(ToJsonValue(key));
    return out;
}

bool FromJsonValue(const Json& in, Keyframe& key, JsonReader& reader) {
    if (!in.is_object()) return reader.Fail("expected a key object {\"time\", \"value\", ...}");
    // Names are checked before any field is read, so a misspelt "inTangnt" is reported instead of
    // passing for a missing tangent.
    for (const auto& [name, item] : in.items()) {
        if (!IsKeyframeKey(name)) return reader.Fail("unknown key '" + name + "' in a curve key");
    }
    return reader.ReadField(in, "time", key.time) && reader.ReadField(in, "value", key.value) &&
           ReadTangent(in, "inTangent", key.inTangent, reader) && ReadTangent(in, "outTangent", key.outTangent, reader);
}

bool FromJsonValue(const Json& in, AnimationCurve& curve, JsonReader& reader) {
    if (!in.is_array()) return reader.Fail("expected an array of curve keys");
    std::vector<Keyframe> keys(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        // A reader per key lets the message carry the index, as in "[2]: unknown key 'tme' in a
        // curve key". Keys collect in a local vector, so a fault leaves the curve unchanged.
        JsonReader keyReader;
        if (!FromJsonValue(in[i], keys[i], keyReader)) return reader.Fail("[" + std::to_string(i) + "]: " + keyReader.Error());
    }
    curve.SetKeys(std::move(keys));
    return true;
}

} // namespace engine
