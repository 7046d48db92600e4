#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/JsonTypes.h"

// The campaign's level table, in the content folder: one entry per campaign level with its vehicle
// mode, biome, terrain, decorative circles, enemies (kind, name, place, routes, alarm delay, boss),
// routes with their points, scenery and the plane levels' waves. tools/levelgen/make_levels.py
// writes it and builds the level scenes from it.
inline constexpr const char* kCampaignTable = "tables/Campaign.json";

namespace CampaignTable {

inline constexpr int levelCount = 77;

// The faults of a parsed table, each naming its entry ("levels[8] (level 9): ..."); empty when the
// table is sound.
[[nodiscard]] std::vector<std::string> Faults(const engine::Json& table);

// Reads the table file as content-check does: a file that can't be read or parsed is one fault.
[[nodiscard]] std::vector<std::string> FileFaults(std::string_view name);

} // namespace CampaignTable
