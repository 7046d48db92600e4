#include "game/hero/HeroComponents.h"

#include "engine/data/AssetTypeRegistry.h"
#include "engine/data/ComponentRegistry.h"
#include "game/hero/CameraController.h"
#include "game/hero/CameraShake.h"
#include "game/hero/HelicopterController.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroCatalogueCheck.h"
#include "game/hero/HeroHitCollider.h"
#include "game/hero/HeroTankTemplate.h"
#include "game/hero/HeroTanks.h"
#include "game/hero/PlaneController.h"
#include "game/hero/SkinTexture.h"
#include "game/hero/WeaponTemplates.h"

void RegisterHeroComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using engine::ComponentRegistry;
    ComponentRegistry::Register<CameraController>("CameraController");
    ComponentRegistry::Register<CameraShake>("CameraShake");
    ComponentRegistry::Register<Hero>("Hero");
    ComponentRegistry::Register<HeroTanks>("HeroTanks");
    ComponentRegistry::Register<HeroHitCollider>("HeroHitCollider");
    ComponentRegistry::Register<HelicopterController>("HelicopterController");
    ComponentRegistry::Register<PlaneController>("PlaneController");
    ComponentRegistry::Register<HeroTankTemplate>("HeroTankTemplate");
    ComponentRegistry::Register<WeaponTemplates>("WeaponTemplates");
    using engine::AssetTypeRegistry;
    AssetTypeRegistry::RegisterLoader(HeroTankTemplate::CatalogueKind, &HeroCatalogueCheck::LoadTanks);
    AssetTypeRegistry::RegisterLoader(WeaponTemplates::CatalogueKind, &HeroCatalogueCheck::LoadWeapons);
    AssetTypeRegistry::RegisterLoader("SkinTexture", &SkinTexture::Load);
}
