#pragma once

// Makes the level screens' components known to scene files by name: the level HUD "UIManager"
// the consent window's close button "UIGDPRClose", the shoot button "ButtonToShotUI", the coin
// and oil fly-out "MoneySpawn" with the single coin "MoneyMove", and the small widgets
// "HeroHealBar", "TextDamageUI", "FontCache", "StydioLogo" and "CoinUi". Safe to call more than once.
void RegisterScreensComponents();
