/*
 * Stores one animator's parameter values and guards access to them by name. The public setters and
 * getters go through Lookup, which turns a name into a slot or reports a miss, and a setter then
 * writes the one field that belongs to the type. Transitions skip this path and use the indices
 * that Find gave them, which hold until the next Build.
 */
#include "engine/anim/AnimatorParameters.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

using Type = AnimatorControllerParameterType;

const char* TypeName(Type type) {
    switch (type) {
    case Type::Float: return "a float";
    case Type::Int: return "an int";
    case Type::Bool: return "a bool";
    case Type::Trigger: return "a trigger";
    }
    return "a parameter";
}

} // namespace

// Keeps the controller's order, so slot i belongs to its parameter i. The names already reported
// are kept, so a rebuild does not log them again.
void AnimatorParameters::Build(const std::vector<AnimatorControllerParameter>& parameters) {
    values_.clear();
    for (const AnimatorControllerParameter& p : parameters) {
        // A trigger starts clear even when its defaultBool is true, so no transition fires from it
        // before code sets it.
        const bool flag = p.type == Type::Trigger ? false : p.defaultBool;
        values_.push_back(Value{p.name, p.type, p.defaultFloat, p.defaultInt, flag});
    }
}

int AnimatorParameters::Find(std::string_view name) const {
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (values_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Callers that accept a single type pass it twice. The warning names only the first type, so that
// should be the one the call is mainly for.
int AnimatorParameters::Lookup(std::string_view name, Type type, Type alsoType, const char* call, std::string_view owner) {
    const int index = Find(name);
    if (index >= 0 && (values_[Slot(index)].type == type || values_[Slot(index)].type == alsoType)) return index;
    // insert reports true only for a name not seen before. The set is shared by all calls: after a
    // failed SetFloat on "Speed", a failed GetBool on "Speed" stays silent.
    if (reported_.insert(std::string(name)).second) {
        const std::string what = index < 0 ? "has no parameter '" + std::string(name) + "'"
                                           : "has '" + std::string(name) + "' as " + TypeName(values_[Slot(index)].type) + ", not " + TypeName(type);
        Debug::LogWarning("Animator: " + std::string(call) + " on '" + std::string(owner) + "': the controller " + what);
    }
    return -1;
}

void AnimatorParameters::SetFloat(std::string_view name, float value, std::string_view owner) {
    const int index = Lookup(name, Type::Float, Type::Float, "SetFloat", owner);
    if (index >= 0) values_[Slot(index)].number = value;
}

void AnimatorParameters::SetInteger(std::string_view name, int value, std::string_view owner) {
    const int index = Lookup(name, Type::Int, Type::Int, "SetInteger", owner);
    if (index >= 0) values_[Slot(index)].integer = value;
}

void AnimatorParameters::SetBool(std::string_view name, bool value, std::string_view owner) {
    const int index = Lookup(name, Type::Bool, Type::Bool, "SetBool", owner);
    if (index >= 0) values_[Slot(index)].flag = value;
}

// Serves both setting and resetting; the flag also picks the call name shown in a warning.
void AnimatorParameters::SetTrigger(std::string_view name, bool set, std::string_view owner) {
    const int index = Lookup(name, Type::Trigger, Type::Trigger, set ? "SetTrigger" : "ResetTrigger", owner);
    if (index >= 0) values_[Slot(index)].flag = set;
}

float AnimatorParameters::GetFloat(std::string_view name, std::string_view owner) {
    const int index = Lookup(name, Type::Float, Type::Float, "GetFloat", owner);
    return index >= 0 ? values_[Slot(index)].number : 0.0f;
}

int AnimatorParameters::GetInteger(std::string_view name, std::string_view owner) {
    const int index = Lookup(name, Type::Int, Type::Int, "GetInteger", owner);
    return index >= 0 ? values_[Slot(index)].integer : 0;
}

bool AnimatorParameters::GetBool(std::string_view name, std::string_view owner) {
    // Reading accepts a trigger as well as a bool, while SetBool accepts bools only.
    const int index = Lookup(name, Type::Bool, Type::Trigger, "GetBool", owner);
    return index >= 0 && values_[Slot(index)].flag;
}

// Takes any index and leaves other types alone, so a transition can pass all its conditions'
// parameters without sorting out the triggers first.
void AnimatorParameters::ClearTriggerAt(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < values_.size() && values_[Slot(index)].type == Type::Trigger)
        values_[Slot(index)].flag = false;
}

} // namespace engine
