#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/core/level/ILevelHero.h"
#include "game/hero/catalogue/HeroTankTemplate.h"
#include "game/hero/catalogue/WeaponTemplates.h"

struct MainValues;

// The player's side of a campaign level: which vehicle the level is played with, its health,
// damage, reload time, magazine and special-weapon charge, the damage enemies deal to it and the
// loss when its health runs out, the kill counter, and the per-volley target lists that homing
// rockets and chain lasers share. In the tank mode it builds the player's current tank from the
// profile: model, skins, crew, weapons, tank-man perks and remote stats. It is the level's
// singleton (and the game core's ILevelHero) and ends with the level scene.
class Hero : public engine::Behaviour, public ILevelHero {
public:
    enum class GameTypes : int { Tank = 0, Helicopter = 1, Plane = 2, FPVDrone = 3 };

    static constexpr float lowHealthShare = 0.25f; // below it the tank smokes and the HUD warns
    static constexpr float hatchOpenDegrees = -135.0f;
    static constexpr float hatchTiltDegrees = -8.0f; // the hatch of a badly hit tank
    static constexpr float boomSeconds = 7.0f;       // the explosion of the destroyed tank stays so long
    static constexpr const char* boomEffect = "Vfx/Boom_effect";

    // The level's hero; null outside a level and once its scene has ended.
    [[nodiscard]] static Hero* Instance();

    // Scene data
    GameTypes gameType = GameTypes::Tank; // vehicle of this level
    float health = 0.0f;  // current health, never below 0; the plane and drone keep the scene's
    int bullets = 0;      // shots left in the magazine, one per trigger pull
    float damage = 0.0f;  // damage of one hit at damage coefficient 1
    int speed = 0;        // flying speed of the drone
    int dronesMax = 0;    // not read
    engine::Ref<engine::GameObject> tankContainer;  // parent of the tank model
    engine::AssetRef<engine::Material> patternMat;  // shared material showing the pattern skin
    engine::AssetRef<engine::Material> decalMat;    // shared material showing the decal skin
    ENGINE_COMPONENT(Hero, gameType, health, bullets, damage, speed, dronesMax, tankContainer, patternMat, decalMat)

    // Built
    std::optional<WeaponTemplates::Weapon> heroMainWeapon;   // ordinary shots; empty when the catalogue has no record
    std::optional<WeaponTemplates::Weapon> heroSecondWeapon; // the charged special shot
    float heroTankMaxHealth = 0.0f;
    float heroTankReload = 0.0f; // seconds to reload an empty magazine
    int bulletsMax = 0;
    HeroTankTemplate::Tanks currentTank; // the catalogue record of the tank in use, as built
    int killedEnemys = 0;                // enemies destroyed in this level; every enemy adds 1 at its death
    engine::Ref<engine::GameObject> firePoint;
    // Targets already taken in the current volley; plain references, never pruned of destroyed ones.
    std::vector<engine::Ref<engine::GameObject>> homingList;
    std::vector<engine::Ref<engine::GameObject>> laserChainList;
    engine::Ref<engine::Animator> tankAnimator; // "ToShoot" and "ToCover"
    int accumulatedCharge = 0; // shots charged towards the special shot; -1 right after one
    engine::Ref<engine::GameObject> hatch;
    engine::Ref<engine::GameObject> smokeSmall; // light damage smoke
    engine::Ref<engine::GameObject> smokeBig;   // wreck smoke
    bool isInCover = true;
    engine::Ref<engine::GameObject> tankman_container; // one figure per crew position

    // Accessors
    [[nodiscard]] float Health() const { return health; }
    void SetHealth(float value) { health = value; }
    [[nodiscard]] float HeroTankDamage() const { return damage; }
    [[nodiscard]] float HeroTankMaxHealth() const { return heroTankMaxHealth; }
    [[nodiscard]] int BulletsMax() const { return bulletsMax; }
    [[nodiscard]] engine::GameObject* FirePoint() const { return firePoint.Get(); }
    [[nodiscard]] float HeroTankMaxReload() const { return heroTankReload; }
    [[nodiscard]] int KilledEnemys() const { return killedEnemys; }
    void SetKilledEnemys(int value) { killedEnemys = value; }
    // The weapon records, for this call only; null when the catalogue had none.
    [[nodiscard]] const WeaponTemplates::Weapon* HeroWeapon() const { return heroMainWeapon ? &*heroMainWeapon : nullptr; }
    [[nodiscard]] const WeaponTemplates::Weapon* HeroSecondWeapon() const {
        return heroSecondWeapon ? &*heroSecondWeapon : nullptr;
    }
    [[nodiscard]] std::vector<engine::Ref<engine::GameObject>>& HomingList() { return homingList; }
    [[nodiscard]] std::vector<engine::Ref<engine::GameObject>>& LaserChainList() { return laserChainList; }
    [[nodiscard]] engine::Material* PatternMat() const { return patternMat.Get(); }
    void SetPatternMat(engine::Material* material) { patternMat = material; }
    [[nodiscard]] engine::Material* DecalMat() const { return decalMat.Get(); }
    void SetDecalMat(engine::Material* material) { decalMat = material; }
    [[nodiscard]] const HeroTankTemplate::Tanks& CurrentTank() const { return currentTank; }
    [[nodiscard]] GameTypes GameType() const { return gameType; }
    void SetGameType(GameTypes type) { gameType = type; }
    [[nodiscard]] int DroneSpeed() const { return speed; }
    [[nodiscard]] bool IsTankMode() const override { return gameType == GameTypes::Tank; }

    // Building the vehicle
    // Tank mode only: the current tank of the profile, with full health and magazine (level
    // start, shop and merge window closed, continue).
    void UpdateCurrentTank();
    // The helicopter's stats from the remote values.
    void UpdateCurrentHelicopter();
    // Active perks of that kind of the current tank man.
    [[nodiscard]] int GetPerksNumber(HeroTankTemplate::Perks perk) const;
    // The last active descendant of `object` (itself included) named `findName`, depth first;
    // an inactive object hides its subtree. Null when none. For this call only.
    [[nodiscard]] static engine::GameObject* FindChild(engine::GameObject* object, std::string_view findName);

    // The aiming camera's tank
    void MoveToShootPos();
    void MoveToCover();
    void ResetTriger();
    // false hides the light smoke; true shows it on a badly hit tank.
    void ShowSmoke(bool value);
    void CloseHatch();
    // True when this trigger pull fires the special weapon.
    [[nodiscard]] bool CheckSpecialShoot() const;
    // After a trigger pull's last shot: a bullet spent, the charge advanced.
    void MinusBullet();
    [[nodiscard]] bool IsAmmoEmpty() const { return bullets <= 0; }
    void Reload();

    // Damage
    // An enemy hit of `dam` health points from `tr`, the attacker, taken as it is (a computed
    // damage of 1 takes 1). Ignored outside the fight and in the drone mode.
    void SetDamage(float dam, engine::Transform* tr);
    // One standard enemy hit (the remote enemy tank damage), for attackers whose damage is left
    // at the standard; otherwise as SetDamage.
    void SetStandardDamage(engine::Transform* tr);
    // The tank's explosion at the loss.
    void DestroyHeroTank();

    // Lifecycle
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void HearAtHero();
    void ReplaceModel(const HeroTankTemplate::Tanks& tank);
    void FindModelNodes();
    void ShowCrew(int posInContainer);
    void ApplySkins(const HeroTankTemplate& catalogue, const HeroTankTemplate::Tanks& tank, const MainValues& profile);
    void SetHatchAngle(float degrees);

    engine::Ref<engine::Texture> patternMatTexture; // the shared materials' own textures, put back at the end
    engine::Ref<engine::Texture> decalMatTexture;
};
