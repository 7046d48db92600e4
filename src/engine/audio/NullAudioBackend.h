#pragma once
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace engine {

class AudioClip;
class AudioSource;

// Plays nothing and keeps the last frame's voices, so tests and headless runs can see what
// would be heard and how loud.
class NullAudioBackend final : public IAudioBackend {
public:
    void Submit(std::span<const AudioVoice> voices) override;
    [[nodiscard]] const char* Name() const override { return "null"; }

    // Queries (the last submitted frame)
    [[nodiscard]] const std::vector<AudioVoice>& voices() const { return voices_; }
    // The source's clip voice (not its one-shots); null when it has none.
    [[nodiscard]] const AudioVoice* FindVoice(const AudioSource& source) const;
    // Whether any voice of the clip sounds (present and not paused).
    [[nodiscard]] bool IsSounding(const AudioClip& clip) const;
    [[nodiscard]] int submitCount() const { return submitCount_; }

private:
    std::vector<AudioVoice> voices_;
    int submitCount_ = 0;
};

} // namespace engine
