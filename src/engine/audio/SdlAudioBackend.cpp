/*
 * Opens an SDL output device and connects its callback to the software mixer. The constructor
 * tries the current driver, then the dummy one under a temporary hint; both attempts go through
 * OpenWithCurrentDriver, which begins and fails with Close. Once a device runs, Submit passes
 * voices to the mixer on the main thread while FillBuffer pulls mixed audio on SDL's thread.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <optional>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Restores the audio driver hint as it was once the fallback open is done.
class DriverHintOverride {
public:
    explicit DriverHintOverride(const char* driver) {
        // Copied into a string, because SDL may free the returned text when the hint changes.
        if (const char* was = SDL_GetHint(SDL_HINT_AUDIODRIVER)) previous_ = was;
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    }
    ~DriverHintOverride() {
        // The reset comes first: SDL_SetHint has normal priority and cannot replace a value set
        // with override priority.
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (previous_) SDL_SetHint(SDL_HINT_AUDIODRIVER, previous_->c_str());
    }
    DriverHintOverride(const DriverHintOverride&) = delete;
    DriverHintOverride& operator=(const DriverHintOverride&) = delete;

private:
    std::optional<std::string> previous_;
};

} // namespace

SdlAudioBackend::SdlAudioBackend(SdlAudioSettings settings) : mixer_(settings.frequency) {
    std::string firstError;
    if (OpenWithCurrentDriver(settings, firstError)) return;
    std::string fallbackError;
    {
        const DriverHintOverride dummy("dummy");
        if (OpenWithCurrentDriver(settings, fallbackError)) return;
    }
    Debug::LogWarning("SdlAudioBackend: no audio device opened (" + firstError + "; dummy: " + fallbackError +
                      "); the game runs without sound");
}

SdlAudioBackend::~SdlAudioBackend() { Close(); }

void SdlAudioBackend::Submit(std::span<const AudioVoice> voices) {
    if (isOpen()) mixer_.Submit(voices);
}

bool SdlAudioBackend::OpenWithCurrentDriver(const SdlAudioSettings& settings, std::string& error) {
    // Gives back what an earlier attempt started, so that SDL picks a driver again under the
    // current hint.
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    subsystemStarted_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = settings.frequency > 0 ? settings.frequency : 48000;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    // The clamp also keeps the value within Uint16.
    wanted.samples = static_cast<Uint16>(std::clamp(settings.bufferFrames, 64, 8192));
    wanted.callback = &SdlAudioBackend::FillBuffer;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts our float stereo to whatever the device takes.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        error = SDL_GetError();
        Close();
        return false;
    }
    device_ = device;
    driver_ = SDL_GetCurrentAudioDriver() != nullptr ? SDL_GetCurrentAudioDriver() : "";
    // SDL opens devices paused, so the mixer gets its real rate before the first callback can run.
    mixer_.SetOutputFrequency(obtained.freq);
    SDL_PauseAudioDevice(device_, 0);
    Debug::Log("SdlAudioBackend: playing through '" + driver_ + "' at " + std::to_string(obtained.freq) + " Hz");
    return true;
}

void SdlAudioBackend::Close() {
    if (device_ != 0) {
        // Closing waits for a running callback to finish, so FillBuffer cannot touch mixer_ once
        // the destructor goes on to destroy it.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (subsystemStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted_ = false;
    }
    driver_.clear();
}

void SdlAudioBackend::FillBuffer(void* backend, std::uint8_t* stream, int length) {
    auto* self = static_cast<SdlAudioBackend*>(backend);
    // SDL gives the length in bytes: 1024 stereo frames are 8192 bytes, or 2048 floats.
    const std::size_t floats = static_cast<std::size_t>(length) / sizeof(float);
    self->mixer_.Render(std::span<float>(reinterpret_cast<float*>(stream), floats));
}

} // namespace engine
