#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/gl/GlShader.h"
#include "engine/render/ShaderCatalogue.h"

namespace engine {
class Material;
class Texture;
} // namespace engine

namespace engine::gl {

class GlTextureCache;

// The window's shaders: every program of the shader catalogue (content/shaders), compiled when
// the window starts, and what a material's shader name draws with.
class GlShaderLibrary {
public:
    // A shader a material can draw with: its catalogue entry and its program.
    struct Shader {
        const ShaderEntry* entry;
        const GlShader* program;
    };

    // Reads the catalogue from the content folder and compiles it; false (logged, naming the
    // file at fault) when a file is missing or a program does not build.
    bool Load();
    // Compiles `catalogue` (taken over); false (logged) when a program does not build.
    bool Build(ShaderCatalogue catalogue);
    // Adds one shader from sources in memory (tools, tests); false (logged, naming the entry's
    // files) when it does not build.
    bool Add(ShaderEntry entry, std::string vertexSource, std::string fragmentSource);

    // What a material with this shader name draws with; null only when nothing was built.
    [[nodiscard]] const Shader* Resolve(std::string_view materialShader) const;
    // The shader of exactly this catalogue name (the engine's own passes); null when missing.
    [[nodiscard]] const Shader* Find(std::string_view name) const;

    // Sets every uniform of `program` named like a material property from `material` (null: the
    // catalogue's defaults): floats, vectors and colours, textures with their "<name>_ST" scale
    // and offset. `mainTexture`, when given, stands in for "_MainTex" with no scale or offset.
    void ApplyMaterial(const GlShader& program, const Material* material, GlTextureCache& textures,
                       const Texture* mainTexture = nullptr) const;

private:
    [[nodiscard]] std::vector<float> Default(const std::string& property) const;
    // Compiles the programs the catalogue names that are not built yet; false when one fails.
    bool Compile();

    ShaderCatalogue catalogue_;
    std::map<std::pair<std::string, std::string>, std::unique_ptr<GlShader>> programs_; // by vertex and fragment file
    std::map<std::string, Shader, std::less<>> shaders_;                                // by entry name
};

} // namespace engine::gl
