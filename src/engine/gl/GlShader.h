#pragma once
#include <epoxy/gl.h>

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine::gl {

// A linked GLSL 330 core program. Compile errors are logged with the program's name and leave
// the program invalid (drawing with it does nothing).
class GlShader {
public:
    GlShader() = default;
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;
    ~GlShader();

    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
    [[nodiscard]] bool IsValid() const { return program_ != 0; }
    void Use() const;

    void Set(const char* uniform, const Matrix4x4& m) const;
    void Set(const char* uniform, Vector3 v) const;
    void Set(const char* uniform, Vector4 v) const;
    void Set(const char* uniform, Color c) const;
    void Set(const char* uniform, float f) const;
    void Set(const char* uniform, int i) const;

private:
    [[nodiscard]] GLint Location(const char* uniform) const;
    GLuint program_ = 0;
};

} // namespace engine::gl
