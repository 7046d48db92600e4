#pragma once
#include <string>
#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/core/profile/HeroTankRecords.h"
#include "game/core/sound/AudioManager.h"
#include "game/hero/catalogue/WeaponTemplates.h"

// What the hero's tank catalogue holds, as its catalogue file ("HeroTankCatalogue") gives it: the
// tank templates by tank id, the pattern and decal skins by texture id and the tank men by index.
// HeroTankTemplate takes these lists as its own, so the records read HeroTankTemplate::Tanks and
// HeroTankTemplate::TextureTemplate there. The loader refuses a file whose tanks lack a model
// node, a weapon record or a texture they need (HeroCatalogueCheck).
struct HeroTankCatalogue : HeroTankRecords {
    // One tank template.
    struct Tanks {
        std::string name; // display name, rebuilt by the hooks: "<model>- id <i> - <tankName>"
        int id = 0;       // the record's index in templates, rewritten by the hooks
        std::string tankName = "Vorn tank"; // the name the shop and the reward windows show
        engine::AssetRef<engine::Template> tankPrefab; // the model under the hero's tank container
        engine::AssetRef<engine::Sprite> shopPreviewImage;
        engine::AssetRef<engine::Texture> mainTexture;  // the tank's own pattern, shown for pattern id 0
        engine::AssetRef<engine::Texture> decalTexture; // stored; not read
        int health = 1500;    // stored; the hero's health comes from the remote configuration
        int damage = 560;     // stored; likewise
        float reload = 1.89f; // seconds; stored; likewise
        int weaponCharge = 3; // shots that charge the special shot; the hero writes the remote count here
        int bullets = 5;      // magazine before tank-man perks
        WeaponTemplates::TemplateName mainWeapone = WeaponTemplates::TemplateName::Standart;
        WeaponTemplates::TemplateName secondWeapone = WeaponTemplates::TemplateName::Standart; // the special shot
        int level = 0; // the saved tank's level, written when the hero builds the tank
        engine::Vector3 shopPos = engine::Vector3::zero; // the model's local position in the shop and previews
        std::string shot_vfx;    // resource path of the merge board's demonstration muzzle effect
        std::string shot_bullet; // resource path of that shot's bullet
        AudioManager::SoundTypes shootSound = AudioManager::SoundTypes::HeroFireGun;
        std::string shotTankAnim; // resource path of the tank's firing animation for that shot

        ENGINE_FIELDS(Tanks, name, id, tankName, tankPrefab, shopPreviewImage, mainTexture, decalTexture, health, damage,
                      reload, weaponCharge, bullets, mainWeapone, secondWeapone, level, shopPos, shot_vfx, shot_bullet,
                      shootSound, shotTankAnim)
    };

    // One pattern or decal skin.
    struct TextureTemplate {
        std::string name; // rebuilt from the texture's name
        engine::AssetRef<engine::Texture> texture;
        int price = 0;     // coins in the shop; 0: not bought with coins
        bool hide = false; // the shop does not list it
        ENGINE_FIELDS(TextureTemplate, name, texture, price, hide)
    };

    // The weapon catalogue whose records the tanks' weapon kinds must have.
    engine::AssetRef<WeaponTemplates::CatalogueAsset> weapons;
    std::vector<Tanks> templates;                 // by tank id
    std::vector<TextureTemplate> patternsTexture; // by pattern id; id 0 stands for the tank's own texture
    std::vector<TextureTemplate> decalsTexture;   // by decal id; id 0 is an ordinary entry
    std::vector<TankManTemplate> tankMan;         // by tank-man index
    ENGINE_FIELDS(HeroTankCatalogue, weapons, templates, patternsTexture, decalsTexture, tankMan)

    // Serialization hooks. Before storing: display names from the models, textures and pictures,
    // and every id its index. After loading: every id its index.
    void OnBeforeSerialize();
    void OnAfterDeserialize();
};
