#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/data/Template.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/level/IEnemyWave.h"

// The stream of enemy planes of a plane level, the level's singleton. The first aim starts it:
// one plane at once, then one every `spawnTimeOut` seconds while fewer than `enemiesOnStage`
// are alive, until `enemiesPrefabs.count` have come. The planes join no enemy registry; the
// level-end check asks the stream instead, so the level is won once the whole count has come
// and none of them is left.
class WaveGenerator : public engine::Behaviour, public IEnemyWave {
public:
    enum class States : int { Idle = 0, InProcess = 1, End = 2 };

    struct EnemiesPrefabs {
        engine::AssetRef<engine::Template> enemyPrefab; // one enemy plane
        int count = 0;                                  // planes the stream holds in all
        ENGINE_FIELDS(EnemiesPrefabs, enemyPrefab, count)
    };

    static constexpr float spawnHeight = -100.0f; // a new plane appears far below until its path places it

    // Scene data
    engine::Ref<engine::Transform> enemyContainer; // first parent of a new plane
    float spawnTimeOut = 2.0f;                     // seconds of pause after each spawn
    int enemiesOnStage = 3;                        // at most this many planes alive at once
    engine::Ref<engine::BoxCollider> spawnArea;    // not read
    EnemiesPrefabs enemiesPrefabs;
    std::vector<std::string> spawnPointsAll; // not read
    std::vector<std::string> enemyAll;       // not read
    ENGINE_COMPONENT(WaveGenerator, enemyContainer, spawnTimeOut, enemiesOnStage, spawnArea, enemiesPrefabs,
                     spawnPointsAll, enemyAll)

    int enemysCount = 0;          // planes alive: up at each spawn, down at each plane's death
    States state = States::Idle;
    int spawnedCount = 0;         // planes spawned so far

    // The level's generator; null outside a plane level.
    [[nodiscard]] static WaveGenerator* Instance();

    // Properties
    [[nodiscard]] int EnemysCount() const { return enemysCount; }
    void SetEnemysCount(int value) { enemysCount = value; }

    // Commands
    // State InProcess and the wave routine starts; the first plane comes in this frame.
    void InitWave();
    // One plane from `prefab` at `spawnPoint`, under the level container; null when the
    // template is missing.
    engine::GameObject* SpawnSolo(const engine::Template* prefab, engine::Vector3 spawnPoint);

    // IEnemyWave: planes still to come (while the stream runs) or alive.
    [[nodiscard]] bool HoldsLevel() const override;

    // Lifecycle
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Wave();
};
