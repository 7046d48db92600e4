/*
 * Keeps the path of the field being read and the first fault met, and parses references for the
 * field readers. Scopes append a step to the shared path and cut it off again when they end, so
 * they must nest; Fail copies the path as it stands at that moment. In this base, object
 * references can be parsed but not queued, while asset references are looked up at once.
 */
#include "engine/data/FieldReader.h"

#include <limits>

#include "engine/core/Resources.h"
#include "engine/data/ContentResources.h"

namespace engine {
namespace {

bool IsReferenceKey(const std::string& key) {
    return key == "path" || key == "id" || key == "component" || key == "index";
}

} // namespace

bool FieldReader::Fail(std::string_view message) {
    // Later faults are dropped, so an outer caller may call Fail again without hiding the inner,
    // more precise one.
    if (failed_) return false;
    failed_ = true;
    errorPath_ = path_;
    errorMessage_ = message.empty() ? "invalid value" : std::string(message);
    return false;
}

std::string FieldReader::ErrorText() const {
    if (errorPath_.empty()) return errorMessage_;
    return errorPath_ + ": " + errorMessage_;
}

// The length is taken before the step is added, and the destructor resizes to it. With path
// "waypoints[2]", field "speed" gives "waypoints[2].speed", and the end of the scope restores
// "waypoints[2]".
FieldReader::Scope::Scope(FieldReader& reader, std::string_view field) : reader_(reader), length_(reader.path_.size()) {
    if (!reader_.path_.empty()) reader_.path_ += '.';
    reader_.path_ += field;
}

FieldReader::Scope::Scope(FieldReader& reader, std::size_t index) : reader_(reader), length_(reader.path_.size()) {
    reader_.path_ += '[';
    reader_.path_ += std::to_string(index);
    reader_.path_ += ']';
}

FieldReader::KeyScope::KeyScope(FieldReader& reader, std::string_view key) : reader_(reader), length_(reader.path_.size()) {
    reader_.path_ += "[\"";
    reader_.path_ += key;
    reader_.path_ += "\"]";
}

bool FieldReader::ReadReference(const Json& in, ObjectReference& out) {
    // Clears whatever the caller's reference held, so optional parts absent from the JSON keep
    // their defaults.
    out = ObjectReference{};
    if (in.is_string()) {
        out.path = in.get<std::string>();
        if (out.path.empty()) return Fail("empty object path (use null for no object)");
        return true;
    }
    if (!in.is_object()) return Fail("expected an object path, {\"path\": ...}, {\"id\": ...} or null");
    for (const auto& [key, value] : in.items()) {
        if (!IsReferenceKey(key)) return Fail("unknown key '" + key + "' in a reference (path, id, component, index)");
    }
    const bool hasPath = in.contains("path");
    const bool hasId = in.contains("id");
    // Equal flags mean that both keys are there or neither is.
    if (hasPath == hasId) return Fail("a reference needs exactly one of \"path\" and \"id\"");
    if (hasPath) {
        const Json& path = in["path"];
        if (!path.is_string() || path.get_ref<const std::string&>().empty()) return Fail("\"path\" must be a non-empty string");
        out.path = path.get<std::string>();
    } else {
        const Json& id = in["id"];
        if (!id.is_number_integer()) return Fail("\"id\" must be an integer");
        out.id = id.get<std::int64_t>();
    }
    if (const auto it = in.find("component"); it != in.end()) {
        if (!it->is_string()) return Fail("\"component\" must be a component type name");
        out.component = it->get<std::string>();
    }
    if (const auto it = in.find("index"); it != in.end()) {
        // The range is tested on 64 bits before narrowing: with a 32-bit int, 2147483648 is
        // refused here instead of wrapping to a negative index.
        if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > std::numeric_limits<int>::max())
            return Fail("\"index\" must be a whole number of 0 or more");
        out.index = static_cast<int>(it->get<std::int64_t>());
    }
    return true;
}

bool FieldReader::QueueReference(const ObjectReference&, void*, ReferenceAssign) {
    return Fail("object references can only be used in scene and template files");
}

Asset* FieldReader::ResolveAsset(std::string_view path) {
    ContentResources::Install();
    Asset* asset = Resources::TryLoad(path);
    // The fault is recorded here, so a caller that gets null only has to return false.
    if (asset == nullptr) Fail("no asset at path '" + std::string(path) + "'");
    return asset;
}

} // namespace engine
