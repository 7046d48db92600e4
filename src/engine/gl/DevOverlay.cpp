/*
 * Runs a Dear ImGui context over an SDL window drawn with OpenGL 3. After Init succeeds,
 * ProcessEvent feeds it input and Render draws one frame; while enabled_ is false, only the toggle
 * key has an effect. A non-null context_ marks the overlay as ready, and the two backend flags
 * record how far Init got, so that Shutdown undoes just those steps.
 */
#include "engine/gl/DevOverlay.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/core/DevPanels.h"

namespace engine::gl {
namespace {

constexpr SDL_Keycode kToggleKey = SDLK_F12;
constexpr const char* kGlslVersion = "#version 330 core";

bool IsToggle(const SDL_Event& event) {
    // Holding the key sends repeated key-down events; counting those too would flip the overlay on
    // and off until release.
    return event.type == SDL_KEYDOWN && event.key.repeat == 0 && event.key.keysym.sym == kToggleKey;
}

// Only the start of an interaction is withheld from the game: its end must always arrive.
bool TakesEvent(const SDL_Event& event) {
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEWHEEL: return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT: return io.WantCaptureKeyboard;
    default: return false;
    }
}

} // namespace

void DevOverlay::ContextDeleter::operator()(ImGuiContext* context) const { ImGui::DestroyContext(context); }

DevOverlay::DevOverlay() = default;

DevOverlay::~DevOverlay() { Shutdown(); }

bool DevOverlay::Init(SDL_Window* window, void* glContext) {
    if (context_ != nullptr) return true;
    if (window == nullptr || glContext == nullptr) {
        Debug::LogError("DevOverlay: no window or GL context to draw on; the developer overlay stays off");
        return false;
    }
    context_.reset(ImGui::CreateContext());
    ImGuiIO& io = ImGui::GetIO();
    // The overlay must not leave an imgui.ini in whatever folder the game was started from.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.ConfigWindowsMoveFromTitleBarOnly = true;
    ImGui::StyleColorsDark();
    sdlBackend_ = ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    // The OpenGL backend starts only if the SDL one did, so glBackend_ being true means both are
    // up and the test below covers either failure.
    glBackend_ = sdlBackend_ && ImGui_ImplOpenGL3_Init(kGlslVersion);
    if (!glBackend_) {
        Debug::LogError("DevOverlay: Dear ImGui's SDL2 or OpenGL 3 backend did not start; the developer overlay stays off");
        Shutdown();
        return false;
    }
    return true;
}

void DevOverlay::SetEnabled(bool enabled) { enabled_ = enabled && context_ != nullptr; }

bool DevOverlay::ProcessEvent(const SDL_Event& event) {
    if (context_ == nullptr) return false;
    // Comes before the enabled_ test, since the key must also work while the overlay is off.
    if (IsToggle(event)) {
        SetEnabled(!enabled_);
        return true;
    }
    if (!enabled_) return false;
    ImGui::SetCurrentContext(context_.get());
    ImGui_ImplSDL2_ProcessEvent(&event);
    // ImGui has seen the event either way; the result only decides whether the game sees it too. A
    // click over a panel returns true, its release false.
    return TakesEvent(event);
}

void DevOverlay::Render() {
    if (!enabled_ || context_ == nullptr) return;
    ImGui::SetCurrentContext(context_.get());
    // Both backends prepare their frame before ImGui::NewFrame, which relies on the display size
    // and input they supply.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    DevPanels::DrawAll(gui_);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DevOverlay::Shutdown() {
    if (context_ == nullptr) return;
    ImGui::SetCurrentContext(context_.get());
    // The backends stop in reverse order of starting, and before the context they work on is
    // destroyed. After a half-finished Init, only the SDL one is stopped.
    if (glBackend_) ImGui_ImplOpenGL3_Shutdown();
    if (sdlBackend_) ImGui_ImplSDL2_Shutdown();
    glBackend_ = false;
    sdlBackend_ = false;
    enabled_ = false;
    context_.reset();
}

} // namespace engine::gl
