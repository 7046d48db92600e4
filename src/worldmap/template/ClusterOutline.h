#pragma once
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "worldmap/template/WorldMapData.h"

// The outer outline of a set of regions: the edges that only one region of the set has (in
// either direction) walked end to start from the edge that reaches farthest from the middle.
// Points are compared rounded to two decimals, so corners that two regions computed a hair apart
// are one corner; the ring still carries the regions' own coordinates. The map draws cluster
// borders with it, the border move asks it for a cluster's new border, and the template checker
// refuses templates whose clusters do not close.
class ClusterOutline {
public:
    struct Ring {
        std::vector<engine::Vector3> points; // the start point of each ring edge, unrounded, as (x, y, 0)
        int outerEdges = 0;                  // edges of the set that no other region of it shares
        bool stuck = false;                  // the walk met a corner where no outer edge goes on
        bool backAtStart = false;            // the last edge of the ring ends where the first begins
        // One closed ring that holds every outer edge: a connected cluster without holes.
        [[nodiscard]] bool IsWhole() const { return !stuck && backAtStart && static_cast<int>(points.size()) == outerEdges; }
    };

    // The regions in the order given; an empty list has no outline.
    [[nodiscard]] static Ring Trace(const std::vector<const WorldMapData::MeshData*>& regions);
    // Each coordinate to two decimals, halves to the even neighbour (2.345 -> 2.34).
    [[nodiscard]] static engine::Vector2 RoundVector(engine::Vector2 point);
    // Two corners are one below this squared distance.
    static constexpr float kSamePointSqr = 1e-10f;
};
