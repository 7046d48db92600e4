#pragma once
#include "engine/base/Fields.h"

// One owned tank of the profile: an entry of `savedTanks` (indexed by catalogue id) or the tank
// in use. A new record is all zero and false.
struct HeroSavedTanks {
    int id = 0;               // catalogue index; only the current tank sets it
    int patternTextureId = 0; // pattern skin shown on the tank
    int decalTextureId = 0;   // decal skin shown on the tank
    int level = 0;            // 0 until obtained, then the merge level that made the tank
    bool needWatchAdd = false; // offered for a rewarded ad

    ENGINE_FIELDS(HeroSavedTanks, id, patternTextureId, decalTextureId, level, needWatchAdd)
};
