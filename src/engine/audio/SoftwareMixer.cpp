/*
 * Keeps a list of tracks that the main thread rebuilds in Submit and the device thread advances in
 * Render, both under one mutex. Submit matches incoming voices to running tracks by id, and
 * MakeTrack either carries on the old read position or sets a new one. Render clears the buffer
 * and lets MixTrack add the tracks that are neither paused nor ended, moving their cursors and
 * ramping their gains.
 */
#include "engine/audio/SoftwareMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Sample(const AudioSampleData& data, std::size_t frame, int channel) {
    return data.samples[frame * static_cast<std::size_t>(data.channels) + static_cast<std::size_t>(channel)];
}

} // namespace

SoftwareMixer::SoftwareMixer(int outputFrequency) : outputFrequency_(outputFrequency > 0 ? outputFrequency : 48000) {}

int SoftwareMixer::outputFrequency() const {
    const std::lock_guard lock(mutex_);
    return outputFrequency_;
}

void SoftwareMixer::SetOutputFrequency(int frequency) {
    if (frequency <= 0) return;
    const std::lock_guard lock(mutex_);
    outputFrequency_ = frequency;
}

std::size_t SoftwareMixer::voiceCount() const {
    const std::lock_guard lock(mutex_);
    return tracks_.size();
}

void SoftwareMixer::Submit(std::span<const AudioVoice> voices) {
    {
        const std::lock_guard lock(mutex_);
        spare_.clear();
        for (const AudioVoice& voice : voices) {
            if (!voice.samples) continue;
            // This binary search relies on tracks_ being sorted by id; the sort below keeps that
            // true whatever order the voices arrive in.
            const auto found = std::lower_bound(tracks_.begin(), tracks_.end(), voice.id,
                                                [](const Track& t, std::uint64_t id) { return t.id < id; });
            const bool known = found != tracks_.end() && found->id == voice.id;
            spare_.push_back(MakeTrack(voice, known ? &*found : nullptr));
        }
        std::sort(spare_.begin(), spare_.end(), [](const Track& a, const Track& b) { return a.id < b.id; });
        tracks_.swap(spare_);
    }
    // The ended voices' samples are released here, on the main thread, not on the device thread.
    spare_.clear();
}

SoftwareMixer::Track SoftwareMixer::MakeTrack(const AudioVoice& voice, const Track* existing) const {
    Track track = existing != nullptr ? *existing : Track{};
    const float pan = std::clamp(voice.pan, -1.0f, 1.0f);
    const float gain = std::max(voice.gain, 0.0f);
    // Panning only lowers the far side: gain 0.8 with pan 0.5 gives left 0.8 × 0.5 = 0.4 and right
    // 0.8 × 1 = 0.8.
    track.targetLeft = gain * std::min(1.0f, 1.0f - pan);
    track.targetRight = gain * std::min(1.0f, 1.0f + pan);
    track.pitch = std::max(voice.pitch, 0.0f);
    track.loop = voice.loop;
    track.paused = voice.paused;
    // With no jump, cursor and ended stay as Render left them; taking the source's clock every
    // frame would make the sound skip.
    if (existing != nullptr && existing->seekCount == voice.seekCount) return track;
    const AudioSampleData& data = *voice.samples;
    track.id = voice.id;
    track.samples = voice.samples;
    track.seekCount = voice.seekCount;
    track.cursor = std::max(0.0, voice.positionSeconds) * data.frequency;
    track.ended = track.cursor >= data.frames() && !(voice.loop && data.frames() > 0);
    // A looping start wraps into the clip: 1.5 s at 22050 Hz is frame 33075, which becomes 11025
    // in a clip of 22050 frames.
    if (voice.loop && data.frames() > 0) track.cursor = std::fmod(track.cursor, static_cast<double>(data.frames()));
    // A new voice starts at full gain, keeping its attack; a voice that jumped keeps its old gains
    // and ramps from them.
    if (existing == nullptr) {
        track.left = track.targetLeft;
        track.right = track.targetRight;
    }
    return track;
}

void SoftwareMixer::Render(std::span<float> stereo) {
    std::fill(stereo.begin(), stereo.end(), 0.0f);
    {
        const std::lock_guard lock(mutex_);
        for (Track& track : tracks_) {
            if (!track.paused && !track.ended) MixTrack(track, stereo);
            // A paused voice comes back in over one buffer instead of with a click.
            track.left = track.paused ? 0.0f : track.targetLeft;
            track.right = track.paused ? 0.0f : track.targetRight;
        }
    }
    for (float& s : stereo) s = std::clamp(s, -1.0f, 1.0f);
}

void SoftwareMixer::MixTrack(Track& track, std::span<float> stereo) const {
    const AudioSampleData& data = *track.samples;
    const auto frames = static_cast<std::size_t>(data.frames());
    // Clip frames per output frame: a 22050 Hz clip at pitch 2 on a 48000 Hz output moves on by
    // 0.91875.
    const double step = static_cast<double>(data.frequency) / outputFrequency_ * track.pitch;
    if (frames == 0) {
        track.ended = true;
        return;
    }
    // At pitch 0 the voice is silent and holds its place without ending.
    if (step <= 0.0) return;
    const std::size_t count = stereo.size() / 2;
    const int rightChannel = data.channels > 1 ? 1 : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i + 1) / static_cast<float>(count);
        const auto index = static_cast<std::size_t>(track.cursor);
        const auto fraction = static_cast<float>(track.cursor - static_cast<double>(index));
        // The last frame blends towards frame 0 in a loop, which hides the seam; otherwise it
        // blends with itself, so nothing is read past the end.
        const std::size_t next = index + 1 < frames ? index + 1 : (track.loop ? 0 : index);
        const float l = Sample(data, index, 0) + (Sample(data, next, 0) - Sample(data, index, 0)) * fraction;
        const float r = Sample(data, index, rightChannel) + (Sample(data, next, rightChannel) - Sample(data, index, rightChannel)) * fraction;
        stereo[2 * i] += l * (track.left + (track.targetLeft - track.left) * t);
        stereo[2 * i + 1] += r * (track.right + (track.targetRight - track.right) * t);
        track.cursor += step;
        if (track.cursor < static_cast<double>(frames)) continue;
        if (!track.loop) {
            track.ended = true;
            return;
        }
        // Keeps the fraction and copes with steps longer than the clip: with 100 frames, 100.5
        // wraps to 0.5.
        track.cursor = std::fmod(track.cursor, static_cast<double>(frames));
    }
}

} // namespace engine
