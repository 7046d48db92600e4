#pragma once

// Names the game's physics layers and makes the sound, options, fade and small scene components
// of the game core known to scene data, with the "AudioMixer" asset kind and the sound clip
// folder. Call once before content is loaded; later calls do nothing.
void RegisterCoreComponents();
