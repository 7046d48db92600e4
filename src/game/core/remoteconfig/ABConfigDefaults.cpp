/*
 * Holds the table of default values and serves it in two forms: by key index for the readers, and
 * by key text for the service. Default uses the key's number directly as the row number, so the
 * table must follow the order of the enumeration.
 */
#include "game/core/remoteconfig/ABConfigDefaults.h"

#include <charconv>

namespace {

using K = ABConfigKeys;

// Row i must hold the key with index i: tank_reload is 2 and stands third. The literal also fixes
// the key's type; writing 30 instead of 30.0f for ads_timer would turn it into an int key, and
// GetFloat would log an error and stop using the remote value.
std::vector<std::pair<ABConfigKeys, ABConfigDefaults::Value>> BuildDictionary() {
    return {
        {K::tank_health, 1500.0f},
        {K::tank_damage, 560.0f},
        {K::tank_reload, 1.89f},
        {K::helicopter_health, 1000.0f},
        {K::helicopter_damage, 200.0f},
        {K::enemy_tank_health, 1000.0f},
        {K::enemy_tank_damage, 70.0f},
        {K::ads_timer, 30.0f},
        {K::ads_timer_first, 30.0f},
        {K::first_interstitial_lvl, 2},
        {K::interstitial_lose_off, false},
        {K::level_reward_mult, 1.0f},
        {K::merge_price_lvl_7, 500.0f},
        {K::merge_price_lvl_19, 1000.0f},
        {K::merge_price_lvl_39, 1500.0f},
        {K::merge_price_lvl_57, 3000.0f},
        {K::merge_price_lvl_77, 4500.0f},
        {K::merge_price_lvl_97, 6000.0f},
        {K::merge_price_lvl_plus, 8000.0f},
        {K::merge_add_price, 2000.0f},
        {K::weapon_charge_start, 0},
        {K::weapon_charge_count, 3},
        {K::levels_12_63_fix, false},
        {K::testValue, 100.0f},
    };
}

struct RemoteText {
    std::string operator()(float v) const {
        char text[32];
        const auto [end, ec] = std::to_chars(text, text + sizeof text, v);
        return ec == std::errc() ? std::string(text, end) : "0";
    }
    std::string operator()(int v) const { return std::to_string(v); }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
};

} // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid.
const std::vector<std::pair<ABConfigKeys, ABConfigDefaults::Value>>& ABConfigDefaults::Dictionary() {
    static const std::vector<std::pair<ABConfigKeys, Value>> dictionary = BuildDictionary();
    return dictionary;
}

std::vector<std::pair<std::string, ABConfigDefaults::Value>> ABConfigDefaults::GetDefaultValues() {
    std::vector<std::pair<std::string, Value>> values;
    values.reserve(Dictionary().size());
    for (const auto& [key, value] : Dictionary()) values.emplace_back(std::string(ToString(key)), value);
    return values;
}

ABConfigDefaults::Value ABConfigDefaults::Default(ABConfigKeys key) {
    const int index = static_cast<int>(key);
    if (index < 0 || index >= static_cast<int>(Dictionary().size())) return false;
    return Dictionary()[static_cast<std::size_t>(index)].second;
}

std::string ABConfigDefaults::ToRemoteText(const Value& value) { return std::visit(RemoteText{}, value); }
