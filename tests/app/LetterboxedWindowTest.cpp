/*
 * Checks the letterbox first as arithmetic on GameArea::Fit, then as real pixels and clicks in a
 * hidden SDL window. The window test draws one frame of solid green through LetterboxedFrame,
 * presents it and reads the framebuffer back. It then sends mouse events through SdlEvents, which
 * was given that frame's area, so drawing and input are held to the same rectangle. Screen's
 * resolution is shared state that the frame sets to the area, and the fixture puts the reference
 * size back afterwards.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "app/GameArea.h"
#include "app/LetterboxedFrame.h"
#include "app/SdlEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gl/GlRenderer.h"
#include "engine/gl/GlTarget.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;
// Goes in as kGameGreen / 255.0f for the clear colour and is read back as a byte; the round trip
// gives exactly 200, so IsGame can compare without a tolerance.
constexpr std::uint8_t kGameGreen = 200;

struct Rgb {
    int r, g, b;
};

// A landscape window with a GL context, drawn off-screen (no display needed).
class LandscapeWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before SDL_Init, which picks the video driver.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        // SDL reads these attributes when it creates the window and the context, so they are set
        // before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window = SDL_CreateWindow("Tank War", 0, 0, kWindowWidth, kWindowHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        context = SDL_GL_CreateContext(window);
        ASSERT_NE(context, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        Screen::SetResolution(Screen::kReferenceWidth, Screen::kReferenceHeight);
        // GoogleTest runs TearDown even when an assertion in SetUp failed, so either handle may
        // still be null here. The context goes before its window.
        if (context != nullptr) SDL_GL_DeleteContext(context);
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    // One mouse press and lift at a window point (top-left origin, as SDL gives them).
    void Click(SdlEvents& events, int x, int y) {
        // The world steps after each event, so the press and the lift are seen on separate frames.
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
            (void)events.Handle(event, world.GetSubsystem<InputSystem>());
            world.Step(1.0f / 60.0f);
        }
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    World world;
};

Rgb At(const std::vector<std::uint8_t>& rgb, int width, int x, int yFromTop) {
    // Three bytes a pixel, rows from the top: in a 1280-wide picture x 437 on row 360 starts at
    // (360 * 1280 + 437) * 3 = 1383711. The point is not range-checked, so callers must stay
    // inside the picture.
    const std::size_t i = (static_cast<std::size_t>(yFromTop) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

bool IsBlack(Rgb p) { return p.r == 0 && p.g == 0 && p.b == 0; }
bool IsGame(Rgb p) { return p.g == kGameGreen && p.r == 0 && p.b == 0; }

} // namespace

TEST(GameAreaFit, KeepsNineBySixteenCentredInAnyWindow) {
    struct Case {
        int w, h;
        GameArea expected;
    };
    // Worked by hand: 720 * 9 / 16 = 405 wide, and the 875 columns left over split into 437 on the
    // left and 438 on the right. For the phone, 1080 * 16 / 9 = 1920 high, leaving 240 above and
    // below. At 1 x 1 the 9:16 width would round down to nothing, so a side is held at 1 at least.
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},       // the game's own shape: the whole window
        {1280, 720, {437, 0, 405, 720}},    // landscape: bars left and right
        {1080, 2400, {0, 240, 1080, 1920}}, // a tall phone: bars above and below
        {1, 1, {0, 0, 1, 1}},               // never an empty picture
    };
    for (const Case& c : cases) {
        const GameArea a = GameArea::Fit(c.w, c.h);
        EXPECT_EQ(a.x, c.expected.x) << c.w << "x" << c.h;
        EXPECT_EQ(a.y, c.expected.y) << c.w << "x" << c.h;
        EXPECT_EQ(a.width, c.expected.width) << c.w << "x" << c.h;
        EXPECT_EQ(a.height, c.expected.height) << c.w << "x" << c.h;
    }
}

// A 1280 x 720 window shows the game in a centred 9:16 area between black bars, and a click lands
// on the game's button under it; a click on a bar reaches nothing.
TEST_F(LandscapeWindow, ShowsTheGameCentredAtNineBySixteenAndMapsClicksOntoIt) {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    // The test uses one set of coordinates for pixels and for mouse points, which holds only while
    // the drawable is as large as the window.
    ASSERT_EQ(w, kWindowWidth);
    ASSERT_EQ(h, kWindowHeight);
    EventSystem::Install(world);
    gl::GlRenderer renderer;
    ASSERT_TRUE(renderer.Init());
    renderer.Install(*RenderSystem::Current());

    GameObject* cameraObject = GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    // Nothing else visible is drawn, so every pixel of the game's area should be this colour and
    // every pixel outside it black.
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.0f, kGameGreen / 255.0f, 0.0f, 1.0f);
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<CanvasScaler>();
    canvasObject->AddComponent<Canvas>();
    // A see-through button over the game's left half.
    RectTransform* half = RectTransform::Create("Left Half", canvasObject->transform());
    // With no size delta the rect is exactly its anchor span: the full height and half the width,
    // about 202 of the 405 columns.
    half->SetAnchorMin({0.0f, 0.0f});
    half->SetAnchorMax({0.5f, 1.0f});
    half->SetSizeDelta({0.0f, 0.0f});
    // Zero alpha keeps the green under the button unchanged for the pixel checks, while the image
    // still takes clicks.
    half->gameObject()->AddComponent<Image>()->color = Color(1.0f, 1.0f, 1.0f, 0.0f);
    int clicks = 0;
    (void)half->gameObject()->AddComponent<Button>()->onClick.Add([&clicks] { ++clicks; });

    LetterboxedFrame frame;
    SdlEvents events(window);
    // Begin comes first because it sets the area that the events and the world step rely on; the
    // pixels are read only after Present has put the picture in the window.
    ASSERT_TRUE(frame.Begin(w, h, renderer));
    events.SetGameArea(frame.area());
    world.Step(1.0f / 60.0f);
    renderer.EndFrame();
    frame.Present();
    const std::vector<std::uint8_t> rgb = gl::ReadFramebufferRgb(w, h);
    // The renderer is a local while the world belongs to the fixture, and Click steps that world
    // again after the frame has ended, so the hooks are emptied first.
    RenderSystem::Current()->SetCameraRenderer({});
    RenderSystem::Current()->SetBlitter({});

    const GameArea& area = frame.area();
    EXPECT_EQ(area.height, kWindowHeight);
    // Multiplied crosswise to stay in whole numbers: 405 * 16 = 720 * 9 = 6480.
    EXPECT_EQ(area.width * GameArea::kAspectHeight, area.height * GameArea::kAspectWidth) << "9:16";
    EXPECT_EQ(Screen::width(), area.width) << "the game's screen is its area";
    EXPECT_EQ(Screen::height(), area.height);
    // Centred: the bars beside it are as wide as each other, to a pixel.
    EXPECT_LE(std::abs(area.x - (kWindowWidth - area.x - area.width)), 1);
    // With the area at 437 and 405 wide, these are columns 436 and 437 at the left edge and 841
    // and 842 at the right, so a shift of one pixel fails.
    for (const int y : {0, kWindowHeight / 2, kWindowHeight - 1}) {
        EXPECT_TRUE(IsBlack(At(rgb, w, area.x - 1, y))) << "left bar at row " << y;
        EXPECT_TRUE(IsGame(At(rgb, w, area.x, y))) << "game's left edge at row " << y;
        EXPECT_TRUE(IsGame(At(rgb, w, area.x + area.width - 1, y))) << "game's right edge at row " << y;
        EXPECT_TRUE(IsBlack(At(rgb, w, area.x + area.width, y))) << "right bar at row " << y;
        EXPECT_TRUE(IsBlack(At(rgb, w, 10, y)));
        EXPECT_TRUE(IsBlack(At(rgb, w, kWindowWidth - 10, y)));
    }

    Click(events, 100, kWindowHeight / 2);
    EXPECT_EQ(clicks, 0) << "a click on the left bar is not the game's";
    // The count runs on over the three clicks. This one is at x 802, 365 columns into the game and
    // past the button's edge near 202; the last is at 477, 40 columns in.
    Click(events, area.x + area.width - 40, kWindowHeight / 2);
    EXPECT_EQ(clicks, 0) << "the game's right half holds no button";
    Click(events, area.x + 40, kWindowHeight / 2);
    EXPECT_EQ(clicks, 1) << "a click just inside the game's left edge lands on its left half";
}
