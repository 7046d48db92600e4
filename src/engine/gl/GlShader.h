#pragma once
#include <epoxy/gl.h>

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine::gl {

// A linked GLSL 330 core program. Compile errors are logged with the file of the failing stage
// and leave the program invalid (drawing with it does nothing).
class GlShader {
public:
    // An active uniform of the linked program.
    struct Uniform {
        std::string name;
        GLenum type = 0;    // GL_FLOAT, GL_FLOAT_VEC4, GL_SAMPLER_2D, ...
        GLint location = -1;
        int unit = -1;      // the texture unit of a sampler
    };

    GlShader() = default;
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;
    ~GlShader();

    // The names say where each source came from ("shaders/mesh.frag") for the error log.
    bool Build(const std::string& vertexName, const std::string& vertexSource, const std::string& fragmentName,
               const std::string& fragmentSource);
    [[nodiscard]] bool IsValid() const { return program_ != 0; }
    void Use() const;
    // The active uniforms. Samplers get texture units in the order they are listed, from 0,
    // except "uShadowMap", which gets kShadowUnit: GL refuses two kinds of sampler on one unit.
    [[nodiscard]] const std::vector<Uniform>& uniforms() const { return uniforms_; }

    void Set(const char* uniform, const Matrix4x4& m) const;
    void Set(const char* uniform, Vector3 v) const;
    void Set(const char* uniform, Vector4 v) const;
    void Set(const char* uniform, Color c) const;
    void Set(const char* uniform, float f) const;
    void Set(const char* uniform, int i) const;

    // The unit of the shadow map's sampler in every program.
    static constexpr int kShadowUnit = 7;

private:
    [[nodiscard]] GLint Location(const char* uniform) const;
    void ReadUniforms();
    GLuint program_ = 0;
    std::vector<Uniform> uniforms_;
};

} // namespace engine::gl
