/*
 * Loads one world's template by its id and has the map object build it; a missing map object is
 * logged, while a missing template just ends Start.
 */
#include "game/standin/StandInWorldMap.h"

#include <string>

#include "engine/base/Log.h"
#include "worldmap/template/WorldMapBeh.h"
#include "worldmap/template/WorldMapData.h"

void StandInWorldMap::Start() {
    WorldMapBeh* target = map.Get();
    if (target == nullptr) {
        engine::Debug::LogError("StandInWorldMap: '" + gameObject()->name() + "' has no map object to build");
        return;
    }
    const WorldMapData* world = WorldMapData::Load(worldId);
    if (world == nullptr) return;
    target->Init(*world, true);
}
