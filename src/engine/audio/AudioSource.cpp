/*
 * Tracks what a source plays as positions in seconds: one main voice that may loop, and a list of
 * one-shots. Play and PlayOneShot build voices through NewVoice, and Advance moves them on and
 * drops the ended ones. The audio system, a friend, calls Advance and reads the voices to describe
 * them to the backend. One pause flag covers the main voice and the one-shots together.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Shared by all sources, so an id is unique across them. It is a plain counter without a lock, so
// voices must be created on one thread.
std::uint64_t nextVoiceId = 1;

} // namespace

// Playback

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("AudioSource: '" + name() + "' is disabled and cannot play");
        return;
    }
    AudioClip* const playing = clip.Get();
    if (playing == nullptr) return;
    // A restart is a new voice with a new id, not a jump within the old one. The start time is
    // used up by it, so the Play after that begins at 0.
    main_ = NewVoice(*playing, 1.0f, startTime_);
    startTime_ = 0.0;
    // This also resumes one-shots that were held by a pause.
    paused_ = false;
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (oneShot == nullptr) {
        Debug::LogWarning("AudioSource: '" + name() + "' was asked to play a one-shot without a clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("AudioSource: '" + name() + "' is disabled and cannot play");
        return;
    }
    // The pause flag is left alone, so a one-shot added to a paused source waits until UnPause.
    oneShots_.push_back(NewVoice(*oneShot, std::max(volumeScale, 0.0f), 0.0));
}

void AudioSource::Stop() {
    main_.reset();
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    // With nothing playing the call is ignored; otherwise the flag would hold back a one-shot
    // started later.
    if (main_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

bool AudioSource::isPlaying() const { return !paused_ && (main_.has_value() || !oneShots_.empty()); }

float AudioSource::time() const {
    return static_cast<float>(main_ ? main_->position : startTime_);
}

void AudioSource::SetTime(float seconds) {
    const double wanted = std::isfinite(seconds) ? std::max(0.0, static_cast<double>(seconds)) : 0.0;
    if (!main_) {
        startTime_ = wanted;
        return;
    }
    main_->position = std::min(wanted, main_->samples->lengthSeconds());
    // The count marks a jump, which a reader of the position alone could not tell from normal
    // progress.
    ++main_->seekCount;
}

AudioSource::Voice AudioSource::NewVoice(AudioClip& playing, float volumeScale, double position) {
    Voice voice;
    voice.id = nextVoiceId++;
    voice.clip = &playing;
    voice.samples = playing.sampleData();
    voice.position = std::min(position, voice.samples->lengthSeconds());
    voice.volumeScale = volumeScale;
    voice.startFrame = Time::frameCount();
    return voice;
}

void AudioSource::Advance(double seconds, std::int64_t frame) {
    if (paused_) return;
    // With 0 as the first argument, std::max also turns a NaN pitch into 0, so the position stays
    // valid.
    const double step = seconds * std::max(0.0f, pitch);
    // A voice begun in this frame is skipped, so it is first submitted at its starting position
    // and the opening of the clip is not lost.
    if (main_ && main_->startFrame != frame) {
        const double length = main_->samples->lengthSeconds();
        main_->position += step;
        if (main_->position >= length) {
            if (loop && length > 0.0) {
                // The overshoot carries into the next round: in a 2 s clip, 1.9 s plus a step of
                // 0.3 s lands at 0.2 s. The length test above keeps an empty clip out of fmod, and
                // such a voice ends instead.
                main_->position = std::fmod(main_->position, length);
            } else {
                main_.reset();
            }
        }
    }
    for (Voice& v : oneShots_) {
        if (v.startFrame != frame) v.position += step;
    }
    std::erase_if(oneShots_, [](const Voice& v) { return v.position >= v.samples->lengthSeconds(); });
}

// Distance

float AudioSource::DistanceAttenuation(float distance) const {
    const float d = std::max(distance, 0.0f);
    switch (rolloffMode) {
    case AudioRolloffMode::Linear:
        if (d <= minDistance) return 1.0f;
        // The second test covers an empty or reversed range, which would make the division below
        // meaningless. With 10 and 20 as limits, a distance of 15 gives 0.5.
        if (d >= maxDistance || maxDistance <= minDistance) return 0.0f;
        return 1.0f - (d - minDistance) / (maxDistance - minDistance);
    case AudioRolloffMode::Custom:
        return Mathf::Clamp01(customRolloffCurve.Evaluate(maxDistance > 0.0f ? d / maxDistance : 1.0f));
    case AudioRolloffMode::Logarithmic:
    default: {
        const float fullUpTo = std::max(minDistance, 0.0f);
        if (d <= fullUpTo) return 1.0f;
        // With limits 1 and 500, a distance of 4 gives 0.25, and 1000 is held at 1/500. The outer
        // max keeps a maxDistance below minDistance from raising the result above 1.
        const float held = std::max(std::min(d, maxDistance), fullUpTo);
        return held > fullUpTo ? fullUpTo / held : 1.0f;
    }
    }
}

// Lifecycle

void AudioSource::OnEnable() {
    if (AudioSystem* audio = AudioSystem::Current()) audio->Register(*this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    // Voices are dropped, not kept, so enabling the source again does not resume them.
    Stop();
    if (AudioSystem* audio = AudioSystem::Find()) audio->Unregister(*this);
}

} // namespace engine
