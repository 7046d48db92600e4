#pragma once

// The hero's persistent tank catalogue as the game core sees it: the hero's module implements it
// (HeroTankTemplate) and claims it for the process. The level advance reads how many tanks it
// holds, so the tank offered on a win wraps after the last one.
class ITankCatalogue {
public:
    virtual ~ITankCatalogue() = default;

    // The catalogue; null before it wakes (a level started on its own, a test).
    [[nodiscard]] static ITankCatalogue* Current();

    // Tank templates in the catalogue; a tank id is an index below it.
    [[nodiscard]] virtual int TankTemplateCount() const = 0;
};
