/*
 * Fills the component from its catalogue file once it has claimed the ITankCatalogue singleton,
 * and releases it on destruction.
 */
#include "game/hero/catalogue/HeroTankTemplate.h"

#include "engine/core/Singleton.h"
#include "game/hero/catalogue/CatalogueClaim.h"

HeroTankTemplate* HeroTankTemplate::Instance() { return dynamic_cast<HeroTankTemplate*>(engine::Singleton<ITankCatalogue>::Get()); }

void HeroTankTemplate::Awake() {
    if (!ClaimCatalogue<ITankCatalogue>(*this, *this)) return;
    // Assigning through the base reference copies only the lists, leaving the component's own
    // members untouched.
    if (const CatalogueAsset* file = catalogue.Get()) static_cast<HeroTankCatalogue&>(*this) = file->value;
}

void HeroTankTemplate::OnDestroy() { engine::Singleton<ITankCatalogue>::Release(*this); }
