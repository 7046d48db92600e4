#pragma once
#include "engine/base/Fields.h"

// One merge-board slot; both ids are -1 while the slot is empty.
struct SlotsState {
    int globalTankId = -1; // merge level of the tank on the slot
    int tankID = -1;       // catalogue tank id

    ENGINE_FIELDS(SlotsState, globalTankId, tankID)
};
