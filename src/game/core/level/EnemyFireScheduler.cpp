/*
 * Walks a shuffled snapshot of the tanks and ends the turn at the first gun whose Shoot reports
 * success; a gun that declines passes the turn on.
 */
#include "game/core/level/EnemyFireScheduler.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "engine/base/RandomGenerator.h"
#include "game/core/level/IEnemyTankGun.h"

namespace {

std::vector<std::size_t> RandomOrder(std::size_t count, engine::RandomGenerator& order) {
    std::vector<std::uint32_t> keys(count);
    for (std::uint32_t& key : keys) key = order.NextUInt();
    std::vector<std::size_t> indices(count);
    std::iota(indices.begin(), indices.end(), std::size_t{0});
    // Keys 7, 3, 9 give the order 1, 0, 2. Equal keys stay in index order, so a given seed repeats
    // its order.
    std::stable_sort(indices.begin(), indices.end(), [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    return indices;
}

} // namespace

bool EnemyFireScheduler::RunTurn(const std::vector<engine::Ref<engine::GameObject>>& tanks, float now, engine::RandomGenerator& order) {
    // The walk may run a tank's shot, which could change the registry: it walks a copy.
    const std::vector<engine::Ref<engine::GameObject>> entries = tanks;
    for (const std::size_t index : RandomOrder(entries.size(), order)) {
        engine::GameObject* object = entries[index].Get();
        if (object == nullptr) continue;
        IEnemyTankGun* gun = object->GetComponent<IEnemyTankGun>();
        // The comparison is strict: a tank that fired at 10.0 s still waits at 12.5.
        if (gun == nullptr || !(gun->LastFire() + fireIntervalSeconds < now) || gun->IsBoss()) continue;
        if (gun->Shoot()) return true;
    }
    return false;
}
