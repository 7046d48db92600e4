#pragma once

// Makes the level screens' components known to scene files by name: the level HUD "UIManager"
// the consent window's close button "UIGDPRClose", the shoot button "ButtonToShotUI" and the coin
// and oil fly-out "MoneySpawn". Safe to call more than once.
void RegisterScreensComponents();
