/*
 * Looks the stream up afresh per call; with none registered, the level is not held.
 */
#include "game/core/level/IEnemyWave.h"

#include "engine/core/Singleton.h"

IEnemyWave* IEnemyWave::Current() { return engine::Singleton<IEnemyWave>::Get(); }

bool IEnemyWave::AnyHoldsLevel() {
    const IEnemyWave* wave = Current();
    return wave != nullptr && wave->HoldsLevel();
}
