/*
 * Keeps one program for each pair of vertex and fragment files the catalogue names, and feeds
 * material values to them. Build replaces the catalogue (Load reads one and hands it on) and Add
 * extends it; both end in Compile, which fills the table by name that Resolve and Find read.
 * Compile empties that table first, so Shader pointers handed out earlier are dead afterwards.
 * ApplyMaterial works from a program's own uniform list.
 */
#include "engine/gl/GlShaderLibrary.h"

#include "engine/base/Log.h"
#include "engine/gl/GlTextureCache.h"
#include "engine/render/Material.h"

namespace engine::gl {
namespace {

constexpr std::string_view kFolder = "shaders/";
constexpr std::string_view kScaleOffset = "_ST";

// The leading underscore marks what a material may set; names such as uModel or uShadowMap are
// left to the caller.
bool IsMaterialUniform(const GlShader::Uniform& uniform) { return uniform.name.starts_with('_'); }

// Missing components stay 0 and those past the fourth are dropped: {0.5, 1} gives (0.5, 1, 0, 0).
Vector4 ToVector(const std::vector<float>& values) {
    Vector4 v = Vector4::zero;
    for (std::size_t i = 0; i < values.size() && i < 4; ++i) v[static_cast<int>(i)] = values[i];
    return v;
}

} // namespace

bool GlShaderLibrary::Load() {
    ShaderCatalogue catalogue;
    // The catalogue is read into a local, so a failed load leaves the present shaders in place.
    if (const ContentLoadResult loaded = catalogue.Load(); !loaded) {
        Debug::LogError("GlShaderLibrary: " + loaded.error.ToString());
        return false;
    }
    return Build(std::move(catalogue));
}

bool GlShaderLibrary::Build(ShaderCatalogue catalogue) {
    catalogue_ = std::move(catalogue);
    programs_.clear();
    return Compile();
}

bool GlShaderLibrary::Add(ShaderEntry entry, std::string vertexSource, std::string fragmentSource) {
    // Sources of these file names may have changed: their program is built afresh.
    programs_.erase({entry.vertex, entry.fragment});
    catalogue_.Add(std::move(entry), std::move(vertexSource), std::move(fragmentSource));
    return Compile();
}

// Entries with the same file pair share one program. A pair that fails stays in programs_ as an
// invalid program, so it is not compiled or logged again until Add erases it or Build clears the
// map.
bool GlShaderLibrary::Compile() {
    // Entries move when the catalogue grows, so the names are pointed at them afresh.
    shaders_.clear();
    bool built = true;
    for (const ShaderEntry& entry : catalogue_.entries()) {
        auto& program = programs_[{entry.vertex, entry.fragment}];
        if (!program) {
            program = std::make_unique<GlShader>();
            if (!program->Build(std::string(kFolder) + entry.vertex, catalogue_.Source(entry.vertex),
                                std::string(kFolder) + entry.fragment, catalogue_.Source(entry.fragment))) {
                built = false;
            }
        }
        // A failed program gets no name here, so Find gives null for it while the others stay
        // usable.
        if (program->IsValid()) shaders_.emplace(entry.name, Shader{&entry, program.get()});
    }
    return built && !shaders_.empty();
}

const GlShaderLibrary::Shader* GlShaderLibrary::Resolve(std::string_view materialShader) const {
    const ShaderEntry* entry = catalogue_.Resolve(materialShader);
    return entry != nullptr ? Find(entry->name) : nullptr;
}

const GlShaderLibrary::Shader* GlShaderLibrary::Find(std::string_view name) const {
    const auto it = shaders_.find(name);
    return it != shaders_.end() ? &it->second : nullptr;
}

std::vector<float> GlShaderLibrary::Default(const std::string& property) const {
    const auto it = catalogue_.defaults().find(property);
    return it != catalogue_.defaults().end() ? it->second : std::vector<float>{};
}

// The program must already be in use, since the values go out through glUniform calls. Floats and
// vectors take the material's value first, then the catalogue's default, then 0.
void GlShaderLibrary::ApplyMaterial(const GlShader& program, const Material* material, GlTextureCache& textures,
                                    const Texture* mainTexture) const {
    for (const GlShader::Uniform& uniform : program.uniforms()) {
        if (!IsMaterialUniform(uniform)) continue;
        const std::string& name = uniform.name;
        if (uniform.type == GL_SAMPLER_2D) {
            const bool main = mainTexture != nullptr && name == "_MainTex";
            const Texture* texture = main ? mainTexture : material != nullptr ? material->GetTexture(name) : nullptr;
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(uniform.unit));
            glBindTexture(GL_TEXTURE_2D, textures.Get(texture));
            continue;
        }
        // This has to come before the plain vector case, because the value is kept as the
        // texture's scale and offset: _MainTex_ST asks for those of _MainTex and packs scale in
        // xy, offset in zw.
        if (uniform.type == GL_FLOAT_VEC4 && name.ends_with(kScaleOffset)) {
            const std::string texture = name.substr(0, name.size() - kScaleOffset.size());
            const bool main = mainTexture != nullptr && texture == "_MainTex";
            const Vector2 scale = main || material == nullptr ? Vector2::one : material->GetTextureScale(texture);
            const Vector2 offset = main || material == nullptr ? Vector2::zero : material->GetTextureOffset(texture);
            glUniform4f(uniform.location, scale.x, scale.y, offset.x, offset.y);
            continue;
        }
        if (uniform.type == GL_FLOAT || uniform.type == GL_INT) {
            const std::vector<float> fallback = Default(name);
            const float value = material != nullptr && material->HasFloat(name) ? material->GetFloat(name)
                                : fallback.empty()                              ? 0.0f
                                                                                : fallback.front();
            // The cast drops the fraction, so 1.9 is set as 1.
            if (uniform.type == GL_INT) glUniform1i(uniform.location, static_cast<int>(value));
            else glUniform1f(uniform.location, value);
            continue;
        }
        const Vector4 v = material != nullptr && material->HasVector(name) ? material->GetVector(name) : ToVector(Default(name));
        if (uniform.type == GL_FLOAT_VEC4) glUniform4f(uniform.location, v.x, v.y, v.z, v.w);
        else if (uniform.type == GL_FLOAT_VEC3) glUniform3f(uniform.location, v.x, v.y, v.z);
        else if (uniform.type == GL_FLOAT_VEC2) glUniform2f(uniform.location, v.x, v.y);
    }
    // Leaves unit 0 active whichever sampler came last, so a later bind that picks no unit lands
    // there.
    glActiveTexture(GL_TEXTURE0);
}

} // namespace engine::gl
