#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/base/Fields.h"

// The save record of the game's first, rifle-and-pistol version. Nothing reads or writes it any
// more; it stays so that old scene data naming it still loads.
struct Save {
    static constexpr int skinFlags = 12;

    int currLevel = 1;
    bool musucEnable = true;
    bool vibroEnable = true;
    std::array<bool, skinFlags> openSkinPers{};
    std::array<bool, skinFlags> openSkinRiffle{};
    int bulletRifl = 4;
    int heroHealth = 100;
    int heroDamage = 80;
    int aimSpeed = 30;
    float reloadSpeed = 1.0f;
    int multiMoney = 5;
    std::vector<std::string> queueBandle;

    ENGINE_FIELDS(Save, currLevel, musucEnable, vibroEnable, openSkinPers, openSkinRiffle, bulletRifl, heroHealth,
                  heroDamage, aimSpeed, reloadSpeed, multiMoney, queueBandle)
};
