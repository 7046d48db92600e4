#pragma once

struct MainValues;

// The two rewards a won level pays on its win screen: coins by formula, oil from the profile's
// table for the early levels and by a seeded draw after them.
class LevelRewards {
public:
    static constexpr int drawnBarrelsBase = 14;
    static constexpr int drawnBarrelsSpread = 4; // the draw adds -4 .. +4

    // multiplier × (150 × globalLevel + 400) in single precision, halves to even.
    [[nodiscard]] static int Coins(float multiplier, int globalLevel);
    // Reseeds the engine's global generator with `globalLevel`, then draws 10 .. 18; the same
    // level always gives the same amount, and later global draws go on from that seed.
    [[nodiscard]] static int DrawnBarrels(int globalLevel);
    // Entry baseCampLevels - 1 of the profile's rewardBarrels while it is inside the table,
    // else the drawn amount for the profile's globalLevel.
    [[nodiscard]] static int Barrels(const MainValues& profile);
};
