#pragma once

// Makes the level screens' components known to scene files by name: the level HUD "UIManager"
// and the consent window's close button "UIGDPRClose". Safe to call more than once.
void RegisterScreensComponents();
