#pragma once

// Makes the hero's components known to scene files by name: "CameraController" and the older
// rig shake "CameraShake". Safe to call more than once.
void RegisterHeroComponents();
