/*
 * Provides an off-screen colour texture with a depth and stencil buffer to draw into, reads pixels
 * back and saves them as PNG. Create must succeed before Bind or ReadRgb: after a failure the
 * framebuffer name is 0, which is GL's default framebuffer. The read-back turns GL's rows over, so
 * WritePng can take its result as it is.
 */
#include "engine/gl/GlTarget.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include "engine/base/Log.h"

namespace engine::gl {

GlTarget::~GlTarget() { Release(); }

// Zeroing the names makes a second call do nothing, which Create and the destructor rely on. The
// GL context must still be current.
void GlTarget::Release() {
    if (depth_ != 0) glDeleteRenderbuffers(1, &depth_);
    if (color_ != 0) glDeleteTextures(1, &color_);
    if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
    depth_ = color_ = framebuffer_ = 0;
}

bool GlTarget::Create(int width, int height) {
    Release();
    width_ = width;
    height_ = height;
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // GL's default minifying filter wants mipmaps, and this texture has just one level.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    // One packed buffer serves as both depth and stencil.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // Asked before the unbind, as the check is about the bound framebuffer.
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Debug::LogError("GlTarget: off-screen target " + std::to_string(width) + "x" + std::to_string(height) +
                        " is incomplete");
        Release();
    }
    return complete;
}

void GlTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

// The viewport stays as it was, so the caller has to set the one the window needs.
void GlTarget::BindDefault() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

// Leaves the default framebuffer bound, whatever was bound before.
std::vector<std::uint8_t> GlTarget::ReadRgb() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    std::vector<std::uint8_t> rgb = ReadFramebufferRgb(width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return rgb;
}

// Reads from whichever framebuffer is bound for reading, so the caller binds it first. The pack
// alignment stays at 1 afterwards.
std::vector<std::uint8_t> ReadFramebufferRgb(int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    // GL rows run bottom-up; images run top-down.
    for (int y = 0; y < height; ++y) {
        // With a height of 3, image row 0 comes from GL row 2.
        const std::uint8_t* src = rgba.data() + static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) * 4;
        std::uint8_t* dst = rgb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3;
        for (int x = 0; x < width; ++x) {
            dst[x * 3 + 0] = src[x * 4 + 0];
            dst[x * 3 + 1] = src[x * 4 + 1];
            dst[x * 3 + 2] = src[x * 4 + 2];
        }
    }
    return rgb;
}

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb) {
    // A 2 x 2 image needs 12 bytes; a longer buffer is accepted and its tail ignored.
    if (rgb.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) {
        Debug::LogError("WritePng: too few pixels for " + path);
        return false;
    }
    if (stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3) == 0) {
        Debug::LogError("WritePng: cannot write " + path);
        return false;
    }
    return true;
}

} // namespace engine::gl
