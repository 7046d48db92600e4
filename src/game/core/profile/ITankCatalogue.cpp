/*
 * Looks up the catalogue that holds the singleton claim; callers must handle null.
 */
#include "game/core/profile/ITankCatalogue.h"

#include "engine/core/Singleton.h"

ITankCatalogue* ITankCatalogue::Current() { return engine::Singleton<ITankCatalogue>::Get(); }
