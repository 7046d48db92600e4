#pragma once
#include "game/core/profile/HeroTankRecords.h"

// The persistent catalogue of tanks, skins and tank men. For now it holds only the tank-man
// record and its perk kinds, which it shares with the player profile (HeroTankRecords), so they
// read as HeroTankTemplate::TankManTemplate and HeroTankTemplate::Perks here as well.
class HeroTankTemplate : public HeroTankRecords {};
