/*
 * Runs the stream as one coroutine that shares its counters with the level-end check. InitWave
 * starts Wave, which spawns, pauses and then waits for room on the stage. SpawnSolo raises
 * enemysCount, and it has to be lowered from outside this class when a plane dies, or a full stage
 * stays full.
 */
#include "game/hero/level/WaveGenerator.h"

#include "engine/base/Log.h"
#include "engine/core/Singleton.h"
#include "engine/data/Instantiate.h"
#include "engine/math/Quaternion.h"
#include "game/hero/level/LevelContainer.h"

WaveGenerator* WaveGenerator::Instance() { return dynamic_cast<WaveGenerator*>(engine::Singleton<IEnemyWave>::Get()); }

void WaveGenerator::Awake() { engine::Singleton<IEnemyWave>::ClaimForScene(*this); }

void WaveGenerator::OnDestroy() { engine::Singleton<IEnemyWave>::Release(*this); }

void WaveGenerator::InitWave() {
    state = States::InProcess;
    StartCoroutine(Wave());
}

bool WaveGenerator::HoldsLevel() const {
    // With a count of 5, 3 spawned and none alive, the level is still held; after End only living
    // planes hold it.
    const bool toCome = state != States::End && spawnedCount < enemiesPrefabs.count;
    return toCome || enemysCount > 0;
}

engine::GameObject* WaveGenerator::SpawnSolo(const engine::Template* prefab, engine::Vector3 spawnPoint) {
    if (prefab == nullptr) {
        engine::Debug::LogError("WaveGenerator: " + name() + " has no enemy plane template; no plane comes");
        return nullptr;
    }
    engine::GameObject* plane = engine::Instantiate(*prefab, spawnPoint, engine::Quaternion::identity, enemyContainer.Get());
    if (plane == nullptr) return nullptr;
    if (LevelContainer* level = LevelContainer::Instance()) plane->transform()->SetParent(level->transform(), true);
    ++enemysCount;
    return plane;
}

engine::Routine WaveGenerator::Wave() {
    for (int z = 0; z < enemiesPrefabs.count; ++z) {
        (void)SpawnSolo(enemiesPrefabs.enemyPrefab.Get(), engine::Vector3(0.0f, spawnHeight, 0.0f));
        // Counted even when no plane came, so a missing template does not hold the level open for
        // ever.
        ++spawnedCount;
        co_await engine::WaitForSeconds{spawnTimeOut};
        // With a limit of 3, a third living plane holds the loop until one dies; the next then
        // comes without a further pause.
        while (enemysCount >= enemiesOnStage) {
            if (state == States::End) co_return;
            co_await engine::NextFrame{};
        }
        if (state == States::End) co_return;
    }
}
