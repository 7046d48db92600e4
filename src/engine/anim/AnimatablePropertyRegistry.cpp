/*
 * Keeps a process-wide table from a component type and property name to the getter and setter that
 * reach the value.
 */
#include "engine/anim/AnimatablePropertyRegistry.h"

#include <map>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

using Key = std::pair<std::string, std::string>;

std::map<Key, AnimatablePropertyRegistry::Accessors, std::less<>>& Table() {
    // Built on first use, so a registration made during static initialisation in another source
    // file still finds a constructed table.
    static std::map<Key, AnimatablePropertyRegistry::Accessors, std::less<>> table;
    return table;
}

} // namespace

void AnimatablePropertyRegistry::Register(std::string componentType, std::string property, Accessors accessors) {
    // Refused here so that whoever finds an entry can call both functions without testing them.
    if (!accessors.get || !accessors.set) {
        Debug::LogError("AnimatablePropertyRegistry: '" + componentType + "." + property + "' needs both a getter and a setter");
        return;
    }
    Table()[Key{std::move(componentType), std::move(property)}] = std::move(accessors);
}

const AnimatablePropertyRegistry::Accessors* AnimatablePropertyRegistry::Find(std::string_view componentType, std::string_view property) {
    const auto& table = Table();
    const auto it = table.find(Key{std::string(componentType), std::string(property)});
    // Points into the table. Map nodes stay put when others are added, and registering the same
    // names again changes the accessors behind this pointer.
    return it != table.end() ? &it->second : nullptr;
}

} // namespace engine
