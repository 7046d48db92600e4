#pragma once
#include <string_view>

// The remote-configuration keys. The value is the key's index; the name is the key text the
// service knows, which is why these names are snake_case.
enum class ABConfigKeys {
    tank_health = 0,
    tank_damage = 1,
    tank_reload = 2,
    helicopter_health = 3,
    helicopter_damage = 4,
    enemy_tank_health = 5,
    enemy_tank_damage = 6,
    ads_timer = 7,
    ads_timer_first = 8,
    first_interstitial_lvl = 9,
    interstitial_lose_off = 10,
    level_reward_mult = 11,
    merge_price_lvl_7 = 12,
    merge_price_lvl_19 = 13,
    merge_price_lvl_39 = 14,
    merge_price_lvl_57 = 15,
    merge_price_lvl_77 = 16,
    merge_price_lvl_97 = 17,
    merge_price_lvl_plus = 18,
    merge_add_price = 19,
    weapon_charge_start = 20,
    weapon_charge_count = 21,
    levels_12_63_fix = 22,
    testValue = 23,
};

inline constexpr int ABConfigKeyCount = 24;

// The key text sent to the service ("tank_health"); empty for a value outside the enumeration.
[[nodiscard]] std::string_view ToString(ABConfigKeys key);
