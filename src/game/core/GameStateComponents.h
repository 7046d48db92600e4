#pragma once

// Makes the start-up, game-state and scene-table components known to scene files by name:
// "LoadSave", "LevelList", "UIManager", "CameraController", and the stand-ins of levels and the
// base that are not built yet ("StandInEnemy", "StandInLevelControls", "StandInBaseScreen"); with
// them the first scene's service components (RegisterServiceComponents). Safe to call more than
// once.
void RegisterGameStateComponents();
