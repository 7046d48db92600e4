#pragma once

// Values that travel between the base, world-map and fight scenes for the life of the process.
class RuntimeGameSettings {
public:
    // The base scene is being entered back from the map side; the base reads and clears it when
    // it sets up its buildings.
    static inline bool baseLoadedFromMap = false;
    // The base screen starts its music at once; the base screen reads and clears it.
    static inline bool baseCampStartMusic = false;
    // The bot whose attack the base screen opened on the map; -1 for none.
    static inline int attackingBot = -1;
    // Oil shown as spawned during the base assault's oil stealing; -1 until a fight sets it.
    static inline int stealOilSpawn = -1;
    // Oil actually stolen in the base assault, paid by its win or loss screen; -1 until set.
    static inline int stealOilReal = -1;
    static inline bool endLegueDebug = false; // unread
};
