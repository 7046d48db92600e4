#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationDataFault.h"
#include "engine/anim/AnimatorControllerParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorStateTransition.h"
#include "engine/base/Fields.h"
#include "engine/base/JsonTypes.h"
#include "engine/core/Asset.h"

namespace engine {

class AnimationClip;
struct AssetLoadContext;

// The state machine an animator runs: its parameters, states and transitions (one layer).
// Authored in content as {"type": "AnimatorController", "fields": {"parameters": [...],
// "states": [...], "transitions": [...], "defaultState": "Idle"}}; clips are named by their
// resource paths. Several animators share one controller and each keeps its own values.
class AnimatorController final : public Asset {
public:
    [[nodiscard]] const char* AssetType() const override { return "AnimatorController"; }

    // Data
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> transitions;
    std::string defaultState; // empty: the first state
    ENGINE_FIELDS(AnimatorController, parameters, states, transitions, defaultState)

    // Building in code
    AnimatorControllerParameter& AddParameter(std::string name, AnimatorControllerParameterType type);
    AnimatorState& AddState(std::string name, AnimationClip* clip);
    AnimatorStateTransition& AddTransition(std::string from, std::string to);

    // Queries
    // -1 when there is no such state.
    [[nodiscard]] int FindState(std::string_view name) const;
    [[nodiscard]] int FindParameter(std::string_view name) const;
    // The index of the state an animator starts in; -1 when there are no states.
    [[nodiscard]] int DefaultStateIndex() const;
    // Every clip the states play, once each, in state order.
    [[nodiscard]] std::vector<AnimationClip*> animationClips() const;
    // Null when no state plays a clip of that name.
    [[nodiscard]] AnimationClip* FindClip(std::string_view clipName) const;

    // Checks names and references as a loader must: unique state and parameter names,
    // transitions between existing states, conditions that fit their parameter's type.
    [[nodiscard]] AnimationDataFault Validate() const;

    // The asset loader of "AnimatorController" files.
    [[nodiscard]] static std::unique_ptr<Asset> Load(const Json& file, AssetLoadContext& context);

private:
    [[nodiscard]] AnimationDataFault ValidateTransition(std::size_t index) const;
};

} // namespace engine
