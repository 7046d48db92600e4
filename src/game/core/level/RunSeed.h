#pragma once
#include <optional>

// The seed a run was started with (the runner's --seed). Every random draw of the game comes
// from generators it seeds: the engine's global one, the enemy fire order, the local ad fill.
// Without one the game's own generators take the clock. One per world.
class RunSeed {
public:
    [[nodiscard]] static std::optional<int> Get();
    static void Set(std::optional<int> seed);
};
