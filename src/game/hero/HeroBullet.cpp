/*
 * Turns a weapon record and launch settings into a shot in the scene, and sorts weapon kinds into
 * laser, trail and projectile groups. Launch instantiates the weapon's template under the level
 * container, looks for the HeroBullet in it and fills in the launch data. A missing template, a
 * failed instantiation or a template without a HeroBullet gives null, so callers have to check the
 * result.
 */
#include "game/hero/HeroBullet.h"

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "game/hero/LevelContainer.h"

namespace {

using Kind = WeaponTemplates::TemplateName;

// Null without a LevelContainer; the shot is then instantiated with no parent.
engine::Transform* LevelRoot() {
    LevelContainer* container = LevelContainer::Instance();
    return container != nullptr ? container->transform() : nullptr;
}

} // namespace

HeroBullet::Group HeroBullet::GroupOf(Kind kind) {
    switch (kind) {
    case Kind::Laser:
    case Kind::Laser2:
    case Kind::Laser3:
    case Kind::Laser4:
    case Kind::ChainLaser:
    case Kind::ChainLaser2:
    case Kind::LaserHomingRockets:
        return Group::Laser;
    case Kind::Standart_fast:
    case Kind::HeroHelicopter:
    case Kind::HeroHelicopterFast:
        return Group::Trail;
    // A new laser or trail kind needs its own case above, or it counts as a projectile.
    default:
        return Group::Projectile;
    }
}

HeroBullet* HeroBullet::Launch(const WeaponTemplates::Weapon& weapon, const LaunchSettings& settings) {
    const engine::Template* prefab = weapon.bulletPrefab.prefab.Get();
    const std::string kind(WeaponTemplates::TemplateNameText(weapon.templateName));
    if (prefab == nullptr) {
        engine::Debug::LogError("HeroBullet: the weapon " + kind + " has no projectile template; nothing is fired");
        return nullptr;
    }
    engine::GameObject* root = engine::Instantiate(*prefab, settings.position, settings.rotation, LevelRoot());
    if (root == nullptr) return nullptr;
    root->transform()->SetLocalScale(weapon.bulletPrefab.scale);
    auto* shot = root->GetComponentInChildren<HeroBullet>(true);
    if (shot == nullptr) {
        engine::Debug::LogError("HeroBullet: the projectile template of " + kind + " holds no HeroBullet; nothing is fired");
        // The copy is already in the scene here, so it has to go or it would stay behind without a
        // shot to drive it.
        Destroy(root);
        return nullptr;
    }
    // Filled only after Instantiate has returned, so code that runs inside that call can't rely on
    // these fields.
    shot->weaponTemplate = weapon;
    shot->direction = settings.direction;
    shot->raycastHit = settings.raycastHit;
    shot->hitOffset = settings.hitOffset;
    shot->fanPower = settings.fanPower;
    shot->isStandart = settings.isStandart;
    return shot;
}
