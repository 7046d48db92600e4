#pragma once

// Registers every component of the hero module that content may name. Safe to call more than once.
void RegisterHeroComponents();
