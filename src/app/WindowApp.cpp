#include "app/WindowApp.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "app/LetterboxedFrame.h"
#include "app/SdlEvents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/PlayerPrefs.h"
#include "engine/core/Application.h"
#include "engine/core/DevPanels.h"
#include "engine/core/IDevGui.h"
#include "engine/core/World.h"
#include "engine/gl/DevOverlay.h"
#include "engine/gl/FrameTimeLog.h"
#include "engine/gl/GlRenderer.h"
#include "engine/gl/GlTarget.h"
#include "engine/gl/SoftwareRendererThreads.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"

namespace {

constexpr int kDefaultWidth = 540;   // the 1080 x 1920 portrait reference at half size
constexpr int kDefaultHeight = 960;
constexpr int kDefaultFrameRate = 60;
constexpr float kLongestFrameSeconds = 0.25f; // a stall (debugger, drag of the window) is not game time
constexpr float kFixedFrameSeconds = 1.0f / 60.0f;

struct SdlSession {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    ~SdlSession() {
        if (context != nullptr) SDL_GL_DeleteContext(context);
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

bool OpenWindow(SdlSession& session) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "tankwar: cannot open a window (" << SDL_GetError() << "); run ./play --headless instead\n";
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    session.window = SDL_CreateWindow("Tank War", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDefaultWidth,
                                      kDefaultHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (session.window == nullptr) {
        std::cerr << "tankwar: cannot create the window (" << SDL_GetError() << "); run ./play --headless instead\n";
        return false;
    }
    session.context = SDL_GL_CreateContext(session.window);
    if (session.context == nullptr) {
        std::cerr << "tankwar: no OpenGL 3.3 context (" << SDL_GetError() << "); run ./play --headless instead\n";
        return false;
    }
    SDL_GL_SetSwapInterval(0); // we pace frames ourselves, to the game's target frame rate
    return true;
}

// The developer overlay's frame panel: the last frame's time and the renderer's counts. It owns
// what it shows, so its draw function reaches nothing that could end before it.
class FramePanel {
public:
    FramePanel() : panel_(engine::DevPanels::Add([this](engine::IDevGui& gui) { Draw(gui); })) {}
    FramePanel(const FramePanel&) = delete;
    FramePanel& operator=(const FramePanel&) = delete;

    void Show(float frameMs, const engine::gl::FrameStats& stats) {
        frameMs_ = frameMs;
        stats_ = stats;
    }

private:
    void Draw(engine::IDevGui& gui) {
        if (gui.BeginWindow(9001, "Frame", rect_)) {
            gui.Label(std::to_string(frameMs_).substr(0, 5) + " ms", engine::Color::white);
            gui.Label(std::to_string(stats_.drawCalls) + " draw calls, " + std::to_string(stats_.objects) + " objects",
                      engine::Color::white);
        }
        gui.EndWindow();
    }

    engine::Rect rect_{10.0f, 10.0f, 220.0f, 90.0f};
    float frameMs_ = 0.0f;
    engine::gl::FrameStats stats_;
    engine::ScopedSubscription panel_; // last, so the panel goes before what it draws
};

// The log goes to player.log in the data folder for as long as the window runs.
class WindowLogFile {
public:
    WindowLogFile() {
        const std::filesystem::path dataRoot = engine::DataFolder::Root();
        std::error_code ignored;
        std::filesystem::create_directories(dataRoot, ignored);
        engine::Debug::SetLogFile((dataRoot / "player.log").string());
    }
    WindowLogFile(const WindowLogFile&) = delete;
    WindowLogFile& operator=(const WindowLogFile&) = delete;
    ~WindowLogFile() { engine::Debug::SetLogFile(""); }
};

// However the window run ends, the game hears that it quits and the settings reach the disk.
class QuitOnExit {
public:
    explicit QuitOnExit(engine::World& world) : world_(world) {}
    QuitOnExit(const QuitOnExit&) = delete;
    QuitOnExit& operator=(const QuitOnExit&) = delete;
    ~QuitOnExit() {
        world_.SendApplicationQuit();
        engine::PlayerPrefs::Flush();
    }

private:
    engine::World& world_; // declared before this guard, so it outlives it
};

// Which OpenGL driver the window got, and the software driver's thread limit if one was set.
void LogRenderer(std::optional<int> softwareThreads) {
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string renderer = text != nullptr ? text : "unknown";
    std::string line = "WindowApp: OpenGL renderer " + renderer;
    if (softwareThreads) line += ", drawing on " + std::to_string(*softwareThreads) + " threads (LP_NUM_THREADS)";
    else if (engine::gl::SoftwareRendererThreads::IsSoftwareRenderer(renderer) && std::getenv("LP_NUM_THREADS") == nullptr)
        line += "; LP_NUM_THREADS=4 may draw as fast with fewer threads";
    engine::Debug::Log(line);
}

void ToggleFullscreen(SDL_Window* window) {
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

} // namespace

int RunWindow(const AppOptions& options, const std::function<bool(engine::World&)>& boot) {
    // Before the driver loads: it reads the variable once, when the window's context is made.
    const std::optional<int> softwareThreads = engine::gl::SoftwareRendererThreads::LimitForThisMachine();
    SdlSession session;
    if (!OpenWindow(session)) return 2;

    // With a frame count the window runs simulated time, frame for frame as a headless run.
    const bool fixedFrames = options.frames >= 0;
    engine::World world;
    world.SetRealtimeClock(!fixedFrames);
    const WindowLogFile logFile;
    const QuitOnExit quit(world);
    LogRenderer(softwareThreads);
    auto& input = world.GetSubsystem<engine::InputSystem>();
    engine::gl::GlRenderer renderer;
    if (!renderer.Init()) {
        std::cerr << "tankwar: the window's shaders do not build (see the log); run ./play --headless instead\n";
        return 2;
    }
    renderer.Install(*engine::RenderSystem::Current());
    engine::gl::DevOverlay devOverlay; // off until F12
    devOverlay.Init(session.window, session.context);
    FramePanel framePanel;
    // The window plays sound; it falls back to a silent device when the machine has none.
    engine::AudioSystem::Current()->SetBackend(std::make_unique<engine::SdlAudioBackend>());
    if (!boot(world)) return 1;

    SdlEvents events(session.window);
    LetterboxedFrame frame;
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    float lastFrameMs = 0.0f;
    bool running = true;
    int framesLeft = options.frames;
    engine::gl::FrameTimeLog frameTimes(static_cast<double>(last) / frequency);
    while (running && !world.quitRequested() && (!fixedFrames || framesLeft-- > 0)) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (devOverlay.ProcessEvent(event)) continue;
            const WindowEventResult r = events.Handle(event, input);
            if (r.quit) running = false;
            if (r.toggleFullscreen) ToggleFullscreen(session.window);
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>(static_cast<double>(now - last) / frequency);
        last = now;
        if (dt > kLongestFrameSeconds) dt = kLongestFrameSeconds;
        if (fixedFrames) dt = kFixedFrameSeconds;
        int w = kDefaultWidth, h = kDefaultHeight;
        SDL_GL_GetDrawableSize(session.window, &w, &h);
        // The game keeps its portrait shape in any window: it draws at its area's size.
        if (!frame.Begin(w, h, renderer)) return 1;
        events.SetGameArea(frame.area());
        world.Step(dt);
        renderer.EndFrame();
        frame.Present();
        framePanel.Show(lastFrameMs, renderer.lastFrame());
        devOverlay.Render();
        if (fixedFrames && framesLeft == 0 && !options.screenshot.empty() &&
            !engine::gl::WritePng(options.screenshot, w, h, engine::gl::ReadFramebufferRgb(w, h))) {
            std::cerr << "tankwar: cannot write " << options.screenshot << "\n";
            return 1;
        }
        SDL_GL_SwapWindow(session.window);
        const Uint64 done = SDL_GetPerformanceCounter();
        const double spent = static_cast<double>(done - now) / frequency;
        if (const auto line = frameTimes.Add(spent, static_cast<double>(done) / frequency)) engine::Debug::Log(*line);
        if (fixedFrames) continue; // frame for frame, not paced

        const int target = engine::Application::targetFrameRate() > 0 ? engine::Application::targetFrameRate() : kDefaultFrameRate;
        lastFrameMs = static_cast<float>(spent * 1000.0);
        const double budget = 1.0 / target;
        if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
    }
    return 0;
}
