#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/data/ContentError.h"

namespace engine {

// How a shader's output meets what is already drawn.
enum class ShaderBlend { Opaque, Alpha, Additive };

// One shader a material can name: its two GLSL files under shaders/ and how it draws.
struct ShaderEntry {
    std::string name;                 // what materials name ("Standard", "Unlit/Color")
    std::string vertex;               // file under shaders/ ("mesh.vert")
    std::string fragment;
    bool lit = true;                  // lit by the first directional light and its shadows
    std::string blend = "opaque";     // "opaque", "alpha" or "additive"
    // Parts of other shader names this one also draws ("Unlit" serves "Unlit/Texture").
    std::vector<std::string> matches;
    ENGINE_FIELDS(ShaderEntry, name, vertex, fragment, lit, blend, matches)

    [[nodiscard]] ShaderBlend blendMode() const;
};

// The shaders of the window, read from content/shaders/Shaders.json:
//     {"shaders": [{"name": "Standard", "vertex": "mesh.vert", "fragment": "mesh.frag"}, ...],
//      "fallback": "Standard", "defaults": {"_Color": [1, 1, 1, 1]}}
// A material's shader name picks its entry by the name itself, else by the first entry (in file
// order) one of whose matches is part of it, else the fallback. A material value a shader reads
// (a uniform named like the property, "_Color") that the material lacks takes the catalogue's
// default, else zero; a texture it lacks is plain white.
class ShaderCatalogue {
public:
    static constexpr std::string_view kFile = "shaders/Shaders.json";

    // Reads the catalogue and every source it names; the first fault, naming its file, otherwise.
    [[nodiscard]] ContentLoadResult Load();
    // Adds a shader from sources in memory (tools and tests); its file names key the sources.
    void Add(ShaderEntry entry, std::string vertexSource, std::string fragmentSource);

    [[nodiscard]] const std::vector<ShaderEntry>& entries() const { return entries_; }
    // The text of a shader file the catalogue read (empty when it read none of that name).
    [[nodiscard]] const std::string& Source(const std::string& file) const;
    // The entry of exactly this name; null when there is none.
    [[nodiscard]] const ShaderEntry* Find(std::string_view name) const;
    // The entry a material with this shader name draws with; null only for an empty catalogue.
    [[nodiscard]] const ShaderEntry* Resolve(std::string_view materialShader) const;
    // Values (1 to 4 numbers) for material properties a material lacks.
    [[nodiscard]] const std::map<std::string, std::vector<float>>& defaults() const { return defaults_; }

    // Reads one GLSL file as the window will: it must exist and declare "#version 330 core".
    [[nodiscard]] static ContentLoadResult CheckSource(std::string_view name, std::string* text = nullptr);

private:
    std::vector<ShaderEntry> entries_;
    std::map<std::string, std::string> sources_; // by file name under shaders/
    std::map<std::string, std::vector<float>> defaults_;
    std::string fallback_;
};

} // namespace engine
