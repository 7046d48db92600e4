#pragma once

// A stream of enemies that arrive during the level rather than standing in it from the start
// (the plane levels' wave generator implements it). Such enemies join no registry, so the
// level-end check asks the stream too: the level is not won while enemies are still to come
// or alive in it.
class IEnemyWave {
public:
    virtual ~IEnemyWave() = default;

    // The level's stream; null on levels without one and once its scene has ended.
    [[nodiscard]] static IEnemyWave* Current();
    // True while the level has a stream that still holds it.
    [[nodiscard]] static bool AnyHoldsLevel();

    // True while enemies of the stream are still to come or alive.
    [[nodiscard]] virtual bool HoldsLevel() const = 0;
};
