/*
 * Keeps the scenarios and the run's arguments in two process-wide objects behind the free
 * functions and the registry.
 */
#include "app/Scenario.h"

#include <algorithm>

namespace {

std::vector<Scenario>& All() {
    // Built on first use, so Add works even from another file's static initialiser.
    static std::vector<Scenario> all;
    return all;
}

ScenarioArguments& Arguments() {
    static ScenarioArguments arguments;
    return arguments;
}

} // namespace

const ScenarioArguments& ScenarioArgs() { return Arguments(); }

void SetScenarioArgs(ScenarioArguments arguments) { Arguments() = arguments; }

void ScenarioRegistry::Add(Scenario scenario) {
    auto& all = All();
    // A later scenario replaces one of the same name, so names stay unique; adding can invalidate
    // pointers Find returned earlier.
    std::erase_if(all, [&](const Scenario& s) { return s.name == scenario.name; });
    all.push_back(std::move(scenario));
}

const Scenario* ScenarioRegistry::Find(const std::string& name) {
    for (const Scenario& s : All()) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

std::vector<std::string> ScenarioRegistry::Names() {
    std::vector<std::string> names;
    for (const Scenario& s : All()) names.push_back(s.name);
    std::sort(names.begin(), names.end());
    return names;
}
