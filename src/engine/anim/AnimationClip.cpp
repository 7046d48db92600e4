/*
 * Builds, checks and loads keyframed clips. SetCurve and AddEvent edit a clip from code, extending
 * the length or keeping the event order as they go. Load fills a clip from a file instead, then
 * has Prepare check the fields, derive a missing length from the keys and sort the events. A clip
 * with a fault is not returned; the fault goes to the load context.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/AnimatedProperty.h"
#include "engine/data/AssetTypeRegistry.h"

namespace engine {
namespace {

// Reads only the last element, so the keys must be in time order. A curve without keys counts as
// 0.
float LastKey(const AnimationCurve& curve) { return curve.length() > 0 ? curve.keys().back().time : 0.0f; }

float LastKey(const Vector3Curve& curve) { return std::max({LastKey(curve.x), LastKey(curve.y), LastKey(curve.z)}); }

std::string At(const char* list, std::size_t index) { return std::string(list) + "[" + std::to_string(index) + "]"; }

} // namespace

void AnimationClip::SetCurve(std::string path, std::string component, std::string property, AnimationCurve curve) {
    // Has to run before the curve is moved away below. The length only grows: replacing a 2 s
    // curve with a 1 s one leaves it at 2.
    length = std::max(length, LastKey(curve));
    for (AnimationTrack& track : tracks) {
        if (track.path == path && track.component == component && track.property == property) {
            track.curve = std::move(curve);
            return;
        }
    }
    tracks.push_back(AnimationTrack{std::move(path), std::move(component), std::move(property), std::move(curve)});
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound lands after events of equal time, so those added for the same moment keep their
    // order of adding. It relies on the list being sorted already.
    const auto later = std::upper_bound(events.begin(), events.end(), event.time,
                                        [](float time, const AnimationEvent& e) { return time < e.time; });
    events.insert(later, std::move(event));
}

float AnimationClip::LastKeyTime() const {
    float last = std::max(LastKey(rootMotion.position), LastKey(rootMotion.rotation));
    for (const AnimationTrack& track : tracks) last = std::max(last, LastKey(track.curve));
    return last;
}

AnimationDataFault AnimationClip::Prepare() {
    using Fault = AnimationDataFault;
    if (!std::isfinite(length) || length < 0.0f) return Fault::At("length", "must be 0 (from the keys) or more seconds");
    if (!std::isfinite(frameRate) || frameRate <= 0.0f) return Fault::At("frameRate", "must be above 0");
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        std::string whyNot;
        if (!AnimatedProperty::Parse(tracks[i].component, tracks[i].property, &whyNot)) return Fault::At(At("tracks", i) + ".property", whyNot);
        if (tracks[i].curve.length() == 0) return Fault::At(At("tracks", i) + ".curve", "a track needs at least one key");
    }
    // Must precede the event checks, which compare each time with the length. With no keys the
    // length stays 0, and then only events at time 0 pass.
    if (length == 0.0f) length = LastKeyTime();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const AnimationEvent& e = events[i];
        if (e.functionName.empty()) return Fault::At(At("events", i) + ".functionName", "an event needs the operation it calls");
        if (!std::isfinite(e.time) || e.time < 0.0f || e.time > length)
            return Fault::At(At("events", i) + ".time", std::to_string(e.time) + " s is outside the clip (0 to " + std::to_string(length) + " s)");
    }
    // Stable, so events sharing a time stay in the order the file lists them.
    std::stable_sort(events.begin(), events.end(), [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return Fault::None();
}

std::unique_ptr<Asset> AnimationClip::Load(const Json& file, AssetLoadContext& context) {
    auto clip = std::make_unique<AnimationClip>();
    if (!AssetTypeRegistry::ReadFields(file, *clip, context)) return nullptr;
    AnimationDataFault fault = clip->Prepare();
    if (!fault.IsNone()) {
        context.Fail(std::move(fault.field), std::move(fault.message));
        return nullptr;
    }
    return clip;
}

} // namespace engine
