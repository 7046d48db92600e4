/*
 * Keeps one tank's scene data behind accessors that read and write the fields directly, with no
 * checks or notifications. The four per-kind perk getters share LastCount, which walks tankPerks
 * anew at each call, so a changed list shows in the next result. The model, animator and icon
 * getters resolve their handles when called and return plain pointers.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/render/Sprite.h"
#include "game/hero/catalogue/WeaponTemplates.h"

// A tank's data as the lobby's perk-icon row and the older tank lists read it: its perk list,
// model, icon and price. It does nothing by itself.
class HeroTanks : public engine::Behaviour {
public:
    // A type of its own, distinct from HeroTankRecords::Perks, so values of the two do not mix
    // without a cast.
    enum class Perks : int { Bullet = 0, Health = 1, Damage = 2, Reload = 3 };
    // Declared for the scene data; nothing reads it.
    enum class HeroBulletTypes : int { Standart = 0, ThreeShoots = 1, Fire = 2, Rocket = 3, Laser = 4 };

    // The lookup goes by `perk` and `count` alone; `name` plays no part in it.
    struct TankPerks {
        std::string name;
        Perks perk = Perks::Bullet;
        int count = 0;
        ENGINE_FIELDS(TankPerks, name, perk, count)
    };

    // Scene data
    int id = 0;
    int filBoxOnLevel = 0;
    int price = 0;
    // Independent of isActive: setting either flag leaves the other as it was.
    bool isOpen = false;
    bool isActive = false;
    // Order matters when a kind repeats, because counts are not summed: Health 2 followed by
    // Health 5 reads as 5, not 7.
    std::vector<TankPerks> tankPerks;
    engine::Ref<engine::GameObject> gameTank;
    engine::AssetRef<engine::AnimatorController> animationController;
    engine::AssetRef<engine::Sprite> tankIco;
    // Takes its values from the weapon catalogue's kinds, not from HeroBulletTypes above.
    WeaponTemplates::TemplateName heroBulletType = WeaponTemplates::TemplateName::Standart;
    ENGINE_COMPONENT(HeroTanks, id, filBoxOnLevel, price, isOpen, isActive, tankPerks, gameTank, animationController, tankIco,
                     heroBulletType)

    // Properties
    [[nodiscard]] bool IsOpen() const { return isOpen; }
    void SetIsOpen(bool value) { isOpen = value; }
    [[nodiscard]] bool IsActive() const { return isActive; }
    void SetIsActive(bool value) { isActive = value; }
    [[nodiscard]] int Id() const { return id; }
    [[nodiscard]] engine::GameObject* GameTank() const { return gameTank.Get(); }
    [[nodiscard]] engine::AnimatorController* AnimationController() const { return animationController.Get(); }
    [[nodiscard]] int FilBoxOnLevel() const { return filBoxOnLevel; }
    [[nodiscard]] engine::Sprite* TankIco() const { return tankIco.Get(); }
    [[nodiscard]] int Price() const { return price; }
    [[nodiscard]] WeaponTemplates::TemplateName HeroBulletType() const { return heroBulletType; }
    void SetHeroBulletType(WeaponTemplates::TemplateName value) { heroBulletType = value; }

    // Perk counts: the count of the last entry of that kind, 0 when none has it.
    [[nodiscard]] int GetHealthPerksNumber() const { return LastCount(Perks::Health); }
    [[nodiscard]] int GetDamagePerksNumber() const { return LastCount(Perks::Damage); }
    [[nodiscard]] int GetReloadPerksNumber() const { return LastCount(Perks::Reload); }
    [[nodiscard]] int GetBulletPerksNumber() const { return LastCount(Perks::Bullet); }
    // Number of entries, not of perks: two entries with counts 3 and 4 give 2.
    [[nodiscard]] int GetCountTankPerksList() const { return static_cast<int>(tankPerks.size()); }

private:
    [[nodiscard]] int LastCount(Perks kind) const;
};
