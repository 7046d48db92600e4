/*
 * Works out the volume of each mixer group from two layers: the snapshot blend in blendVolumes_
 * and the optional script values in scriptVolumes_, which win where set. These arrays,
 * transitionFrom_ and each snapshot's volumes_ run parallel to groups_, so a group's index selects
 * its entry in all of them. TransitionToSnapshot starts a blend, Advance moves it on and
 * FinishTransition lands it on the target. GroupGain then turns the resulting dB values into one
 * linear factor along the parent chain.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"

namespace engine {

AudioMixer::AudioMixer(std::string name) {
    SetName(std::move(name));
    // Master takes index 0 and has no parent, which is what ends the walk in GroupGain. Plain new
    // is used because the group's constructor is private and open to this class only as a friend,
    // so make_unique could not call it.
    groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup("Master", Ref<AudioMixer>(this), nullptr, 0)));
    blendVolumes_.push_back(0.0f);
    scriptVolumes_.emplace_back();
    transitionFrom_.push_back(0.0f);
}

AudioMixer::~AudioMixer() = default;

// Groups

AudioMixerGroup* AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
    AudioMixerGroup* const under = parent != nullptr ? parent : master();
    if (!Owns(*under)) {
        Debug::LogError("AudioMixer: '" + this->name() + "' cannot put group '" + name + "' under '" + under->name() +
                        "' of another mixer");
        return nullptr;
    }
    if (FindGroup(name) != nullptr) {
        Debug::LogError("AudioMixer: '" + this->name() + "' already has a group '" + name + "'");
        return nullptr;
    }
    const int index = static_cast<int>(groups_.size());
    groups_.push_back(std::unique_ptr<AudioMixerGroup>(
        new AudioMixerGroup(std::move(name), Ref<AudioMixer>(this), Ref<AudioMixerGroup>(under), index)));
    blendVolumes_.push_back(0.0f);
    scriptVolumes_.emplace_back();
    transitionFrom_.push_back(0.0f);
    // Snapshots made earlier get a 0 dB entry for the new group. Without it their arrays would be
    // shorter than blendVolumes_, and Advance would read past the end of the target's.
    for (auto& snapshot : snapshots_) snapshot->volumes_.push_back(0.0f);
    return groups_.back().get();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& group : groups_) {
        if (group->name() == name) return group.get();
    }
    return nullptr;
}

bool AudioMixer::Owns(const AudioMixerGroup& group) const {
    // The index test comes first to keep the lookup in range; the address test then rejects a
    // group of another mixer that happens to have the same index.
    return group.index() < static_cast<int>(groups_.size()) && groups_[static_cast<std::size_t>(group.index())].get() == &group;
}

// Exposed parameters

bool AudioMixer::ExposeParameter(std::string name, const AudioMixerGroup& group) {
    if (!Owns(group)) {
        Debug::LogError("AudioMixer: '" + this->name() + "' cannot expose '" + name + "' on a group of another mixer");
        return false;
    }
    if (FindParameter(name) != nullptr) {
        Debug::LogError("AudioMixer: '" + this->name() + "' already exposes a parameter '" + name + "'");
        return false;
    }
    // Only the name must be unique, so two names may drive one group. They then share one slot in
    // scriptVolumes_: the last SetFloat wins, and ClearFloat on either name releases both.
    parameters_.push_back(Parameter{std::move(name), group.index()});
    return true;
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    for (const Parameter& p : parameters_) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    const Parameter* parameter = FindParameter(name);
    if (parameter == nullptr) {
        Debug::LogWarning("AudioMixer: '" + this->name() + "' exposes no parameter '" + std::string(name) + "'");
        return false;
    }
    if (!std::isfinite(decibels)) {
        Debug::LogError("AudioMixer: '" + this->name() + "' refuses a non-finite value for '" + std::string(name) + "'");
        return false;
    }
    scriptVolumes_[static_cast<std::size_t>(parameter->group)] = ClampDecibels(decibels);
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    const Parameter* parameter = FindParameter(name);
    if (parameter == nullptr) return std::nullopt;
    // Without a script value this reports the snapshot blend, so the result can change from frame
    // to frame during a transition.
    return GroupVolume(*groups_[static_cast<std::size_t>(parameter->group)]);
}

bool AudioMixer::ClearFloat(std::string_view name) {
    const Parameter* parameter = FindParameter(name);
    if (parameter == nullptr) return false;
    scriptVolumes_[static_cast<std::size_t>(parameter->group)].reset();
    return true;
}

// Snapshots

AudioMixerSnapshot* AudioMixer::AddSnapshot(std::string name) {
    if (FindSnapshot(name) != nullptr) {
        Debug::LogError("AudioMixer: '" + this->name() + "' already has a snapshot '" + name + "'");
        return nullptr;
    }
    // The copy is of the blend layer only: values set through SetFloat are not captured, and a
    // snapshot added during a transition stores the in-between volumes.
    snapshots_.push_back(std::unique_ptr<AudioMixerSnapshot>(
        new AudioMixerSnapshot(std::move(name), Ref<AudioMixer>(this), blendVolumes_)));
    AudioMixerSnapshot* const snapshot = snapshots_.back().get();
    // No transition is needed for the first snapshot, since its volumes were just copied from the
    // blend.
    if (!current_) current_ = snapshot;
    return snapshot;
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) const {
    for (const auto& snapshot : snapshots_) {
        if (snapshot->name() == name) return snapshot.get();
    }
    return nullptr;
}

void AudioMixer::TransitionToSnapshot(AudioMixerSnapshot& snapshot, float seconds) {
    if (snapshot.audioMixer() != this) {
        Debug::LogError("AudioMixer: '" + name() + "' cannot blend to snapshot '" + snapshot.name() + "' of another mixer");
        return;
    }
    // Set before the early exit below, because FinishTransition copies the volumes of current_.
    current_ = &snapshot;
    AudioSystem* const audio = AudioSystem::Current();
    // Written as a negated comparison so that a NaN duration also completes at once, like zero and
    // negative ones.
    if (!(seconds > 0.0f) || audio == nullptr) {
        FinishTransition();
        return;
    }
    // Starting from the volumes as they stand lets a new blend take over from a running one
    // without a jump.
    transitionFrom_ = blendVolumes_;
    transitionSeconds_ = seconds;
    transitionElapsed_ = 0.0;
    audio->TrackTransition(*this);
}

void AudioMixer::Advance(float seconds) {
    if (!isTransitioning() || !current_) {
        // A zero length makes isTransitioning false, which is the sign for the audio system to
        // stop tracking this mixer.
        transitionSeconds_ = 0.0f;
        return;
    }
    transitionElapsed_ += std::max(seconds, 0.0f);
    if (transitionElapsed_ >= transitionSeconds_) {
        FinishTransition();
        return;
    }
    // From 0 dB to -20 dB over 2 s, 0.5 s in gives t = 0.25 and a volume of -5 dB.
    const auto t = static_cast<float>(transitionElapsed_ / transitionSeconds_);
    const std::vector<float>& to = current_->volumes_;
    for (std::size_t i = 0; i < blendVolumes_.size(); ++i) {
        blendVolumes_[i] = transitionFrom_[i] + (to[i] - transitionFrom_[i]) * t;
    }
}

void AudioMixer::FinishTransition() {
    transitionSeconds_ = 0.0f;
    transitionElapsed_ = 0.0;
    // Copying the target leaves its exact volumes in place, with no rounding left over from the
    // interpolation.
    if (const AudioMixerSnapshot* target = current_.Get()) blendVolumes_ = target->volumes_;
}

void AudioMixer::OnSnapshotEdited(const AudioMixerSnapshot& snapshot) {
    // During a blend nothing is copied, since that would jump to the end; Advance reads the
    // target's volumes at each step and so picks the edit up by itself.
    if (current_.Get() == &snapshot && !isTransitioning()) blendVolumes_ = snapshot.volumes_;
}

// Volumes

float AudioMixer::GroupVolume(const AudioMixerGroup& group) const {
    if (!Owns(group)) return 0.0f;
    const auto i = static_cast<std::size_t>(group.index());
    // A script value of 0 dB still counts as set, because the optional tells it apart from no
    // value.
    return scriptVolumes_[i].value_or(blendVolumes_[i]);
}

float AudioMixer::GroupGain(const AudioMixerGroup& group) const {
    if (!Owns(group)) return 1.0f;
    float gain = 1.0f;
    // Gains multiply where dB values would add: a group at -20 dB (0.1) under a Master at +20 dB
    // (10) comes out at 1. A silent ancestor makes the whole product 0.
    for (const AudioMixerGroup* g = &group; g != nullptr; g = g->parent()) gain *= DecibelsToGain(GroupVolume(*g));
    return gain;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // The cut at the minimum gives true silence instead of the 0.0001 the formula would yield at
    // -80 dB; the negated test sends NaN here too.
    if (!(decibels > MinDecibels)) return 0.0f;
    // Amplitude scale, 20 dB per factor of ten: -20 dB gives 0.1 and 6 dB about 2.
    return std::pow(10.0f, std::min(decibels, MaxDecibels) / 20.0f);
}

float AudioMixer::GainToDecibels(float gain) {
    // The logarithm has no finite value at 0 and none below it, so those gains, and NaN, map to
    // the minimum. A gain of 0.5 gives about -6 dB.
    if (!(gain > 0.0f)) return MinDecibels;
    return ClampDecibels(20.0f * std::log10(gain));
}

float AudioMixer::ClampDecibels(float decibels) { return std::clamp(decibels, MinDecibels, MaxDecibels); }

} // namespace engine
