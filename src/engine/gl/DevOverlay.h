#pragma once
#include <memory>

#include "engine/gl/ImGuiDevGui.h"

struct ImGuiContext;
struct SDL_Window;
union SDL_Event;

namespace engine::gl {

// The developer overlay of the desktop window: Dear ImGui (SDL2 and OpenGL 3 backends) drawing
// the panels that game code registers with DevPanels over the finished frame. Off until the
// toggle key (F12) or SetEnabled switches it on; while off it neither draws nor takes input.
class DevOverlay {
public:
    DevOverlay();
    DevOverlay(const DevOverlay&) = delete;
    DevOverlay& operator=(const DevOverlay&) = delete;
    // Needs the window's GL context still current.
    ~DevOverlay();

    // Lifecycle
    // Makes the overlay's ImGui context for the window and its current GL context; false
    // (logged) when a backend refuses, and the overlay then stays off for good.
    bool Init(SDL_Window* window, void* glContext);
    [[nodiscard]] bool IsReady() const { return context_ != nullptr; }

    // Switching
    [[nodiscard]] bool IsEnabled() const { return enabled_; }
    // Ignored until Init has succeeded.
    void SetEnabled(bool enabled);

    // Frame
    // Feeds one window event; the toggle key switches the overlay. True when the overlay takes
    // the event (a press, wheel or key over its windows), so the game should not see it.
    // Releases, motion and window events always reach the game, so no finger stays down.
    bool ProcessEvent(const SDL_Event& event);
    // Draws every registered panel over the rendered frame: call after the world's rendering,
    // before the swap. Nothing while off.
    void Render();

private:
    struct ContextDeleter {
        void operator()(ImGuiContext* context) const;
    };
    void Shutdown();

    std::unique_ptr<ImGuiContext, ContextDeleter> context_; // null until Init succeeded
    ImGuiDevGui gui_;
    bool enabled_ = false;
    bool sdlBackend_ = false;
    bool glBackend_ = false;
};

} // namespace engine::gl
