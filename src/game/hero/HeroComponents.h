#pragma once

// Makes the hero's components known to scene files by name (the hero, its catalogues, the aiming
// camera's rig, the vehicle controllers) and its content kinds to the asset loader (the two
// catalogue files and the skin textures). Safe to call more than once.
void RegisterHeroComponents();
