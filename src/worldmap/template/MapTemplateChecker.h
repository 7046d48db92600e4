#pragma once
#include <string>
#include <vector>

#include "worldmap/template/WorldMapData.h"

// What a map template must hold for the map to work, checked where templates are made
// (mapgen check) and where content is read (content-check): regions with real outlines, colour
// ids the map has colours for, symmetric neighbours, clusters that hold together inside one closed outline, a player
// territory the attack phase can start from and a tutorial region it can take.
class MapTemplateChecker {
public:
    struct Report {
        std::vector<std::string> errors;   // each names the region or cluster
        std::vector<std::string> warnings; // the map works, but arrows or fills miss a border
        [[nodiscard]] bool ok() const { return errors.empty(); }
    };

    // `ownerCount`: the owner colours of the map scene (its country materials).
    [[nodiscard]] static Report Check(const WorldMapData& data, int ownerCount);

    // Whether the owner of `region` keeps a connected territory of at least one region when it
    // loses `region` (the data controller's rule for which regions may be taken).
    [[nodiscard]] static bool CanBeLostUnsplit(const WorldMapData& data, int region);

    static constexpr int kTutorRegion = 15;      // the region the attack tutorial takes
    static constexpr int kFewestPlayerRegions = 3;  // the attack phase needs as many
    static constexpr int kMostPlayerRegions = 14;   // 15 wins the league at once
    // A triangle this flat against its region's area winds neither way (corners on one line).
    static constexpr float kFlatTriangle = 1e-5f;
};
