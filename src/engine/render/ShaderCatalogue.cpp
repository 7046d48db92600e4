/*
 * Turns the shader list in a JSON file and the GLSL files it names into an in-memory catalogue,
 * then picks an entry for a material's shader name. Loading parses into a temporary record, checks
 * the entries, reads the sources and only then replaces the members. Drawing code resolves a name
 * to an entry, whose vertex and fragment file names are the keys to the source texts. Shaders can
 * also be added straight from memory.
 */
#include "engine/render/ShaderCatalogue.h"

#include <set>
#include <utility>

#include "engine/base/Json.h"
#include "engine/data/ContentFolder.h"
#include "engine/data/FieldReader.h"
#include "engine/data/FieldTypes.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "shaders/";
constexpr std::string_view kVersion = "#version 330 core";
// A shader is a few kilobytes; a source file far larger is refused unread.
constexpr std::uintmax_t kMaxSourceBytes = 1u << 20;

struct CatalogueFile {
    std::vector<ShaderEntry> shaders;
    std::string fallback = "Standard";
    std::map<std::string, std::vector<float>> defaults;
    ENGINE_FIELDS(CatalogueFile, shaders, fallback, defaults)
};

ContentLoadResult Fault(std::string file, std::string field, std::string message) {
    return ContentLoadResult::Failure(ContentError{std::move(file), "", std::move(field), std::move(message)});
}

// These words must stay in step with ShaderEntry::blendMode(), which treats a word it does not
// know as opaque; a new mode needs a change in both.
bool KnownBlend(const std::string& blend) { return blend == "opaque" || blend == "alpha" || blend == "additive"; }

// The first fault of the catalogue's entries, if any.
ContentLoadResult CheckEntries(const CatalogueFile& catalogue) {
    const std::string file(ShaderCatalogue::kFile);
    std::set<std::string> names;
    for (std::size_t i = 0; i < catalogue.shaders.size(); ++i) {
        const ShaderEntry& entry = catalogue.shaders[i];
        // The path names the entry by its index: a bad blend in the third shader is reported at
        // "shaders[2].blend".
        const std::string field = "shaders[" + std::to_string(i) + "]";
        if (entry.name.empty()) return Fault(file, field + ".name", "a shader needs a name");
        // insert() reports false for a repeat. Find() stops at the first entry of a name, so a
        // second one could not be reached by its name.
        if (!names.insert(entry.name).second) return Fault(file, field + ".name", "'" + entry.name + "' is listed twice");
        if (entry.vertex.empty() || entry.fragment.empty()) return Fault(file, field, "'" + entry.name + "' needs a vertex and a fragment file");
        if (!KnownBlend(entry.blend)) return Fault(file, field + ".blend", "'" + entry.blend + "' is not opaque, alpha or additive");
    }
    // An empty shader list fails here too, as no name can then match the fallback.
    if (names.count(catalogue.fallback) == 0) return Fault(file, "fallback", "no shader is named '" + catalogue.fallback + "'");
    for (const auto& [property, values] : catalogue.defaults) {
        if (values.empty() || values.size() > 4) return Fault(file, "defaults." + property, "give 1 to 4 numbers");
    }
    return {};
}

} // namespace

ShaderBlend ShaderEntry::blendMode() const {
    if (blend == "alpha") return ShaderBlend::Alpha;
    if (blend == "additive") return ShaderBlend::Additive;
    return ShaderBlend::Opaque;
}

ContentLoadResult ShaderCatalogue::Load() {
    Json json;
    if (ContentLoadResult read = ContentFolder::ReadJson(kFile, json); !read) return read;
    CatalogueFile catalogue;
    FieldReader reader;
    if (!ReadRecordFields(json, catalogue, reader)) return Fault(std::string(kFile), reader.ErrorPath(), reader.ErrorMessage());
    if (ContentLoadResult checked = CheckEntries(catalogue); !checked) return checked;
    std::map<std::string, std::string> sources;
    for (const ShaderEntry& entry : catalogue.shaders) {
        for (const std::string& file : {entry.vertex, entry.fragment}) {
            // Shaders may share a file, such as one vertex shader for several entries; it is read
            // and checked once.
            if (sources.count(file) != 0) continue;
            std::string text;
            if (ContentLoadResult source = CheckSource(std::string(kFolder) + file, &text); !source) return source;
            sources.emplace(file, std::move(text));
        }
    }
    // Reached only when every check and read has passed, so a failed Load() leaves the earlier
    // catalogue whole.
    entries_ = std::move(catalogue.shaders);
    sources_ = std::move(sources);
    defaults_ = std::move(catalogue.defaults);
    fallback_ = std::move(catalogue.fallback);
    return {};
}

// Both sources are stored before the entry is moved from, as its file names are their keys. A file
// name already in use gets the new text for every entry that names it. An entry of a known name is
// replaced in place, which keeps its rank in the match order of Resolve().
void ShaderCatalogue::Add(ShaderEntry entry, std::string vertexSource, std::string fragmentSource) {
    sources_[entry.vertex] = std::move(vertexSource);
    sources_[entry.fragment] = std::move(fragmentSource);
    for (ShaderEntry& existing : entries_) {
        if (existing.name == entry.name) {
            existing = std::move(entry);
            return;
        }
    }
    // The first shader added to an empty catalogue becomes the fallback; its name is copied before
    // the move below empties the entry.
    if (fallback_.empty()) fallback_ = entry.name;
    entries_.push_back(std::move(entry));
}

const std::string& ShaderCatalogue::Source(const std::string& file) const {
    // Static, so the reference returned for an unknown file outlives the call.
    static const std::string none;
    const auto it = sources_.find(file);
    return it != sources_.end() ? it->second : none;
}

// The pointer leads into entries_: a later Load(), or an Add() that grows the vector, can leave it
// dangling.
const ShaderEntry* ShaderCatalogue::Find(std::string_view name) const {
    for (const ShaderEntry& entry : entries_) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

// With "Standard" listed first and "Unlit/Color" matching "Unlit", the name "Unlit/Texture" has no
// exact entry but contains "Unlit", so it gets "Unlit/Color". Case counts, and among several
// matching entries the earliest wins.
const ShaderEntry* ShaderCatalogue::Resolve(std::string_view materialShader) const {
    if (const ShaderEntry* exact = Find(materialShader)) return exact;
    for (const ShaderEntry& entry : entries_) {
        for (const std::string& part : entry.matches) {
            // An empty part is found in every name and would capture all materials, so it is
            // skipped.
            if (!part.empty() && materialShader.find(part) != std::string_view::npos) return &entry;
        }
    }
    if (const ShaderEntry* fallback = Find(fallback_)) return fallback;
    return entries_.empty() ? nullptr : &entries_.front();
}

ContentLoadResult ShaderCatalogue::CheckSource(std::string_view name, std::string* text) {
    std::string whyNot;
    const std::optional<std::string> read = ContentFolder::ReadText(name, &whyNot, kMaxSourceBytes);
    if (!read) return Fault(std::string(name), "", whyNot.empty() ? "cannot be read" : whyNot);
    if (read->find(kVersion) == std::string::npos) return Fault(std::string(name), "", "a shader starts with \"#version 330 core\"");
    // Callers that only want the check pass null.
    if (text != nullptr) *text = *read;
    return {};
}

} // namespace engine
