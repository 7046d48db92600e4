/*
 * Lets sound clips come from a replaceable folder on disk, with the content folder as fallback,
 * and has content validation test WAV and Ogg files by decoding them. Register hooks both parts
 * into the engine; Root picks the folder from the explicit choice, the environment or the build
 * setting, in that order.
 */
#include "game/core/sound/SoundClipFolder.h"

#include <cstdlib>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/data/ContentFolder.h"
#include "engine/data/ContentResources.h"
#include "engine/data/ContentValidator.h"

namespace {

namespace fs = std::filesystem;

// Held in a function so the value is constructed on first use, even if that happens while other
// globals are still being set up.
std::optional<fs::path>& ChosenRoot() {
    static std::optional<fs::path> root;
    return root;
}

fs::path GeneratedRoot() {
#ifdef TANK_GENERATED_CLIP_DIR
    return fs::path(TANK_GENERATED_CLIP_DIR);
#else
    return {};
#endif
}

engine::AssetProvider ClipProvider(fs::path contentRoot) {
    return [contentRoot = std::move(contentRoot)](std::string_view path) -> std::unique_ptr<engine::Asset> {
        // Asked again on each load, so a SetRoot call made after registration still affects clips
        // loaded later.
        const fs::path root = SoundClipFolder::Root();
        if (!root.empty()) {
            // A clip that the chosen folder can't supply falls through to the content folder, so
            // the chosen folder may hold just a few replacements.
            if (std::unique_ptr<engine::Asset> clip = engine::AudioClip::FileProvider(root)(path)) return clip;
        }
        return engine::AudioClip::FileProvider(contentRoot)(path);
    };
}

// A clip laid in the content folder is read as the game reads it; one the game would play as
// silence is a fault of the content.
engine::ContentLoadResult CheckClipFile(std::string_view name) {
    std::string whyNot;
    const std::optional<std::string> bytes = engine::ContentFolder::ReadText(name, &whyNot, engine::AudioClip::maxFileBytes);
    if (!bytes) return engine::ContentLoadResult::Failure(engine::ContentError{std::string(name), "", "", whyNot});
    // The span only views `bytes`, which must stay alive until decoding is done.
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
    if (engine::AudioClip::LoadFromMemory(data, std::string(name)) == nullptr)
        return engine::ContentLoadResult::Failure(engine::ContentError{std::string(name), "", "", "not a playable WAV or Ogg Vorbis file"});
    return {};
}

} // namespace

void SoundClipFolder::SetRoot(const fs::path& root) {
    // An empty path withdraws the explicit choice, so Root goes back to the environment variable
    // and the build's folder.
    if (root.empty()) {
        ChosenRoot().reset();
        return;
    }
    ChosenRoot() = root;
}

fs::path SoundClipFolder::Root() {
    if (ChosenRoot()) return *ChosenRoot();
    const char* fromEnvironment = std::getenv(EnvironmentVariable);
    // A variable that is set but empty counts as unset.
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') return fs::path(fromEnvironment);
    return GeneratedRoot();
}

void SoundClipFolder::Register() {
    // The flag makes repeated calls harmless: the provider factory and the file checks are added
    // once per process.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::ContentResources::AddProviderFactory(&ClipProvider);
    engine::ContentValidator::RegisterFileCheck(".wav", &CheckClipFile);
    engine::ContentValidator::RegisterFileCheck(".ogg", &CheckClipFile);
}
