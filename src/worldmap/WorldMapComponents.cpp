/*
 * Announces the map's component, its two asset types and its content checks in one go; the static
 * flag is set before the work, so later calls return without registering anything twice.
 */
#include "worldmap/WorldMapComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "worldmap/MapContentChecks.h"
#include "worldmap/flags/FlagsOffsets.h"
#include "worldmap/template/WorldMapBeh.h"
#include "worldmap/template/WorldMapData.h"

void RegisterWorldMapComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::ComponentRegistry::Register<WorldMapBeh>("WorldMapBeh");
    WorldMapData::RegisterAssetType();
    FlagsOffsets::RegisterAssetType();
    MapContentChecks::Register();
}
