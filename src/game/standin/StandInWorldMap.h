#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "worldmap/template/WorldMapBeh.h"

// Stands in for the map scene controller until it is built: at start it builds the regions of
// one world on the map object, painted in their starting clusters' colours (the controller will
// build from the data controller's copy instead, coloured by present owner).
class StandInWorldMap : public engine::Behaviour {
public:
    engine::Ref<WorldMapBeh> map; // the map object
    int worldId = 0;              // the base save's world, once there is a base save
    ENGINE_COMPONENT(StandInWorldMap, map, worldId)

    void Start() override;
};
