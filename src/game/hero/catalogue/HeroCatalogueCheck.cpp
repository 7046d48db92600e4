/*
 * Loads the weapon and tank catalogues and refuses one whose records or prefabs lack what the
 * checks demand. Loading reads the fields, runs the check and then the hooks; a fault goes to the
 * load context as a field path with a message, and no asset is returned. Each check stops at its
 * first fault, so a file with several reveals them one load at a time. The tank check looks its
 * weapon kinds up in the weapon catalogue, which must therefore be available by then. The
 * projectile and model checks return only the end of a sentence, which their callers here complete
 * with the weapon or tank name.
 */
#include "game/hero/catalogue/HeroCatalogueCheck.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/data/AssetTypeRegistry.h"
#include "engine/data/RecordAsset.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "game/core/profile/MainValues.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/shots/Buck.h"
#include "game/hero/shots/Custom_Laser.h"
#include "game/hero/shots/LaserChain.h"
#include "game/hero/shots/HeroBullet.h"
#include "game/hero/catalogue/HeroTankTemplate.h"

namespace {

using Fault = HeroCatalogueCheck::Fault;
using Kind = WeaponTemplates::TemplateName;

// Builds the path a fault points at: list "templates", index 3 and field "hitPrefab" give
// "templates[3].hitPrefab"; without a field it ends at the bracket.
std::string At(std::string_view list, std::size_t index, std::string_view field = {}) {
    std::string path = std::string(list) + "[" + std::to_string(index) + "]";
    if (!field.empty()) path += "." + std::string(field);
    return path;
}

// A kind that has no name is written as its number, so the message still tells which value was
// read.
std::string KindText(Kind kind) {
    const std::string_view text = WeaponTemplates::TemplateNameText(kind);
    return text.empty() ? std::to_string(static_cast<int>(kind)) : std::string(text);
}

// The type has to match as well as the name: a bool parameter called "ToShoot" does not count.
bool HasTrigger(const engine::AnimatorController& controller, std::string_view name) {
    return std::any_of(controller.parameters.begin(), controller.parameters.end(), [name](const auto& parameter) {
        return parameter.name == name && parameter.type == engine::AnimatorControllerParameterType::Trigger;
    });
}

// Checks one record on its own; what depends on other records is left to CheckWeapons. A prefab
// reference must not be empty, and the prefab's contents are examined when the reference yields a
// template.
std::optional<Fault> CheckWeaponRecord(const WeaponTemplates::Weapon& weapon, std::size_t i) {
    const std::string kind = KindText(weapon.templateName);
    if (weapon.bulletPrefab.prefab.IsEmpty()) return Fault{At("templates", i, "bulletPrefab"), "weapon '" + kind + "' has no projectile"};
    if (const engine::Template* projectile = weapon.bulletPrefab.prefab.Get()) {
        if (const auto lack = HeroCatalogueCheck::CheckProjectile(projectile->root(), weapon.templateName))
            return Fault{At("templates", i, "bulletPrefab"), "the projectile of weapon '" + kind + "' " + *lack};
    }
    if (weapon.hitPrefab.prefab.IsEmpty()) return Fault{At("templates", i, "hitPrefab"), "weapon '" + kind + "' has no impact effect"};
    if (weapon.bulletsNumber < 1) return Fault{At("templates", i, "bulletsNumber"), "weapon '" + kind + "' fires no shot per pull"};
    if (weapon.templateName == Kind::BuckShot && weapon.bucksPrefab.prefab.IsEmpty())
        return Fault{At("templates", i, "bucksPrefab"), "the buckshot needs its pellet"};
    // The pointer stays null for other kinds, so a pellet set on them is not examined. The ball is
    // child 1, which is why at least two children are asked for.
    if (const engine::Template* pellet = weapon.templateName == Kind::BuckShot ? weapon.bucksPrefab.prefab.Get() : nullptr) {
        const engine::GameObject& root = pellet->root();
        if (root.GetComponent<Buck>() == nullptr || root.GetComponent<engine::SphereCollider>() == nullptr || root.children().size() < 2)
            return Fault{At("templates", i, "bucksPrefab"), "the pellet needs a Buck and a SphereCollider on its root and its ball as child 1"};
    }
    const bool chain = weapon.templateName == Kind::ChainLaser || weapon.templateName == Kind::ChainLaser2;
    if (chain && weapon.chainPrefab.prefab.IsEmpty())
        return Fault{At("templates", i, "chainPrefab"), "weapon '" + kind + "' needs its chain hop"};
    // The search goes down to the first LaserChain and from there up to its beam, so a
    // Custom_Laser on a side branch does not satisfy it. The LineRenderer must be on the same
    // object as that beam.
    if (const engine::Template* hop = chain ? weapon.chainPrefab.prefab.Get() : nullptr) {
        const auto* link = hop->root().GetComponentInChildren<LaserChain>(true);
        const auto* beam = link != nullptr ? link->GetComponentInParent<Custom_Laser>(true) : nullptr;
        if (beam == nullptr || beam->GetComponent<engine::LineRenderer>() == nullptr)
            return Fault{At("templates", i, "chainPrefab"), "the chain hop of weapon '" + kind + "' needs a LaserChain below its beam (a Custom_Laser with a LineRenderer)"};
    }
    return std::nullopt;
}

// Entries before `firstNeeded` may lack a texture but still count towards the size: with a value
// of 1, a list holding a single untextured entry passes.
std::optional<Fault> CheckSkins(const std::vector<HeroTankCatalogue::TextureTemplate>& skins, std::string_view list,
                                std::size_t firstNeeded) {
    if (skins.empty() || skins.size() > static_cast<std::size_t>(MainValues::skinCount))
        return Fault{std::string(list), "the profile keeps 1 to " + std::to_string(MainValues::skinCount) + " skins; the list has " +
                                            std::to_string(skins.size())};
    for (std::size_t i = firstNeeded; i < skins.size(); ++i) {
        if (skins[i].texture.IsEmpty()) return Fault{At(list, i, "texture"), "skin " + std::to_string(i) + " has no texture"};
    }
    return std::nullopt;
}

std::optional<Fault> CheckTankMen(const std::vector<HeroTankRecords::TankManTemplate>& men) {
    // The count must match exactly, unlike the skins, where a shorter list is accepted.
    if (men.size() != static_cast<std::size_t>(MainValues::tankManCount))
        return Fault{"tankMan", "the profile keeps " + std::to_string(MainValues::tankManCount) + " tank men; the list has " +
                                    std::to_string(men.size())};
    for (std::size_t i = 0; i < men.size(); ++i) {
        if (men[i].posInContainer < 0) return Fault{At("tankMan", i, "posInContainer"), "a crew position is 0 or more"};
        for (std::size_t p = 0; p < men[i].perks.size(); ++p) {
            // An enum can hold a number that has no enumerator, so the value is compared as an
            // int. Reload is the upper bound: a perk numbered after it is refused until this test
            // is changed too.
            const int perk = static_cast<int>(men[i].perks[p]);
            if (perk < 0 || perk > static_cast<int>(HeroTankRecords::Perks::Reload))
                return Fault{At("tankMan", i, "perks") + "[" + std::to_string(p) + "]", "unknown perk " + std::to_string(perk)};
        }
    }
    return std::nullopt;
}

std::optional<Fault> CheckTank(const HeroTankCatalogue::Tanks& tank, std::size_t i, int crewFigures,
                               const WeaponTemplates::Catalogue& weapons) {
    const engine::Template* model = tank.tankPrefab.Get();
    // Here the model itself must be at hand, not just a reference that is not empty, because the
    // node checks that follow need its root.
    if (model == nullptr) return Fault{At("templates", i, "tankPrefab"), "tank '" + tank.tankName + "' has no model"};
    if (const auto lack = HeroCatalogueCheck::CheckTankModel(model->root(), crewFigures))
        return Fault{At("templates", i, "tankPrefab"), "the model of tank '" + tank.tankName + "' " + *lack};
    if (tank.mainTexture.IsEmpty()) return Fault{At("templates", i, "mainTexture"), "tank '" + tank.tankName + "' has no own texture"};
    if (tank.bullets < 1) return Fault{At("templates", i, "bullets"), "tank '" + tank.tankName + "' has an empty magazine"};
    // Each kind travels with its field name, so the fault points at the weapon that failed; the
    // main weapon is reported first when both are missing.
    for (const auto& [field, kind] : {std::pair{"mainWeapone", tank.mainWeapone}, std::pair{"secondWeapone", tank.secondWeapone}}) {
        if (WeaponTemplates::GetWeaponeTemplate(weapons.templates, kind) == nullptr)
            return Fault{At("templates", i, field), "the weapon catalogue has no record of weapon kind '" + KindText(kind) + "'"};
    }
    return std::nullopt;
}

// The hooks run last, so they see only a catalogue that passed its check. On either failure the
// half-built asset is freed with its unique_ptr. Both callbacks are plain function pointers, which
// means a lambda given here cannot capture anything.
template <class Record>
std::unique_ptr<engine::Asset> LoadChecked(const engine::Json& file, engine::AssetLoadContext& context, const char* kind,
                                           std::optional<Fault> (*check)(const Record&), void (*hooks)(Record&)) {
    auto asset = std::make_unique<engine::RecordAsset<Record>>(kind);
    if (!engine::AssetTypeRegistry::ReadFields(file, asset->value, context)) return nullptr;
    if (const std::optional<Fault> fault = check(asset->value)) {
        context.Fail(fault->field, fault->message);
        return nullptr;
    }
    hooks(asset->value);
    return asset;
}

} // namespace

// Expects the shot at a fixed depth: root, beam node, then the node with the HeroBullet. What else
// is required grows with the weapon's group: a Projectile needs only a body, a Laser also a beam
// above it, and any other group a trail start as well.
std::optional<std::string> HeroCatalogueCheck::CheckProjectile(const engine::GameObject& root, Kind kind) {
    const engine::GameObject* shotNode = nullptr;
    for (const auto& beam : root.children()) {
        for (const auto& node : beam->children()) {
            // The null test keeps the first match in child order; later HeroBullets are ignored.
            if (shotNode == nullptr && node->GetComponent<HeroBullet>() != nullptr) shotNode = node.get();
        }
    }
    if (shotNode == nullptr) return "holds no HeroBullet two levels below its root";
    if (shotNode->children().empty()) return "has no body (child 0 of the HeroBullet's node)";
    const HeroBullet::Group group = HeroBullet::GroupOf(kind);
    if (group == HeroBullet::Group::Projectile) return std::nullopt;
    const auto* beam = shotNode->GetComponentInParent<Custom_Laser>(true);
    if (beam == nullptr || beam->GetComponent<engine::LineRenderer>() == nullptr)
        return "has no beam (a Custom_Laser with a LineRenderer) above its HeroBullet";
    if (group == HeroBullet::Group::Laser) return std::nullopt;
    // The trail start is a sibling of the shot, found by position: child 1 for Standart_fast and
    // child 0 for the other kinds that get this far.
    const std::size_t trailIndex = kind == Kind::Standart_fast ? 1 : 0;
    // The parent cannot be null, as the loops above found the shot among some node's children.
    const auto& besideShot = shotNode->parent()->children();
    const engine::GameObject* start = trailIndex < besideShot.size() ? besideShot[trailIndex].get() : nullptr;
    // The shot cannot be its own trail start. If it is child 0 of its parent, a kind that looks at
    // child 0 fails, while Standart_fast passes as long as a child 1 exists.
    if (start == nullptr || start == shotNode)
        return "has no trail start (child " + std::to_string(trailIndex) + " of the node above its HeroBullet)";
    return std::nullopt;
}

// Works in two passes over one table that maps each weapon kind to the index of its record. The
// first pass fills the table and checks the records; the second needs it complete, because a
// weapon may release rockets whose record stands later in the list.
std::optional<Fault> HeroCatalogueCheck::CheckWeapons(const WeaponTemplates::Catalogue& catalogue) {
    std::array<int, WeaponTemplates::TemplateNameCount> firstRecord{};
    // Filled with -1 for "no record yet", since 0 is a valid index.
    firstRecord.fill(-1);
    for (std::size_t i = 0; i < catalogue.templates.size(); ++i) {
        const WeaponTemplates::Weapon& weapon = catalogue.templates[i];
        const int kind = static_cast<int>(weapon.templateName);
        // Has to come before the table lookup, which would otherwise run outside the array.
        if (kind < 0 || kind >= WeaponTemplates::TemplateNameCount)
            return Fault{At("templates", i, "templateName"), "unknown weapon kind " + std::to_string(kind)};
        // A reference into the table, so the assignment further down records this index for the
        // kind. With records 2 and 5 of the same kind, the fault is placed on 5 and names 2 as the
        // one in use.
        int& first = firstRecord[static_cast<std::size_t>(kind)];
        if (first >= 0) {
            const std::string used = At("templates", static_cast<std::size_t>(first));
            return Fault{At("templates", i, "templateName"),
                         "a second record of weapon kind '" + KindText(weapon.templateName) + "' (the game uses " + used + ")"};
        }
        first = static_cast<int>(i);
        if (auto fault = CheckWeaponRecord(weapon, i)) return fault;
    }
    // The rockets a rocket-flower impact releases are shots of another record.
    for (std::size_t i = 0; i < catalogue.templates.size(); ++i) {
        const WeaponTemplates::Weapon& weapon = catalogue.templates[i];
        const int rockets = static_cast<int>(weapon.homingRocketTemplate);
        const bool known = rockets >= 0 && rockets < WeaponTemplates::TemplateNameCount;
        // The rocket kind matters only when rockets are released, so a record with none may hold
        // any value there. `known` is tested first and keeps an out-of-range kind from indexing
        // the table.
        if (weapon.rocketsNumber > 0 && (!known || firstRecord[static_cast<std::size_t>(rockets)] < 0))
            return Fault{At("templates", i, "homingRocketTemplate"),
                         "no record of weapon kind '" + KindText(weapon.homingRocketTemplate) + "' for the rockets it releases"};
    }
    return std::nullopt;
}

// Goes from the whole to the parts: weapon catalogue, tank count and crew come before the single
// tanks, because each tank is checked against the weapons and the number of crew figures.
std::optional<Fault> HeroCatalogueCheck::CheckTanks(const HeroTankCatalogue& catalogue) {
    const WeaponTemplates::CatalogueAsset* weapons = catalogue.weapons.Get();
    if (weapons == nullptr) return Fault{"weapons", "the tanks need the weapon catalogue their weapon kinds come from"};
    if (catalogue.templates.size() != static_cast<std::size_t>(MainValues::newGameTankCount))
        return Fault{"templates", "the profile keeps " + std::to_string(MainValues::newGameTankCount) + " tanks; the list has " +
                                      std::to_string(catalogue.templates.size())};
    if (auto fault = CheckTankMen(catalogue.tankMan)) return fault;
    int crewFigures = 0;
    // A position is a child index, so it needs one figure more than its value: positions 0, 2 and
    // 1 need 3 figures. CheckTankMen has already refused negative ones.
    for (const auto& man : catalogue.tankMan) crewFigures = std::max(crewFigures, man.posInContainer + 1);
    for (std::size_t i = 0; i < catalogue.templates.size(); ++i) {
        if (auto fault = CheckTank(catalogue.templates[i], i, crewFigures, weapons->value)) return fault;
    }
    // Pattern 0 stands for each tank's own texture; decal 0 is a decal like the others.
    if (auto fault = CheckSkins(catalogue.patternsTexture, "patternsTexture", 1)) return fault;
    return CheckSkins(catalogue.decalsTexture, "decalsTexture", 0);
}

// Looks up by name the nodes a tank model must have. The lookups go through Hero::FindChild, so a
// renamed node in the model needs the matching change here.
std::optional<std::string> HeroCatalogueCheck::CheckTankModel(engine::GameObject& model, int crewFigures) {
    for (const char* node : {"Trapdoor", "FirePoint"}) {
        if (Hero::FindChild(&model, node) == nullptr) return "has no active node '" + std::string(node) + "'";
    }
    const engine::GameObject* crew = Hero::FindChild(&model, "Hero_container");
    if (crew == nullptr) return std::string("has no active node 'Hero_container'");
    // Spare figures are accepted; with fewer, the highest crew position would have no child to
    // point at.
    if (static_cast<int>(crew->children().size()) < crewFigures)
        return "has " + std::to_string(crew->children().size()) + " crew figures in 'Hero_container'; the tank men need " +
               std::to_string(crewFigures);
    const engine::GameObject* smoke = Hero::FindChild(&model, "Smoke_damage");
    if (smoke == nullptr || smoke->children().size() < 2) return std::string("needs an active node 'Smoke_damage' with two children");
    const engine::Animator* animator = model.GetComponentInChildren<engine::Animator>(true);
    const engine::AnimatorController* controller = animator != nullptr ? animator->controller.Get() : nullptr;
    // A missing animator, a missing controller and a missing trigger share one message, so all
    // three have to be looked at when it appears.
    if (controller == nullptr || !HasTrigger(*controller, "ToShoot") || !HasTrigger(*controller, "ToCover"))
        return std::string("needs an animator whose controller has the triggers 'ToShoot' and 'ToCover'");
    return std::nullopt;
}

std::unique_ptr<engine::Asset> HeroCatalogueCheck::LoadWeapons(const engine::Json& file, engine::AssetLoadContext& context) {
    return LoadChecked<WeaponTemplates::Catalogue>(file, context, WeaponTemplates::CatalogueKind, &CheckWeapons,
                                                   [](WeaponTemplates::Catalogue& catalogue) {
                                                       // Runs for each record, whereas the tank catalogue
                                                       // has its hooks called once for the whole.
                                                       for (auto& weapon : catalogue.templates) weapon.OnAfterDeserialize();
                                                   });
}

// Nothing stores the catalogue at run time, so the names are rebuilt as it loads.
std::unique_ptr<engine::Asset> HeroCatalogueCheck::LoadTanks(const engine::Json& file, engine::AssetLoadContext& context) {
    return LoadChecked<HeroTankCatalogue>(file, context, HeroTankTemplate::CatalogueKind, &CheckTanks, [](HeroTankCatalogue& catalogue) {
        catalogue.OnAfterDeserialize();
        catalogue.OnBeforeSerialize();
    });
}
