#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/base/JsonTypes.h"
#include "game/hero/catalogue/HeroTankCatalogue.h"
#include "game/hero/catalogue/WeaponTemplates.h"

namespace engine {
class Asset;
class GameObject;
struct AssetLoadContext;
} // namespace engine

// What the hero needs of its catalogues, checked when their files load (so the content check
// fails on them, naming the file and the record) rather than found missing in the middle of a
// level: a weapon record has its projectile and the templates its kind needs, and no kind has two;
// every tank has its model with the nodes the hero looks up, its own texture and the weapon
// records of its two weapons; the lists are as long as the profile's.
class HeroCatalogueCheck {
public:
    struct Fault {
        std::string field; // "templates[3].secondWeapone"
        std::string message;
    };

    [[nodiscard]] static std::optional<Fault> CheckWeapons(const WeaponTemplates::Catalogue& catalogue);
    [[nodiscard]] static std::optional<Fault> CheckTanks(const HeroTankCatalogue& catalogue);
    // A tank model as the hero builds it: active "Trapdoor", "Hero_container" with `crewFigures`
    // figures, "Smoke_damage" with two children, "FirePoint", and an animator with the triggers
    // "ToShoot" and "ToCover". The first lack, or nothing.
    [[nodiscard]] static std::optional<std::string> CheckTankModel(engine::GameObject& model, int crewFigures);

    // What a weapon's projectile template must hold for its kind: a HeroBullet two levels below
    // its root with its body as child 0; for the laser and trail kinds the beam component with
    // its line above it; for the trail kinds the trail start at its beam node's child index.
    // The first lack, worded to follow "the projectile ", or nothing.
    [[nodiscard]] static std::optional<std::string> CheckProjectile(const engine::GameObject& root, WeaponTemplates::TemplateName kind);

    // The asset loaders of the two catalogue files: read, checked, then the hooks rebuild the
    // display names and ids.
    [[nodiscard]] static std::unique_ptr<engine::Asset> LoadWeapons(const engine::Json& file, engine::AssetLoadContext& context);
    [[nodiscard]] static std::unique_ptr<engine::Asset> LoadTanks(const engine::Json& file, engine::AssetLoadContext& context);
};
