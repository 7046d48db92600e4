#pragma once
#include <cstdint>
#include <string>

#include "engine/audio/IAudioBackend.h"
#include "engine/audio/SoftwareMixer.h"

namespace engine {

struct SdlAudioSettings {
    int frequency = 48000;   // requested output rate; SDL converts if the device differs
    int bufferFrames = 1024; // frames per device callback: about 21 ms at 48 kHz
};

// Plays the world's voices through an SDL audio device: the SoftwareMixer fills the device's
// callback buffer. Opens the default driver and falls back to "dummy"; when no device opens it
// logs one line and stays silent, and the game runs on.
class SdlAudioBackend final : public IAudioBackend {
public:
    explicit SdlAudioBackend(SdlAudioSettings settings = {});
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;
    ~SdlAudioBackend() override;

    void Submit(std::span<const AudioVoice> voices) override;
    [[nodiscard]] const char* Name() const override { return "sdl"; }

    // Queries
    [[nodiscard]] bool isOpen() const { return device_ != 0; }
    // The SDL driver in use ("pulseaudio", "dummy"...); empty when closed.
    [[nodiscard]] const std::string& driverName() const { return driver_; }
    [[nodiscard]] const SoftwareMixer& mixer() const { return mixer_; }

private:
    bool OpenWithCurrentDriver(const SdlAudioSettings& settings, std::string& error);
    void Close();
    static void FillBuffer(void* backend, std::uint8_t* stream, int length);

    SoftwareMixer mixer_;
    std::uint32_t device_ = 0; // SDL_AudioDeviceID; 0 = none
    bool subsystemStarted_ = false;
    std::string driver_;
};

} // namespace engine
