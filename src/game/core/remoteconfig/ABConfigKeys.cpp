/*
 * Maps a key to its text through an array indexed by the enumeration value.
 */
#include "game/core/remoteconfig/ABConfigKeys.h"

#include <array>

namespace {

// The order must match the enumeration. A surplus text doesn't compile, but a missing one does:
// the last entry would be an empty view, which ABConfig reports as an unknown key.
constexpr std::array<std::string_view, ABConfigKeyCount> kKeyTexts{
    "tank_health",          "tank_damage",        "tank_reload",        "helicopter_health",
    "helicopter_damage",    "enemy_tank_health",  "enemy_tank_damage",  "ads_timer",
    "ads_timer_first",      "first_interstitial_lvl", "interstitial_lose_off", "level_reward_mult",
    "merge_price_lvl_7",    "merge_price_lvl_19", "merge_price_lvl_39", "merge_price_lvl_57",
    "merge_price_lvl_77",   "merge_price_lvl_97", "merge_price_lvl_plus", "merge_add_price",
    "weapon_charge_start",  "weapon_charge_count", "levels_12_63_fix",  "testValue",
};

} // namespace

// The view points at string literals, so it stays valid for the whole run.
std::string_view ToString(ABConfigKeys key) {
    const int index = static_cast<int>(key);
    if (index < 0 || index >= ABConfigKeyCount) return {};
    return kKeyTexts[static_cast<std::size_t>(index)];
}
