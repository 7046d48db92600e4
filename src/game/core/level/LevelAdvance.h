#pragma once

struct MainValues;

// The profile's side of leaving a won level: the campaign counters move to the next level and
// world, and the watch-an-ad offers a win screen put on the list are applied. GameManager runs
// it; these are the rules on their own so that the worlds table and the wraps can be checked.
class LevelAdvance {
public:
    static constexpr int lastCampaignLevel = 77; // after it the campaign goes on at loopBackLevel
    static constexpr int loopBackLevel = 18;
    static constexpr int nothingPending = -1;    // tankNeedAds / tankManNeedAds: no offer

    // Levels of a world that begins at or contains this global level: 3, 6, 8 or 10.
    [[nodiscard]] static int LevelsInWorldCount(int globalLevel);

    // The counters of the next level: continues reset, global and base-camp levels up, the
    // campaign level up (77 loops back to 18 with level_loop + 1), and the position in the
    // world, starting a new world when the old one is full.
    static void AdvanceCounters(MainValues& profile);

    // Applies and clears the offers a win screen left pending. The tank man and saved tank are
    // indices read against the profile; one that is out of range is skipped with a warning. The
    // tank offered next on a win moves on by one and wraps to 1 (never 0) after
    // `lastTankTemplateIndex`.
    static void ApplyWatchAdOffers(MainValues& profile, int& tankManNeedAds, int& tankNeedAds, int lastTankTemplateIndex);

    // The fields AdvanceCounters changes, to save a preview of the advance and put the profile
    // back afterwards.
    struct Counters {
        int globalLevel = 0;
        int level = 0;
        int levelInWorld = 0;
        int levelsInWorldCount = 0;
        int level_loop = 0;
        int rewardsWathToContinue = 0;
        int baseCampLevels = 0;
        int worldId = 0;
        int worldLevelStart = 0;
    };
    [[nodiscard]] static Counters CountersOf(const MainValues& profile);
    static void Restore(MainValues& profile, const Counters& counters);
};
