#pragma once
#include <filesystem>

// Where the game's sound clips are read from. The clip generator writes them into the build tree
// when the game is built, so their folder is a setting of the run rather than part of the
// content: a folder set with SetRoot wins, then the TANK_CLIP_DIR environment variable, then the
// folder this build generated them into. Clips found there come first; clips kept under the
// content folder itself are the fallback. Resource paths name them without extension:
// "Audio/HeroFireGun" is <root>/Audio/HeroFireGun.wav (or .ogg).
class SoundClipFolder {
public:
    static constexpr const char* EnvironmentVariable = "TANK_CLIP_DIR";

    // An empty path goes back to the default.
    static void SetRoot(const std::filesystem::path& root);
    // Empty when no folder is set and this build generated none.
    [[nodiscard]] static std::filesystem::path Root();

    // Lets every world that loads content find clips in Root() and then in the content folder.
    // Once per process; later calls do nothing.
    static void Register();
};
