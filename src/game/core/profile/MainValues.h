#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Fields.h"
#include "game/core/profile/HeroSavedTanks.h"
#include "game/core/profile/HeroTankRecords.h"
#include "game/core/profile/SlotsState.h"

// The player profile: every progress counter, both currencies, owned tanks, skins and tank men,
// the merge board and the base-camp level counter. It is saved whole as SavedData.sav, with the
// fields below as its keys in declaration order, so the order is part of the file format.
// Values here are those of a freshly constructed record; a new game changes a few of them
// (LoadSave::CreateNewGameAndSave). Fields marked "unread" travel with the file only.
struct MainValues {
    // The loaded profile, reached by every subsystem, for one call only; null until the loader
    // has loaded or created one in this world. Indices read from it are outside data: check
    // them with IsValidIndex / ElementOrNull.
    [[nodiscard]] static MainValues* mv();
    // Replaces the loaded profile (null unloads it); returns the one now loaded.
    static MainValues* SetMv(std::unique_ptr<MainValues> profile);

    static constexpr int worldsCount = 3;
    static constexpr int baseCampSceneID = 72; // build index of the base scene
    static constexpr int gatesShieldsMax = 3;

    static constexpr int newGameTankCount = 20; // savedTanks of a new game: one per catalogue tank
    static constexpr int skinCount = 30;
    static constexpr int slotCount = 9;
    static constexpr int tankManCount = 8;
    static constexpr int rewardBarrelsCount = 21;

    int saveVer = 10; // unread
    bool isAudioIsOn = true;
    bool IsVibroOn = true;
    int globalLevel = 1; // level being played, from 1, one more per level won
    int level = 1;       // scene-table entry of the campaign level, 1..77 (then back to 18)
    int level_count = 0; // level starts ever
    int level_loop = 1;  // 1 + times the campaign passed level 77
    int rewardsWathToContinue = 0; // rewarded continues taken in the current level
    int coins = 210;               // currency Money
    // Balance the last claimed level reward must reach; the base screen tops up to it, then 0.
    int coinsCheck = 0;
    int enemyShootTimeout = 2;                              // unread
    std::vector<int> fillBoxOpenOnLevels{3, 8, 15, 24};     // unread
    std::vector<int> bonusLevels{4, 9, 11, 16, 19, 22};     // unread
    std::vector<int> tankManLevels{6, 12, 20};              // unread
    int healthPerkBonus = 25; // percent of health added per health perk
    int damagePerkBonus = 20; // percent of damage added per damage perk
    int reloadPerkBonus = 12; // percent of the fire interval taken off per reload perk
    int startBullets = 4;     // unread
    int levelsInWorldCount = 3; // levels of the current world: 3, 6, 8 or 10
    int worldId = 0;            // current world, 0..worldsCount-1, cycling
    int worldLevelStart = 1;    // globalLevel at which the current world began
    int levelInWorld = 1;       // 1-based position of the level inside its world
    bool noAdsDev = false;      // developer: rewarded ads count as watched, no interstitials
    bool noAds = false;         // no interstitial ads
    bool firstInter = false;    // the first interstitial has been passed
    bool autoWinDev = false;    // developer: a level is won as soon as its screen starts
    bool autoWinGatesDev = false; // developer: the base assault is won at once
    bool worldMapSkip = false;    // unread
    int maxAttacks = 3;           // unread
    bool debugTime = false;       // unread
    std::string debugCurrentTime; // local time as text, written by the world map; unread
    int slowMoBulletNumber = 0;   // counter of the aiming camera's finishing-shot rule
    float soldierRiflePowerPercent = 0.05f; // fraction of the enemy tank damage per rifle bullet
    float soldierRpgPowerPercent = 0.15f;   // the same for a soldier's rocket
    float globalTimer = 0.0f;               // total play time, seconds
    int tankToShowOnWin = 1;                // catalogue index the tank win screen offers next
    int tankManToShowOnWin = 1;             // tank man the tank-man win screen offers next
    std::vector<HeroSavedTanks> savedTanks = std::vector<HeroSavedTanks>(12); // by catalogue id
    // The tank in use: its id indexes savedTanks and the catalogue. Always set once a profile
    // has been loaded or created.
    std::optional<HeroSavedTanks> currentTank;
    std::array<bool, skinCount> patternsOpen{};     // pattern i is owned
    std::array<bool, skinCount> patternsUnlocked{}; // unread
    std::array<bool, skinCount> decalsOpen{};       // decal i is owned
    std::array<bool, skinCount> decalsUnlocked{};   // unread
    bool firstMergeStart = true; // the starting tank has not been put on the merge board yet
    bool firstMergeClick = false;
    bool showMergeTutorial = true;
    int mergeTutorSteps = 0;
    std::array<SlotsState, slotCount> slotsState{};
    int buyMergeLevel = 1;     // number of the next merge-board purchase; sets its price
    int globalTankMergeID = 0; // merge level of the tank the next purchase adds
    int tankMergeID = 0;       // catalogue id of the tank the next purchase adds
    int maxMergeID = 0;        // highest merge level reached on the board
    int mergeLoops = 0;        // merges that passed catalogue tank 11 and wrapped to tank 2
    // Empty entries are missing tank men (an older or damaged file); loading replaces all eight.
    std::array<std::optional<HeroTankRecords::TankManTemplate>, tankManCount> tankMan{};
    int currentTankMan = 0; // index into tankMan
    int oilBarrels = 0;     // currency Oil
    int baseCampLevels = 1; // 1 + levels won; while 1 the game starts in the level, not the base
    int baseCampLevelStart = -1; // globalLevel when first loaded with this field; -1 until then
    // Oil reward of won level n while n is below 21 (entry baseCampLevels - 1).
    std::array<int, rewardBarrelsCount> rewardBarrels{7, 10, 15, 17, 15, 18, 15, 16, 14, 15, 17,
                                                      14, 18, 15, 16, 12, 15, 17, 14, 18, 15};
    std::vector<int> mergeOpenLevels{2, 3, 5, 8, 10, 13, 15, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38}; // unread
    int maxStorage = 0; // oil capacity of the base's storage; 0 = no cap on level oil claims
    bool loseFirstLevel = false; // unread
    int roadLevel = 0;           // unread
    int fightCountBasecamp = 0;  // base assaults started

    ENGINE_FIELDS(MainValues, saveVer, isAudioIsOn, IsVibroOn, globalLevel, level, level_count, level_loop,
                  rewardsWathToContinue, coins, coinsCheck, enemyShootTimeout, fillBoxOpenOnLevels, bonusLevels,
                  tankManLevels, healthPerkBonus, damagePerkBonus, reloadPerkBonus, startBullets,
                  levelsInWorldCount, worldId, worldLevelStart, levelInWorld, noAdsDev, noAds, firstInter,
                  autoWinDev, autoWinGatesDev, worldMapSkip, maxAttacks, debugTime, debugCurrentTime,
                  slowMoBulletNumber, soldierRiflePowerPercent, soldierRpgPowerPercent, globalTimer,
                  tankToShowOnWin, tankManToShowOnWin, savedTanks, currentTank, patternsOpen, patternsUnlocked,
                  decalsOpen, decalsUnlocked, firstMergeStart, firstMergeClick, showMergeTutorial, mergeTutorSteps,
                  slotsState, buyMergeLevel, globalTankMergeID, tankMergeID, maxMergeID, mergeLoops, tankMan,
                  currentTankMan, oilBarrels, baseCampLevels, baseCampLevelStart, rewardBarrels, mergeOpenLevels,
                  maxStorage, loseFirstLevel, roadLevel, fightCountBasecamp)
};
