#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioVoice.h"

namespace engine {

// Mixes the submitted voices into interleaved stereo float frames: resampled to the output rate
// by linear interpolation, panned, with gain changes spread over each buffer so volume steps
// don't click. Submit runs on the main thread, Render on the device thread.
class SoftwareMixer {
public:
    explicit SoftwareMixer(int outputFrequency = 48000);

    [[nodiscard]] int outputFrequency() const;
    // Set before the device starts calling Render; non-positive rates are ignored.
    void SetOutputFrequency(int frequency);

    // Main thread: the voices that should sound now. A voice keeps its own read position from
    // frame to frame and takes the source's position only when it is new or the source jumped.
    void Submit(std::span<const AudioVoice> voices);
    // Device thread: overwrites `stereo` (left, right, left, ...) with the mix, clamped to -1..1.
    void Render(std::span<float> stereo);
    [[nodiscard]] std::size_t voiceCount() const;

private:
    struct Track {
        std::uint64_t id = 0;
        std::shared_ptr<const AudioSampleData> samples;
        double cursor = 0.0;      // frames into the clip
        std::uint32_t seekCount = 0;
        float left = 0.0f;        // gains reached at the end of the last buffer
        float right = 0.0f;
        float targetLeft = 0.0f;  // gains to reach by the end of the next buffer
        float targetRight = 0.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool paused = false;
        bool ended = false;       // ran off the end; silent until the main thread drops it
    };

    [[nodiscard]] Track MakeTrack(const AudioVoice& voice, const Track* existing) const;
    void MixTrack(Track& track, std::span<float> stereo) const;

    mutable std::mutex mutex_;
    std::vector<Track> tracks_; // sorted by id; read by Render
    std::vector<Track> spare_;  // main thread only: the next list is built here
    int outputFrequency_;
};

} // namespace engine
