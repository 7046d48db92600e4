/*
 * Covers the application-wide moments a live component hears, and the filter on links passed to
 * the system. Pause, focus and quit are raised through static calls and reach behaviours in the
 * current world.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/base/LinkOpener.h"
#include "engine/core/Application.h"

using namespace engine;

TEST(ApplicationMoments, PauseFocusAndQuitReachLiveComponents) {
    World world;
    struct Listener : Behaviour {
        std::vector<std::string> heard;
        void OnApplicationPause(bool p) override { heard.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { heard.push_back(f ? "focus" : "blur"); }
        void OnApplicationQuit() override { heard.push_back("quit"); }
    };
    auto* l = GameObject::Create("l")->AddComponent<Listener>();
    Application::SetPaused(true);
    // Repeating the current state sends nothing, which is why "pause" is expected once.
    Application::SetPaused(true);
    Application::SetFocused(false);
    Application::SetPaused(false);
    Application::Quit();
    // Both quit calls run, yet the listener hears "quit" a single time.
    world.SendApplicationQuit();
    EXPECT_EQ(l->heard, (std::vector<std::string>{"pause", "blur", "resume", "quit"}));
    EXPECT_TRUE(Application::isQuitting());
    world.RunFrames(5);
    EXPECT_EQ(world.time().frameCount, 0) << "a quitting world runs no more frames";
}

TEST(ApplicationMoments, OnlyWebAndStoreLinksOpen) {
    World world;
    coretest::LogCapture log;
    std::vector<std::string> opened;
    LinkOpener::SetHandler([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_TRUE(Application::OpenURL("market://details?id=" + Application::identifier()));
    EXPECT_TRUE(Application::OpenURL("https://example.org/privacy"));
    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
    // An allowed scheme is not enough; the rest of the address is checked too. Refused links never
    // reach the handler, so the count stays at 2.
    EXPECT_FALSE(Application::OpenURL("https://x.org/\n; rm -rf ~"));
    // The handler holds a reference to the local vector, so it has to be removed before the test
    // returns.
    LinkOpener::SetHandler(nullptr);
    EXPECT_EQ(opened.size(), 2u);
}
