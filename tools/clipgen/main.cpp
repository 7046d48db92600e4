/*
 * Turns the recipes into one-channel WAV files below the folder given by --out. The clips are all
 * computed and counted against the game's sound kinds before the first file is written, so a wrong
 * count leaves the folder untouched. After that the first clip that fails ends the run, and files
 * already written stay. The exit code is 2 for wrong arguments, 1 for a failure and 0 otherwise.
 */
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "clipgen/ClipRecipes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "game/core/sound/AudioManager.h"

// clipgen --out DIR: writes the game's sound clips as WAV files under DIR (DIR/Audio/<Kind>.wav
// and the older scenes' DIR/sound/...). The build runs it; the game reads DIR through
// SoundClipFolder.
namespace {

constexpr const char* kUsage = "usage: clipgen --out DIR\n";

bool WriteClip(const std::filesystem::path& out, const ClipRecipes::Clip& recipe) {
    const std::filesystem::path file = out / (recipe.resourcePath + ".wav");
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const auto clip = engine::AudioClip::Create(file.stem().string(), 1, ClipRecipes::SampleRate, recipe.samples);
    if (clip == nullptr || clip->samples() == 0) {
        std::cerr << "clipgen: the recipe for " << recipe.resourcePath << " gives no sound\n";
        return false;
    }
    return engine::WavFile::Write(file, *clip);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() != 2 || args[0] != "--out") {
        std::cerr << kUsage;
        return 2;
    }
    const std::filesystem::path out = args[1];
    const std::vector<ClipRecipes::Clip> clips = ClipRecipes::All();
    int kinds = 0;
    // Searching back from position 0 can match only at the start of the path, so
    // "Audio/HeroFireGun" counts 1 and an older scene's "sound/..." clip counts 0.
    for (const ClipRecipes::Clip& clip : clips) kinds += clip.resourcePath.rfind("Audio/", 0) == 0 ? 1 : 0;
    if (kinds != AudioManager::SoundTypesCount) {
        std::cerr << "clipgen: " << kinds << " sound kinds have a recipe, " << AudioManager::SoundTypesCount << " exist\n";
        return 1;
    }
    for (const ClipRecipes::Clip& clip : clips) {
        if (!WriteClip(out, clip)) return 1;
    }
    std::cout << "clipgen: wrote " << clips.size() << " clips to " << out.string() << '\n';
    return 0;
}
