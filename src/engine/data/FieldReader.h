#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/base/JsonTypes.h"
#include "engine/data/ObjectReference.h"

namespace engine {

class Asset;

// Reads content JSON into typed fields, strictly: an unknown key, a value of the wrong type or a
// reference that cannot be resolved is a fault, reported with the path of the field
// ("waypoints[2].speed"). Missing keys keep the field's value. Reading stops at the first fault.
//
// This base reads plain records and assets, which have no objects to point at: object
// references are faults here. The scene and template reader overrides QueueReference.
class FieldReader {
public:
    virtual ~FieldReader() = default;

    // Faults
    // Records "<message>" at the current path unless a fault is already recorded; returns false.
    bool Fail(std::string_view message);
    [[nodiscard]] bool Failed() const { return failed_; }
    [[nodiscard]] const std::string& ErrorPath() const { return errorPath_; }
    [[nodiscard]] const std::string& ErrorMessage() const { return errorMessage_; }
    // "<path>: <message>", or the message alone at the top level.
    [[nodiscard]] std::string ErrorText() const;
    [[nodiscard]] const std::string& Path() const { return path_; }

    // Names one more step of the path for as long as it lives.
    class Scope {
    public:
        Scope(FieldReader& reader, std::string_view field);
        Scope(FieldReader& reader, std::size_t index);
        ~Scope() { reader_.path_.resize(length_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        FieldReader& reader_;
        std::size_t length_;
    };
    // A map key step: ["key"].
    class KeyScope {
    public:
        KeyScope(FieldReader& reader, std::string_view key);
        ~KeyScope() { reader_.path_.resize(length_); }
        KeyScope(const KeyScope&) = delete;
        KeyScope& operator=(const KeyScope&) = delete;

    private:
        FieldReader& reader_;
        std::size_t length_;
    };

    // References
    // Parses the data form of an object reference: a path string, or an object with "path" or
    // "id" and optionally "component" and "index".
    bool ReadReference(const Json& in, ObjectReference& out);
    // Object references are resolved once every object of the file exists; `assign` fills the
    // field then. The base refuses them.
    virtual bool QueueReference(const ObjectReference& reference, void* field, ReferenceAssign assign);
    // Asset references are resolved at once, so a typo in a path is caught by the loader; null
    // (and a fault) when nothing is at the path.
    virtual Asset* ResolveAsset(std::string_view path);

private:
    std::string path_;
    std::string errorPath_;
    std::string errorMessage_;
    bool failed_ = false;
};

} // namespace engine
