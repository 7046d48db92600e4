/*
 * Holds the one profile pointer, null until a profile is assigned.
 */
#include "game/core/MainValues.h"

std::unique_ptr<MainValues> MainValues::mv;
