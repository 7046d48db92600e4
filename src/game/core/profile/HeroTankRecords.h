#pragma once
#include <string>
#include <vector>

#include "engine/base/Fields.h"

// The records the player profile shares with the hero's tank catalogue (HeroTankTemplate, which
// takes them as its own): the profile stores every tank man whole.
struct HeroTankRecords {
    // Stored as its integer value in the catalogue and in the save file.
    enum class Perks : int {
        Bullet = 0, // one more bullet in the magazine
        Health = 1,
        Damage = 2,
        Reload = 3,
    };

    // One tank man. In the catalogue the first four fields describe him; in the profile only the
    // last three are state, the first four travel with the file as they were saved.
    struct TankManTemplate {
        std::string name;
        std::string shopImage;      // resource path of his picture; empty when none
        int posInContainer = 0;     // child index of his figure in the tank's crew container
        std::vector<Perks> perks;   // in unlock order; the first `level` entries are active
        bool isOpen = false;        // obtained by the player
        bool needWatchAdd = false;  // offered for a rewarded ad
        int level = 0;              // 0 until obtained

        ENGINE_FIELDS(TankManTemplate, name, shopImage, posInContainer, perks, isOpen, needWatchAdd, level)
    };
};
