/*
 * Turns a vertex and a fragment source into one linked GL program and sets its uniforms by name.
 * Build compiles both stages, links them, swaps the result in and has ReadUniforms list the active
 * uniforms and settle the samplers' texture units. After that, Use has to come before Set, because
 * GL writes uniforms to the program in use, not to the one this object holds.
 */
#include "engine/gl/GlShader.h"

#include "engine/base/Log.h"

namespace engine::gl {
namespace {

constexpr const char* kShadowSampler = "uShadowMap";

// Gives 0 on failure, with nothing left to delete; otherwise the caller owns the shader object.
GLuint Compile(const std::string& name, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Debug::LogError("GlShader: " + name + " does not compile: " + log);
    glDeleteShader(shader);
    return 0;
}

bool IsSampler(GLenum type) { return type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW; }

} // namespace

GlShader::~GlShader() {
    if (program_ != 0) glDeleteProgram(program_);
}

bool GlShader::Build(const std::string& vertexName, const std::string& vertexSource, const std::string& fragmentName,
                     const std::string& fragmentSource) {
    const GLuint vs = Compile(vertexName, GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = Compile(fragmentName, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this test, so one run logs the errors of both; either may be
    // left to delete.
    if (vs == 0 || fs == 0) {
        if (vs != 0) glDeleteShader(vs);
        if (fs != 0) glDeleteShader(fs);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Debug::LogError("GlShader: " + vertexName + " and " + fragmentName + " do not link: " + log);
        glDeleteProgram(program);
        return false;
    }
    // The old program goes only once the new one has linked, so a failed rebuild keeps what was
    // there.
    if (program_ != 0) glDeleteProgram(program_);
    program_ = program;
    ReadUniforms();
    return true;
}

void GlShader::ReadUniforms() {
    uniforms_.clear();
    GLint count = 0;
    glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
    // The glUniform1i below writes to the program in use.
    glUseProgram(program_);
    int nextUnit = 0;
    for (GLint i = 0; i < count; ++i) {
        char name[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program_, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
        Uniform uniform{name, type, glGetUniformLocation(program_, name), -1};
        if (IsSampler(type)) {
            // Samplers listed as _MainTex, uShadowMap, _BumpMap get units 0, 7 and 1: the shadow
            // map takes no number from the count.
            uniform.unit = uniform.name == kShadowSampler ? kShadowUnit : nextUnit++;
            glUniform1i(uniform.location, uniform.unit);
        }
        uniforms_.push_back(std::move(uniform));
    }
    glUseProgram(0);
}

void GlShader::Use() const { glUseProgram(program_); }

// GL gives -1 for a name that is not active and ignores writes to -1, so setting an absent uniform
// does nothing.
GLint GlShader::Location(const char* uniform) const { return glGetUniformLocation(program_, uniform); }

void GlShader::Set(const char* uniform, const Matrix4x4& m) const {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, m.data());
}

void GlShader::Set(const char* uniform, Vector3 v) const { glUniform3f(Location(uniform), v.x, v.y, v.z); }

void GlShader::Set(const char* uniform, Vector4 v) const { glUniform4f(Location(uniform), v.x, v.y, v.z, v.w); }

void GlShader::Set(const char* uniform, Color c) const { glUniform4f(Location(uniform), c.r, c.g, c.b, c.a); }

void GlShader::Set(const char* uniform, float f) const { glUniform1f(Location(uniform), f); }

void GlShader::Set(const char* uniform, int i) const { glUniform1i(Location(uniform), i); }

} // namespace engine::gl
