/*
 * Matches and hashes state names; matching drops a leading "Base Layer." while hashing takes the
 * text as given, so "Base Layer.Walk" matches the state "Walk" but is hashed as a different text.
 */
#include "engine/anim/AnimatorStateInfo.h"

#include <cstdint>

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    if (name.empty()) return false;
    constexpr std::string_view layer = "Base Layer.";
    if (stateName.starts_with(layer)) stateName.remove_prefix(layer.size());
    return stateName == name;
}

int AnimatorStateInfo::StringToHash(std::string_view text) {
    // FNV-1a: stable across runs and platforms, which std::hash is not.
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

} // namespace engine
