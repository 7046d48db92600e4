#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationDataFault.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimationTrack.h"
#include "engine/anim/RootMotionCurves.h"
#include "engine/anim/WrapMode.h"
#include "engine/base/Fields.h"
#include "engine/base/JsonTypes.h"
#include "engine/core/Asset.h"

namespace engine {

struct AssetLoadContext;

// Keyframed animation: curves over time for the poses, flags and values of an object and the
// objects below it, the motion of the character as a whole, and events. Authored in content as
// {"type": "AnimationClip", "fields": {"length": 1.2, "wrapMode": "Loop", "tracks": [...],
// "rootMotion": {...}, "events": [...]}}; a length of 0 (or none) is taken from the last key.
class AnimationClip final : public Asset {
public:
    [[nodiscard]] const char* AssetType() const override { return "AnimationClip"; }

    // Data
    float length = 0.0f;     // seconds
    float frameRate = 30.0f; // frames per second the clip was authored at
    WrapMode wrapMode = WrapMode::Default;
    std::vector<AnimationTrack> tracks;
    RootMotionCurves rootMotion;
    std::vector<AnimationEvent> events;
    ENGINE_FIELDS(AnimationClip, length, frameRate, wrapMode, tracks, rootMotion, events)

    // Building in code
    // Replaces the track with the same path, component and property, or adds one; the length
    // grows to the curve's last key.
    void SetCurve(std::string path, std::string component, std::string property, AnimationCurve curve);
    // Keeps the events in time order.
    void AddEvent(AnimationEvent event);

    // Queries
    [[nodiscard]] bool isLooping() const { return IsRepeating(wrapMode); }
    [[nodiscard]] bool hasRootMotion() const { return !rootMotion.IsEmpty(); }
    [[nodiscard]] float LastKeyTime() const;

    // Checks the data as a loader must (every property known, events inside the clip) and takes
    // the length from the keys when it is 0.
    [[nodiscard]] AnimationDataFault Prepare();

    // The asset loader of "AnimationClip" files.
    [[nodiscard]] static std::unique_ptr<Asset> Load(const Json& file, AssetLoadContext& context);
};

} // namespace engine
