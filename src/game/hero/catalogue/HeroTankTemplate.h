#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/data/RecordAsset.h"
#include "game/core/profile/ITankCatalogue.h"
#include "game/hero/catalogue/HeroTankCatalogue.h"

// The persistent catalogue of the hero's tanks, skins and tank men (its lists and records are
// HeroTankCatalogue's). It sits in the first scene, takes the lists of its catalogue file when it
// wakes and survives scene loads; a later copy removes its own object. The lists are read by
// index: a tank template by tank id, a skin by texture id, a tank man by his index. Only the hero
// writes into them: the remote charge count and the saved level of the tank it builds.
class HeroTankTemplate : public engine::Behaviour, public HeroTankCatalogue, public ITankCatalogue {
public:
    using CatalogueAsset = engine::RecordAsset<HeroTankCatalogue>;
    static constexpr const char* CatalogueKind = "HeroTankCatalogue";

    // Scene settings
    engine::AssetRef<CatalogueAsset> catalogue; // the lists this catalogue holds
    ENGINE_COMPONENT(HeroTankTemplate, catalogue)

    // The catalogue; null before the first one wakes and after it is destroyed.
    [[nodiscard]] static HeroTankTemplate* Instance();

    // The game core's view
    [[nodiscard]] int TankTemplateCount() const override { return static_cast<int>(templates.size()); }

    // Lifecycle
    void Awake() override;
    void OnDestroy() override;
};
