/*
 * Fits the game's area into the window, has the renderer draw into an offscreen target of that
 * size, and copies the picture to the window. Begin stores the sizes that Present uses, so it has
 * to succeed first in each frame.
 */
#include "app/LetterboxedFrame.h"

#include "engine/base/Log.h"
#include "engine/gl/GlRenderer.h"
#include "engine/render/Screen.h"

bool LetterboxedFrame::Begin(int windowWidth, int windowHeight, engine::gl::GlRenderer& renderer) {
    windowWidth_ = windowWidth > 0 ? windowWidth : 1;
    windowHeight_ = windowHeight > 0 ? windowHeight : 1;
    area_ = GameArea::Fit(windowWidth_, windowHeight_);
    // Create runs only when the area's size differs from the target's, so frames in an unchanged
    // window reuse it.
    if ((target_.width() != area_.width || target_.height() != area_.height) && !target_.Create(area_.width, area_.height)) {
        engine::Debug::LogError("LetterboxedFrame: cannot make the game's " + std::to_string(area_.width) + " x " +
                                std::to_string(area_.height) + " target");
        return false;
    }
    engine::Screen::SetResolution(area_.width, area_.height);
    renderer.BeginFrame(area_.width, area_.height, target_.framebuffer());
    return true;
}

void LetterboxedFrame::Present() const {
    engine::gl::GlTarget::BindDefault();
    glViewport(0, 0, windowWidth_, windowHeight_);
    // A scissor rectangle left on would limit both the clear and the blit.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target_.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Both rectangles have the same size, so pixels map one to one.
    glBlitFramebuffer(0, 0, area_.width, area_.height, area_.x, area_.y, area_.x + area_.width, area_.y + area_.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    engine::gl::GlTarget::BindDefault();
}
