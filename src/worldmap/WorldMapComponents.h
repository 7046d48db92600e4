#pragma once

// Makes the world map's kinds known by name: the component "WorldMapBeh", the assets
// "WorldMapData" (map templates) and "FlagsOffsets" (the flag atlas's offsets), and the map's
// content checks. Safe to call more than once.
void RegisterWorldMapComponents();
