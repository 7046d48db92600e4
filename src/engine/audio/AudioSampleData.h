#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// The samples of one clip. Clips hand it out read-only behind a shared pointer so the audio
// device thread can keep mixing a sound whose clip asset was unloaded meanwhile.
struct AudioSampleData {
    int frequency = 44100;      // frames per second
    int channels = 1;
    std::vector<float> samples; // interleaved by channel, nominally -1..1

    [[nodiscard]] int frames() const {
        return channels > 0 ? static_cast<int>(samples.size() / static_cast<std::size_t>(channels)) : 0;
    }
    [[nodiscard]] double lengthSeconds() const {
        return frequency > 0 ? static_cast<double>(frames()) / frequency : 0.0;
    }
};

} // namespace engine
