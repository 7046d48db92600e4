#pragma once
#include <climits>

// The one place where damage numbers are made and taken, so that no hit can overflow an int:
// weapon damage is a float product truncated toward zero, and health is an int that every kind
// lowers the same way. Huge products (a record's coefficient in an edited catalogue, a fall
// blow of INT_MAX on an enemy already below 0) saturate at the int range instead of wrapping.
class Damage {
public:
    // `value` truncated toward zero, clamped to [INT_MIN, INT_MAX]; NaN gives 0.
    [[nodiscard]] static int Truncate(float value);
    // Damage times a factor (a weapon's damage coefficient, a chain hop's reduction), truncated.
    [[nodiscard]] static int Scale(float damage, float factor) { return Truncate(damage * factor); }
    // Half of a damage, truncated toward zero: the area stage of a shot (421 -> 210).
    [[nodiscard]] static constexpr int Half(int damage) { return damage / 2; }
    // `health` minus `damage`, saturating at the int range (negative damage heals).
    [[nodiscard]] static int Subtract(int health, int damage);

    // The one-hit-per-game-time rule of the hit contract: false when a hit was already accepted
    // at `now` (the caller ignores this one), else notes `now` in `lastHitTime` and returns true.
    // Start `lastHitTime` below any game time (-1) so a hit at time 0 counts.
    [[nodiscard]] static bool AcceptHitAt(float& lastHitTime, float now);
};
