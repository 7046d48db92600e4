#pragma once

// Registers every component type and asset kind that content files may name, once per process,
// before any scene or asset is read: the engine modules' own registration functions, then the
// game's. The game and the content check call it alike, so both read content the same way.
void RegisterAllComponentTypes();
