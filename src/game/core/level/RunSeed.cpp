/*
 * Keeps the seed in a world-local record of its own type, empty until Set runs.
 */
#include "game/core/level/RunSeed.h"

#include "engine/core/WorldLocal.h"

namespace {

struct Seed {
    std::optional<int> value;
};

} // namespace

std::optional<int> RunSeed::Get() { return engine::WorldLocal<Seed>().value; }

void RunSeed::Set(std::optional<int> seed) { engine::WorldLocal<Seed>().value = seed; }
