#pragma once
#include <string>
#include <string_view>

namespace engine {

enum class ShadowQuality { Disable, HardOnly, All };

// Settings of the running application that the window and the game share.
struct ApplicationState {
    int targetFrameRate = -1;      // -1: the platform default (60 in the window)
    ShadowQuality shadows = ShadowQuality::All;
    std::string identifier = "com.studio.tankwar"; // the store identifier used in "market://details?id="
    std::string version = "1.0.0";
    bool isFocused = true;
    bool isPaused = false;
};

// The application facade of the current world.
class Application {
public:
    // Asks the frame loop to stop after this frame; quit callbacks run before exit.
    static void Quit();
    [[nodiscard]] static bool isQuitting();
    [[nodiscard]] static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    [[nodiscard]] static const std::string& identifier();
    [[nodiscard]] static const std::string& version();
    [[nodiscard]] static bool isFocused();
    // Pause and focus moments, as a phone sends them; every live component hears them.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
    [[nodiscard]] static std::string persistentDataPath();
    // Opens http, https and market links with the system opener; anything else is refused.
    static bool OpenURL(std::string_view url);
};

class QualitySettings {
public:
    [[nodiscard]] static ShadowQuality shadows();
    static void SetShadows(ShadowQuality quality);
};

} // namespace engine
