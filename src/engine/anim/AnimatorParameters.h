#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorControllerParameter.h"

namespace engine {

// One animator's parameter values, made from its controller's parameters with their defaults.
// Access by name checks the name and the type: a miss is logged once per name (naming the
// animator's object) and changes nothing; reads then give 0 / false.
class AnimatorParameters {
public:
    void Build(const std::vector<AnimatorControllerParameter>& parameters);

    // By name
    void SetFloat(std::string_view name, float value, std::string_view owner);
    void SetInteger(std::string_view name, int value, std::string_view owner);
    void SetBool(std::string_view name, bool value, std::string_view owner);
    void SetTrigger(std::string_view name, bool set, std::string_view owner);
    [[nodiscard]] float GetFloat(std::string_view name, std::string_view owner);
    [[nodiscard]] int GetInteger(std::string_view name, std::string_view owner);
    [[nodiscard]] bool GetBool(std::string_view name, std::string_view owner);

    // By index, for transitions resolved at build time
    [[nodiscard]] int Find(std::string_view name) const;
    [[nodiscard]] AnimatorControllerParameterType TypeAt(int index) const { return values_[Slot(index)].type; }
    [[nodiscard]] float FloatAt(int index) const { return values_[Slot(index)].number; }
    [[nodiscard]] int IntAt(int index) const { return values_[Slot(index)].integer; }
    [[nodiscard]] bool BoolAt(int index) const { return values_[Slot(index)].flag; }
    void ClearTriggerAt(int index);

private:
    struct Value {
        std::string name;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float number = 0.0f;
        int integer = 0;
        bool flag = false; // bools and triggers
    };

    static std::size_t Slot(int index) { return static_cast<std::size_t>(index); }
    // The parameter's slot when it exists with one of the two types; -1 (logged once) otherwise.
    [[nodiscard]] int Lookup(std::string_view name, AnimatorControllerParameterType type, AnimatorControllerParameterType alsoType,
                             const char* call, std::string_view owner);

    std::vector<Value> values_;
    std::set<std::string, std::less<>> reported_;
};

} // namespace engine
