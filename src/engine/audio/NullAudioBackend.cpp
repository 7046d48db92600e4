/*
 * Stores a copy of the submitted voice list and answers queries by searching it.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void NullAudioBackend::Submit(std::span<const AudioVoice> voices) {
    voices_.assign(voices.begin(), voices.end());
    ++submitCount_;
}

// Skips one-shots because they carry the same source as its clip voice. The pointer leads into
// voices_, so the next Submit makes it invalid.
const AudioVoice* NullAudioBackend::FindVoice(const AudioSource& source) const {
    const auto found = std::find_if(voices_.begin(), voices_.end(),
                                    [&](const AudioVoice& v) { return !v.oneShot && v.source == &source; });
    return found != voices_.end() ? &*found : nullptr;
}

bool NullAudioBackend::IsSounding(const AudioClip& clip) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const AudioVoice& v) { return !v.paused && v.clip == &clip; });
}

} // namespace engine
