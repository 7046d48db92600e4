#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine::gl {

// An off-screen colour + depth target. Headless runs draw into one and read it back for
// screenshots; cameras with a target texture draw into one too.
class GlTarget {
public:
    GlTarget() = default;
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;
    ~GlTarget();

    bool Create(int width, int height);
    void Bind() const;
    static void BindDefault();
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] GLuint colorTexture() const { return color_; }
    [[nodiscard]] GLuint framebuffer() const { return framebuffer_; }
    // Top row first, RGB, 8 bits a channel.
    [[nodiscard]] std::vector<std::uint8_t> ReadRgb() const;

private:
    void Release();
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    int width_ = 0;
    int height_ = 0;
};

// Reads the currently bound framebuffer (top row first, RGB).
[[nodiscard]] std::vector<std::uint8_t> ReadFramebufferRgb(int width, int height);
// Writes RGB pixels (top row first) as a PNG file; false (and an error logged) on failure.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb);

} // namespace engine::gl
