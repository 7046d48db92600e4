/*
 * Once per frame, in the render phase, turns the registered sources into a flat list of voices
 * with final gain and pan, and submits it to the backend. Sources and listeners register
 * themselves when enabled, and mixers are tracked while they blend. Update moves the blends first,
 * then each source, and only then collects voices, so gains and positions belong to the same
 * frame. All timing is unscaled real time.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"

namespace engine {

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) {}

AudioSystem::~AudioSystem() = default;

AudioSystem* AudioSystem::Current() {
    World* world = World::Current();
    return world != nullptr ? &world->GetSubsystem<AudioSystem>() : nullptr;
}

AudioSystem* AudioSystem::Find() {
    const World* world = World::Current();
    return world != nullptr ? world->FindSubsystem<AudioSystem>() : nullptr;
}

void AudioSystem::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    // Null selects the silent backend, so backend_ is never empty and Update can call it without a
    // check.
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

// Listener

void AudioSystem::SetListenerVolume(float volume) {
    // A NaN or infinite value leaves the previous volume in place.
    listenerVolume_ = std::isfinite(volume) ? Mathf::Clamp01(volume) : listenerVolume_;
}

AudioListener* AudioSystem::activeListener() const {
    // Searched from the back, where the newest listener stands. Empty references are skipped
    // because they are only cleared out in Update, and this may be called in between.
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
        if (AudioListener* listener = it->Get()) return listener;
    }
    return nullptr;
}

Vector3 AudioSystem::ListenerPosition() const {
    const AudioListener* listener = activeListener();
    return listener != nullptr ? listener->transform()->position() : Vector3::zero;
}

// Gain

float AudioSystem::EffectiveGain(const AudioSource& source, float volumeScale) const {
    // Muting affects only the gain; the source still advances, so unmuting picks the sound up
    // further on.
    if (source.mute) return 0.0f;
    const float blend = Mathf::Clamp01(source.spatialBlend);
    float spatial = 1.0f;
    if (blend > 0.0f) {
        const float distance = Vector3::Distance(source.transform()->position(), ListenerPosition());
        // Blends between flat and attenuated: with spatialBlend 0.5 and an attenuation of 0.2 the
        // factor is 0.6.
        spatial = Mathf::Lerp(1.0f, source.DistanceAttenuation(distance), blend);
    }
    const AudioMixerGroup* group = source.outputAudioMixerGroup.Get();
    const float groupGain = group != nullptr ? group->Gain() : 1.0f;
    // volumeScale has a floor but no upper limit, so a one-shot with scale 2 plays at twice the
    // source's volume.
    return Mathf::Clamp01(source.volume) * std::max(volumeScale, 0.0f) * spatial * groupGain * listenerVolume_;
}

float AudioSystem::Pan(const AudioSource& source) const {
    const AudioListener* listener = activeListener();
    const float blend = Mathf::Clamp01(source.spatialBlend);
    if (listener == nullptr || blend <= 0.0f) return 0.0f;
    const Transform* ears = listener->transform();
    const Vector3 local = ears->InverseTransformDirection(source.transform()->position() - ears->position());
    const float length = local.magnitude();
    // At the listener's own position there is no direction, so the sound is centred and the
    // division by zero avoided.
    if (length <= 1e-5f) return 0.0f;
    // The x part of the unit direction in the listener's space: 1 fully along its x axis, about
    // 0.71 at 45 degrees between x and z, 0 straight ahead. A spatialBlend of 0.5 halves it.
    return Mathf::Clamp(local.x / length, -1.0f, 1.0f) * blend;
}

// Frame

void AudioSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Render) return;
    World* world = World::Current();
    if (world == nullptr) return;
    Update(world->time().unscaledDeltaTime, world->time().frameCount);
}

void AudioSystem::Update(float realSeconds, std::int64_t frame) {
    AdvanceTransitions(realSeconds, frame);
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return s.IsNull(); });
    std::erase_if(listeners_, [](const Ref<AudioListener>& l) { return l.IsNull(); });
    voices_.clear();
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        AudioSource* source = sources_[i].Get();
        if (source == nullptr) continue;
        // While the listener is paused, positions stand still but the voices are still collected,
        // so the backend sees them marked as paused instead of gone.
        if (!listenerPaused_) source->Advance(realSeconds, frame);
        CollectVoices(*source);
    }
    backend_->Submit(voices_);
}

void AudioSystem::AdvanceTransitions(float realSeconds, std::int64_t frame) {
    for (Transition& t : transitions_) {
        AudioMixer* mixer = t.mixer.Get();
        // A blend begun in this frame waits for the next one, because this frame's delta covers
        // time before it started.
        if (mixer != nullptr && t.startFrame != frame) mixer->Advance(realSeconds);
    }
    // The null test must come first, since the second part dereferences the mixer.
    std::erase_if(transitions_, [](const Transition& t) { return t.mixer.IsNull() || !t.mixer->isTransitioning(); });
}

void AudioSystem::CollectVoices(AudioSource& source) {
    if (!source.main_ && source.oneShots_.empty()) return;
    // Checked only for sources that have voices, and logged once per audio system, not every
    // frame.
    if (source.spatialBlend > 0.0f && activeListener() == nullptr && !warnedNoListener_) {
        warnedNoListener_ = true;
        Debug::LogWarning("AudioSystem: no AudioListener is enabled; positional sounds are heard from the world origin");
    }
    const float pan = Pan(source);
    const bool paused = source.paused_ || listenerPaused_;
    auto add = [&](const AudioSource::Voice& v, bool oneShot) {
        AudioVoice out;
        out.id = v.id;
        out.samples = v.samples;
        out.source = &source;
        out.clip = v.clip;
        out.positionSeconds = v.position;
        out.seekCount = v.seekCount;
        // Worked out per voice because volumeScale differs between them, while pan and pause are
        // shared by the whole source.
        out.gain = EffectiveGain(source, v.volumeScale);
        out.pan = pan;
        out.pitch = std::max(source.pitch, 0.0f);
        out.loop = !oneShot && source.loop;
        out.paused = paused;
        out.oneShot = oneShot;
        voices_.push_back(std::move(out));
    };
    if (source.main_) add(*source.main_, false);
    for (const AudioSource::Voice& v : source.oneShots_) add(v, true);
}

// Registration

void AudioSystem::Register(AudioSource& source) {
    const auto known = std::find(sources_.begin(), sources_.end(), &source);
    // A second entry would advance the source twice per frame and submit its voices twice.
    if (known == sources_.end()) sources_.emplace_back(&source);
}

void AudioSystem::Unregister(const AudioSource& source) {
    std::erase_if(sources_, [&](const Ref<AudioSource>& s) { return s == &source; });
}

void AudioSystem::Register(AudioListener& listener) {
    // Removing first moves a known listener to the back of the list, which makes it the active
    // one.
    Unregister(listener);
    listeners_.emplace_back(&listener);
}

void AudioSystem::Unregister(const AudioListener& listener) {
    std::erase_if(listeners_, [&](const Ref<AudioListener>& l) { return l == &listener; });
}

void AudioSystem::TrackTransition(AudioMixer& mixer) {
    const std::int64_t frame = World::Current() != nullptr ? World::Current()->time().frameCount : 0;
    for (Transition& t : transitions_) {
        // One entry per mixer, or Advance would run twice per frame. A blend restarted while
        // tracked only gets a new start frame, so it too skips the current delta.
        if (t.mixer == &mixer) {
            t.startFrame = frame;
            return;
        }
    }
    transitions_.push_back(Transition{Ref<AudioMixer>(&mixer), frame});
}

} // namespace engine
