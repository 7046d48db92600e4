#pragma once
#include <optional>
#include <string>

#include "VoronoiMeshGenerator.h"
#include "worldmap/template/WorldMapData.h"

// Turns a generator run into a map template. A region is a cell with a mesh, in site order: its
// corners (starting at a corner the fan fits from, so a concave cell on an inward turn of the
// coast is not drawn over the sea), its fan, its cluster and its neighbours among the regions. The player is the cluster of
// the player's root. Region 15, which the attack tutorial takes, then trades ids with the first
// region that a bot holds, that borders the player and that its bot can lose without its
// territory splitting.
class MapTemplateWriter {
public:
    struct Result {
        std::optional<WorldMapData> data; // empty when the run gives no usable template
        std::string error;                // why not
    };

    [[nodiscard]] static Result Write(const VoronoiMeshGenerator& generator, int playerRoot);

};
