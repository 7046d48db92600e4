#include "game/ground/EnemyTank.h"
