#include "game/core/profile/MainValues.h"

std::unique_ptr<MainValues> MainValues::mv;
