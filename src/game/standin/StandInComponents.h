#pragma once

// Makes the stand-ins of what is not built yet known to scene files by name: "StandInBaseScreen",
// "StandInWorldMap".
// Each goes when its real class lands. Safe to call more than once.
void RegisterStandInComponents();
