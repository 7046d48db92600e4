#pragma once

// Values that travel between the base, world-map and fight scenes for the life of a run; each
// world starts with the values below.
class RuntimeGameSettings {
public:
    // The base scene is being entered back from the map side; the base reads and clears it when
    // it sets up its buildings.
    bool baseLoadedFromMap = false;
    // The base screen starts its music at once; the base screen reads and clears it.
    bool baseCampStartMusic = false;
    // The bot whose attack the base screen opened on the map; -1 for none.
    int attackingBot = -1;
    // Oil shown as spawned during the base assault's oil stealing; -1 until a fight sets it.
    int stealOilSpawn = -1;
    // Oil actually stolen in the base assault, paid by its win or loss screen; -1 until set.
    int stealOilReal = -1;
    bool endLegueDebug = false; // unread

    // This world's values.
    [[nodiscard]] static RuntimeGameSettings& Current();
};
