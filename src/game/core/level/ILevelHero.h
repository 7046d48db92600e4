#pragma once

// The level's hero as the game core sees it: the hero's module implements it (Hero) and claims it
// for its level. The level end reads which vehicle the level is played with, as only the tank
// zooms out and goes back into cover at the win.
class ILevelHero {
public:
    virtual ~ILevelHero() = default;

    // The level's hero; null outside a level and once its scene has ended.
    [[nodiscard]] static ILevelHero* Current();
    // True when the level has a hero and it plays the tank (not the helicopter, plane or drone).
    [[nodiscard]] static bool IsTankLevel();

    [[nodiscard]] virtual bool IsTankMode() const = 0;
};
