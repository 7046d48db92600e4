#pragma once
#include <span>

#include "engine/audio/AudioVoice.h"

namespace engine {

// Where the world's sounds go: a sound device, or nowhere (headless runs and tests).
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    // Called on the main thread once per frame with every voice that should sound now; a voice
    // missing from the list has ended.
    virtual void Submit(std::span<const AudioVoice> voices) = 0;
    // Short name for logs ("null", "sdl").
    [[nodiscard]] virtual const char* Name() const = 0;
};

} // namespace engine
