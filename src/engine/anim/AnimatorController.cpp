/*
 * Finds, builds and checks the parts of an animator's state machine, which refer to each other by
 * name. A controller from a file goes through Load, which reads the fields and then hands out the
 * asset only if Validate finds no fault. The Add functions fill the same lists from code and check
 * nothing themselves. Lookups scan the lists from the front, so an index is a position in the list
 * and stays right only while the list keeps its order.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <utility>

#include "engine/anim/AnimationClip.h"
#include "engine/data/AssetTypeRegistry.h"

namespace engine {
namespace {

using Mode = AnimatorConditionMode;
using Type = AnimatorControllerParameterType;

// Spells a list position as a fault names it: "states" and 2 give "states[2]".
std::string At(const char* list, std::size_t index) { return std::string(list) + "[" + std::to_string(index) + "]"; }

// A trigger can only be tested with If, since it has no use for a "clear" test, and a float has no
// equality test. Equals and NotEqual therefore need an int parameter.
bool ModeFits(Mode mode, Type type) {
    switch (mode) {
    case Mode::If: return type == Type::Bool || type == Type::Trigger;
    case Mode::IfNot: return type == Type::Bool;
    case Mode::Greater:
    case Mode::Less: return type == Type::Float || type == Type::Int;
    case Mode::Equals:
    case Mode::NotEqual: return type == Type::Int;
    }
    return false;
}

// The first match wins, which CheckNames relies on to find duplicates.
template <class T> int IndexByName(const std::vector<T>& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

template <class T> AnimationDataFault CheckNames(const std::vector<T>& items, const char* list) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name.empty()) return AnimationDataFault::At(At(list, i) + ".name", "a name is needed");
        // The lookup gives the first item of that name, so a different index means an earlier item
        // has it already. With Idle, Run, Idle the item at 2 finds index 0, and the fault is put
        // on the later one.
        if (IndexByName(items, items[i].name) != static_cast<int>(i))
            return AnimationDataFault::At(At(list, i) + ".name", "'" + items[i].name + "' is used twice");
    }
    return AnimationDataFault::None();
}

} // namespace

// The reference points into the vector, so finish with it before adding another parameter: growth
// may move the elements.
AnimatorControllerParameter& AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type) {
    AnimatorControllerParameter& parameter = parameters.emplace_back();
    parameter.name = std::move(name);
    parameter.type = type;
    return parameter;
}

// As with parameters, the returned reference may dangle once another state is added.
AnimatorState& AnimatorController::AddState(std::string name, AnimationClip* clip) {
    AnimatorState& state = states.emplace_back();
    state.name = std::move(name);
    state.clip = AssetRef<AnimationClip>(clip);
    return state;
}

// The names are stored unresolved, so a transition may be added before the states it joins.
AnimatorStateTransition& AnimatorController::AddTransition(std::string from, std::string to) {
    AnimatorStateTransition& transition = transitions.emplace_back();
    transition.from = std::move(from);
    transition.to = std::move(to);
    return transition;
}

int AnimatorController::FindState(std::string_view name) const { return IndexByName(states, name); }

int AnimatorController::FindParameter(std::string_view name) const { return IndexByName(parameters, name); }

// Also gives -1 when defaultState names no state; AnimatorPlayback::Build then falls back to the
// first one.
int AnimatorController::DefaultStateIndex() const {
    if (states.empty()) return -1;
    if (defaultState.empty()) return 0;
    return FindState(defaultState);
}

std::vector<AnimationClip*> AnimatorController::animationClips() const {
    std::vector<AnimationClip*> clips;
    for (const AnimatorState& state : states) {
        AnimationClip* clip = state.clip.Get();
        // The search through the result keeps state order while dropping repeats; states without a
        // clip are skipped.
        if (clip != nullptr && std::find(clips.begin(), clips.end(), clip) == clips.end()) clips.push_back(clip);
    }
    return clips;
}

AnimationClip* AnimatorController::FindClip(std::string_view clipName) const {
    for (AnimationClip* clip : animationClips()) {
        if (clip->name() == clipName) return clip;
    }
    return nullptr;
}

// Stops at the first fault. Names are checked before references, so that by the time a reference
// is looked up its name can mean only one item.
AnimationDataFault AnimatorController::Validate() const {
    if (AnimationDataFault fault = CheckNames(parameters, "parameters"); !fault.IsNone()) return fault;
    if (AnimationDataFault fault = CheckNames(states, "states"); !fault.IsNone()) return fault;
    for (std::size_t i = 0; i < states.size(); ++i) {
        const std::string& parameter = states[i].speedParameter;
        if (parameter.empty()) continue;
        const int index = FindParameter(parameter);
        // The index test must come first, as -1 turned into an unsigned index would read far
        // outside the list.
        if (index < 0 || parameters[static_cast<std::size_t>(index)].type != Type::Float)
            return AnimationDataFault::At(At("states", i) + ".speedParameter", "'" + parameter + "' is not a float parameter");
    }
    if (!defaultState.empty() && FindState(defaultState) < 0)
        return AnimationDataFault::At("defaultState", "no state is named '" + defaultState + "'");
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        if (AnimationDataFault fault = ValidateTransition(i); !fault.IsNone()) return fault;
    }
    return AnimationDataFault::None();
}

// The fault's field is a full path such as "transitions[1].conditions[0].mode", built from the
// transition's place and then the condition's. A duration of 0 passes and means an immediate
// switch.
AnimationDataFault AnimatorController::ValidateTransition(std::size_t index) const {
    const AnimatorStateTransition& t = transitions[index];
    const std::string where = At("transitions", index);
    if (!t.IsFromAnyState() && FindState(t.from) < 0)
        return AnimationDataFault::At(where + ".from", "no state is named '" + t.from + "' (or use \"Any State\")");
    if (FindState(t.to) < 0) return AnimationDataFault::At(where + ".to", "no state is named '" + t.to + "'");
    if (t.duration < 0.0f) return AnimationDataFault::At(where + ".duration", "must not be negative");
    for (std::size_t c = 0; c < t.conditions.size(); ++c) {
        const AnimatorCondition& condition = t.conditions[c];
        const std::string field = where + "." + At("conditions", c);
        const int parameter = FindParameter(condition.parameter);
        if (parameter < 0) return AnimationDataFault::At(field + ".parameter", "no parameter is named '" + condition.parameter + "'");
        if (!ModeFits(condition.mode, parameters[static_cast<std::size_t>(parameter)].type))
            return AnimationDataFault::At(field + ".mode", "does not fit the type of '" + condition.parameter + "'");
    }
    return AnimationDataFault::None();
}

std::unique_ptr<Asset> AnimatorController::Load(const Json& file, AssetLoadContext& context) {
    auto controller = std::make_unique<AnimatorController>();
    if (!AssetTypeRegistry::ReadFields(file, *controller, context)) return nullptr;
    // Validation has to wait until all the fields are read, because transitions and speed
    // parameters refer to items in the other lists.
    AnimationDataFault fault = controller->Validate();
    if (!fault.IsNone()) {
        context.Fail(std::move(fault.field), std::move(fault.message));
        return nullptr;
    }
    return controller;
}

} // namespace engine
