#include "game/ground/Soldier.h"
