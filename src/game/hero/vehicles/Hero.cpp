/*
 * Builds the hero's vehicle from the loaded profile, the catalogues and the remote config, then
 * keeps its health, ammunition and special charge while the level runs. Awake claims the singleton
 * and remembers the skin materials' textures, Start builds the vehicle, and OnDestroy undoes the
 * Awake work. A tank build has a fixed order: the catalogue record is completed and copied to
 * currentTank, the model is placed, and its nodes are looked up for the hatch, crew and smoke
 * methods. A hit passes through SetDamage, which lowers health, tells the HUD and then informs the
 * camera rig or the flying vehicle's controller. HUD, model nodes and controllers may be absent;
 * the steps that need them are then skipped.
 */
#include "game/hero/vehicles/Hero.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Singleton.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/render/Camera.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/ILevelHud.h"
#include "game/core/profile/IndexCheck.h"
#include "game/core/profile/MainValues.h"
#include "game/core/remoteconfig/ABConfig.h"
#include "game/core/remoteconfig/ABConfigDefaults.h"
#include "game/hero/camera/CameraController.h"
#include "game/hero/vehicles/HelicopterController.h"
#include "game/hero/catalogue/HeroStats.h"
#include "game/hero/vehicles/PlaneController.h"

namespace {

using Perks = HeroTankTemplate::Perks;
using State = GameManager::GameState;

// Without the ABConfig (a level started on its own) the hero gets the in-code defaults.
float RemoteFloat(ABConfigKeys key) {
    if (ABConfig* config = ABConfig::Instance()) return config->GetFloat(key);
    // std::get throws when the default stored under the key has another type, so this helper is
    // for keys whose default is a float and RemoteInt for those whose default is an int.
    return std::get<float>(ABConfigDefaults::Default(key));
}

int RemoteInt(ABConfigKeys key) {
    if (ABConfig* config = ABConfig::Instance()) return config->GetInt(key);
    return std::get<int>(ABConfigDefaults::Default(key));
}

// The profile the hero builds from; a new record's values when none is loaded.
const MainValues& Profile() {
    // Static, because the function returns a reference and the fallback has to outlive the call.
    static const MainValues none;
    const MainValues* profile = MainValues::mv();
    return profile != nullptr ? *profile : none;
}

HeroSavedTanks SavedCurrentTank(const MainValues& profile) { return profile.currentTank.value_or(HeroSavedTanks{}); }

// An id the profile holds may be anything an edited or old file gives: outside the list it falls
// back to entry 0.
int IndexOrFirst(std::size_t count, int index) { return index >= 0 && static_cast<std::size_t>(index) < count ? index : 0; }

// Warns exactly when IndexOrFirst would change the index: with 5 entries, index 7 becomes 0 and is
// reported, index 4 is not. Index 0 passes silently even for an empty list, so callers that go on
// to read an entry must check for emptiness themselves.
void WarnIfOutside(std::size_t count, int index, const char* what) {
    if (IndexOrFirst(count, index) == index) return;
    engine::Debug::LogWarning("Hero: the profile's " + std::string(what) + " " + std::to_string(index) +
                              " is not in the catalogue; entry 0 is used");
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// Accepts a null parent so that the result of FindChild can be passed straight in; FindModelNodes
// relies on this when the smoke node is missing.
engine::GameObject* ChildAt(engine::GameObject* parent, int index) {
    if (parent == nullptr || !IsValidIndex(parent->children(), index)) return nullptr;
    return parent->children()[static_cast<std::size_t>(index)].get();
}

// Each later match overwrites the earlier one, so the last in depth-first order wins. That matters
// right after ReplaceModel: the outgoing model is still in the container with the same node names,
// but the new model comes after it, so its nodes are the ones found. Stopping at the first match
// would return nodes that are about to be destroyed.
void FindInto(engine::GameObject* root, std::string_view name, engine::GameObject*& found) {
    if (root == nullptr || !root->activeSelf()) return;
    if (root->name() == name) found = root;
    for (const auto& child : root->children()) FindInto(child.get(), name, found);
}

} // namespace

// The singleton is held as the ILevelHero interface; the cast gives null when nothing is
// registered or when the registered hero is of another class.
Hero* Hero::Instance() { return dynamic_cast<Hero*>(engine::Singleton<ILevelHero>::Get()); }

// Lifecycle

void Hero::Awake() {
    engine::Singleton<ILevelHero>::ClaimForScene(*this);
    // Must be read before Start, because ApplySkins then overwrites the main texture of these
    // shared materials and OnDestroy needs the earlier value.
    if (const engine::Material* pattern = patternMat.Get()) patternMatTexture = pattern->mainTexture();
    if (const engine::Material* decal = decalMat.Get()) decalMatTexture = decal->mainTexture();
}

void Hero::Start() {
    HearAtHero();
    // Plane and FPVDrone have no build step here and keep the values set in the scene.
    if (gameType == GameTypes::Tank) UpdateCurrentTank();
    else if (gameType == GameTypes::Helicopter) UpdateCurrentHelicopter();
}

// The shared skin materials outlive the level; they must not keep the player's skins.
void Hero::OnDestroy() {
    if (engine::Material* pattern = patternMat.Get()) pattern->SetMainTexture(patternMatTexture.Get());
    if (engine::Material* decal = decalMat.Get()) decal->SetMainTexture(decalMatTexture.Get());
    engine::Singleton<ILevelHero>::Release(*this);
}

// Sounds are heard where the hero is, not at the camera.
void Hero::HearAtHero() {
    const CameraController* rig = CameraController::Instance();
    engine::Camera* camera = rig != nullptr ? rig->mainCamera.Get() : nullptr;
    engine::AudioListener* listener = camera != nullptr ? camera->GetComponent<engine::AudioListener>() : nullptr;
    // Without a listener on the camera there is nothing to move, and the hero does not get one
    // either.
    if (listener == nullptr) return;
    Destroy(listener);
    // A hero that already carries a listener keeps it, so no second one is added.
    if (GetComponent<engine::AudioListener>() == nullptr) gameObject()->AddComponent<engine::AudioListener>();
}

// Building the vehicle

void Hero::UpdateCurrentTank() {
    if (gameType != GameTypes::Tank) return;
    HeroTankTemplate* catalogue = HeroTankTemplate::Instance();
    if (catalogue == nullptr || catalogue->templates.empty()) {
        engine::Debug::LogError("Hero: there is no tank catalogue; the level keeps the tank of its scene");
        return;
    }
    const MainValues& profile = Profile();
    const HeroSavedTanks saved = SavedCurrentTank(profile);
    WarnIfOutside(catalogue->templates.size(), saved.id, "current tank");
    WarnIfOutside(catalogue->patternsTexture.size(), saved.patternTextureId, "pattern skin");
    WarnIfOutside(catalogue->decalsTexture.size(), saved.decalTextureId, "decal skin");
    WarnIfOutside(catalogue->tankMan.size(), profile.currentTankMan, "tank man");
    // A reference into the catalogue, not a copy: the charge count and level set below are written
    // to the shared record itself. Entry 0 exists here because the empty list was turned away
    // above.
    HeroTankTemplate::Tanks& record = catalogue->templates[static_cast<std::size_t>(IndexOrFirst(catalogue->templates.size(), saved.id))];

    const int chargeCount = HeroStats::ChargeCount(RemoteInt(ABConfigKeys::weapon_charge_count));
    record.weaponCharge = chargeCount;
    accumulatedCharge = HeroStats::ChargeStart(RemoteInt(ABConfigKeys::weapon_charge_start), chargeCount);
    ApplySkins(*catalogue, record, profile);
    record.level = saved.level;
    // Copied only after weaponCharge and level are set; a later change to the record would not
    // reach currentTank, which the firing methods read.
    currentTank = record;

    heroTankMaxHealth = static_cast<float>(
        HeroStats::PerkBoosted(RemoteFloat(ABConfigKeys::tank_health), profile.healthPerkBonus, GetPerksNumber(Perks::Health)));
    health = heroTankMaxHealth;
    damage = static_cast<float>(
        HeroStats::PerkBoosted(RemoteFloat(ABConfigKeys::tank_damage), profile.damagePerkBonus, GetPerksNumber(Perks::Damage)));
    heroTankReload =
        HeroStats::PerkShortened(RemoteFloat(ABConfigKeys::tank_reload), profile.reloadPerkBonus, GetPerksNumber(Perks::Reload));
    // Each active Bullet perk adds one shot: a tank with 5 bullets and 2 such perks gets a
    // magazine of 7.
    bulletsMax = currentTank.bullets + GetPerksNumber(Perks::Bullet);
    bullets = bulletsMax;

    // Has to come before FindModelNodes, which searches the container for the nodes of the model
    // placed here. The hatch and crew calls further down in turn need those nodes.
    ReplaceModel(currentTank);
    const WeaponTemplates* weapons = WeaponTemplates::Instance();
    const WeaponTemplates::Weapon* main = weapons != nullptr ? weapons->GetWeaponeTemplate(currentTank.mainWeapone) : nullptr;
    const WeaponTemplates::Weapon* second = weapons != nullptr ? weapons->GetWeaponeTemplate(currentTank.secondWeapone) : nullptr;
    // The records are copied into the hero, so the catalogue pointers are not kept. A missing
    // catalogue or record leaves the optional empty, and HeroWeapon() then returns null.
    heroMainWeapon = main != nullptr ? std::optional(*main) : std::nullopt;
    heroSecondWeapon = second != nullptr ? std::optional(*second) : std::nullopt;
    ILevelHud* hud = ILevelHud::Current();
    if (hud != nullptr) hud->UpdateCharge(accumulatedCharge, currentTank.weaponCharge);
    FindModelNodes();
    if (hud != nullptr) hud->SetBulletNumberUI(bullets);
    SetHatchAngle(hatchOpenDegrees);
    const int tankMan = IndexOrFirst(catalogue->tankMan.size(), profile.currentTankMan);
    ShowCrew(catalogue->tankMan.empty() ? 0 : catalogue->tankMan[static_cast<std::size_t>(tankMan)].posInContainer);
}

void Hero::ApplySkins(const HeroTankTemplate& catalogue, const HeroTankTemplate::Tanks& tank, const MainValues& profile) {
    const HeroSavedTanks saved = SavedCurrentTank(profile);
    engine::Texture* pattern = tank.mainTexture.Get();
    // Pattern 0 stands for the tank's own texture, not for the list's first entry. An id outside
    // the list ends up the same way: with 4 patterns, id 9 becomes 0 and the tank's texture stays.
    if (saved.patternTextureId != 0) {
        const int id = IndexOrFirst(catalogue.patternsTexture.size(), saved.patternTextureId);
        if (id != 0) pattern = catalogue.patternsTexture[static_cast<std::size_t>(id)].texture.Get();
    }
    if (engine::Material* material = patternMat.Get()) material->SetMainTexture(pattern);
    if (catalogue.decalsTexture.empty()) return;
    // Unlike patterns, decal 0 is a real entry: with 4 decals, id 9 shows the texture of entry 0.
    // An empty list leaves the decal material as it is.
    const int decal = IndexOrFirst(catalogue.decalsTexture.size(), saved.decalTextureId);
    if (engine::Material* material = decalMat.Get())
        material->SetMainTexture(catalogue.decalsTexture[static_cast<std::size_t>(decal)].texture.Get());
}

// The old model goes at the end of the frame; until then the new one is the container's last child.
void Hero::ReplaceModel(const HeroTankTemplate::Tanks& tank) {
    engine::GameObject* container = tankContainer.Get();
    if (container == nullptr) {
        engine::Debug::LogError("Hero '" + name() + "': no tank container; the tank is not shown");
        return;
    }
    for (const auto& child : container->children()) {
        // Inactive children are left in the container. The removal waits for the end of the frame,
        // so the list does not change under this loop.
        if (child->activeSelf()) Destroy(child.get());
    }
    const engine::Template* model = tank.tankPrefab.Get();
    if (model == nullptr) {
        engine::Debug::LogError("Hero: tank '" + tank.tankName + "' has no model");
        return;
    }
    engine::GameObject* placed = engine::Instantiate(*model, container->transform());
    if (placed == nullptr) return;
    std::string placedName = placed->name();
    // Cuts the seven characters of "(Clone)" from the instance's name, so "Tank(Clone)" becomes
    // "Tank".
    if (const std::size_t clone = placedName.find("(Clone)"); clone != std::string::npos) placedName.erase(clone, 7);
    placed->SetName(placedName);
    tankAnimator = placed->GetComponentInChildren<engine::Animator>(true);
}

void Hero::FindModelNodes() {
    engine::GameObject* container = tankContainer.Get();
    hatch = FindChild(container, "Trapdoor");
    tankman_container = FindChild(container, "Hero_container");
    // The search skips inactive objects, so the smoke node itself must be active in the model. Its
    // two children are taken by position, 0 light and 1 wreck, and may therefore start switched
    // off.
    engine::GameObject* smoke = FindChild(container, "Smoke_damage");
    smokeSmall = ChildAt(smoke, 0);
    smokeBig = ChildAt(smoke, 1);
    firePoint = FindChild(container, "FirePoint");
    // A missing node is reported but does not stop the build; the methods that use these nodes
    // check for null and do nothing.
    if (!hatch || !tankman_container || !smokeSmall || !smokeBig || !firePoint) {
        engine::Debug::LogError("Hero: the model of tank '" + currentTank.tankName +
                                "' lacks one of Trapdoor, Hero_container, Smoke_damage (two children), FirePoint");
    }
}

void Hero::ShowCrew(int posInContainer) {
    engine::GameObject* crew = tankman_container.Get();
    if (crew == nullptr) return;
    // Everyone is hidden first so that at most one figure shows. A position without a child leaves
    // the container with no visible figure.
    for (const auto& figure : crew->children()) figure->SetActive(false);
    if (engine::GameObject* figure = ChildAt(crew, posInContainer)) figure->SetActive(true);
}

void Hero::UpdateCurrentHelicopter() {
    heroTankMaxHealth = RemoteFloat(ABConfigKeys::helicopter_health);
    health = heroTankMaxHealth;
    damage = RemoteFloat(ABConfigKeys::helicopter_damage);
    heroTankReload = 1.0f;
    bulletsMax = 1;
    bullets = 1;
}

int Hero::GetPerksNumber(HeroTankTemplate::Perks perk) const {
    const HeroTankTemplate* catalogue = HeroTankTemplate::Instance();
    if (catalogue == nullptr || catalogue->tankMan.empty()) return 0;
    const MainValues& profile = Profile();
    const int index = IndexOrFirst(catalogue->tankMan.size(), profile.currentTankMan);
    // The index was checked against the catalogue, while the profile's own list may be shorter or
    // have an empty slot there; such a tank man counts as level 0.
    const auto* saved = ElementOrNull(profile.tankMan, index);
    const int level = saved != nullptr && saved->has_value() ? (*saved)->level : 0;
    return HeroStats::ActivePerks(catalogue->tankMan[static_cast<std::size_t>(index)].perks, level, perk);
}

engine::GameObject* Hero::FindChild(engine::GameObject* object, std::string_view findName) {
    engine::GameObject* found = nullptr;
    FindInto(object, findName, found);
    return found;
}

// The aiming camera's tank

void Hero::MoveToShootPos() {
    // Repeated calls do nothing, so the animation is not triggered again. As isInCover starts
    // true, a MoveToCover before the first MoveToShootPos has no effect either.
    if (!isInCover) return;
    isInCover = false;
    // Clears both triggers before setting one, so that a quick change of direction does not leave
    // the opposite request pending.
    ResetTriger();
    if (engine::Animator* animator = tankAnimator.Get()) animator->SetTrigger("ToShoot");
    SetActive(smokeSmall, false);
}

void Hero::MoveToCover() {
    if (isInCover) return;
    isInCover = true;
    ResetTriger();
    if (engine::Animator* animator = tankAnimator.Get()) animator->SetTrigger("ToCover");
    ShowSmoke(true);
}

void Hero::ResetTriger() {
    engine::Animator* animator = tankAnimator.Get();
    if (animator == nullptr) return;
    animator->ResetTrigger("ToShoot");
    animator->ResetTrigger("ToCover");
}

void Hero::ShowSmoke(bool value) {
    engine::GameObject* smoke = smokeSmall.Get();
    if (smoke == nullptr) return;
    if (!value) {
        smoke->SetActive(false);
        return;
    }
    // The comparison is strict: with a maximum of 200 the smoke appears below 50, not at 50.
    if (!smoke->activeSelf() && health < lowHealthShare * heroTankMaxHealth) smoke->SetActive(true);
}

void Hero::CloseHatch() {
    SetHatchAngle(0.0f);
    // Hides the container, whereas ShowCrew switches the figures inside it, so calling ShowCrew
    // alone does not bring the crew back.
    SetActive(tankman_container, false);
}

void Hero::SetHatchAngle(float degrees) {
    if (engine::GameObject* trapdoor = hatch.Get()) trapdoor->transform()->SetLocalEulerAngles(engine::Vector3(degrees, 0.0f, 0.0f));
}

// Ask before MinusBullet, which resets a full charge; afterwards the answer describes the next
// trigger pull.
bool Hero::CheckSpecialShoot() const { return accumulatedCharge >= currentTank.weaponCharge; }

void Hero::MinusBullet() {
    ILevelHud* hud = ILevelHud::Current();
    if (CheckSpecialShoot()) {
        // Set to -1 because the same call adds 1 further down, so the special shot itself does not
        // count towards the next one. With weaponCharge 3 the charge goes 3, -1, 0, and the
        // following three shots bring it to 1, 2 and 3, when the special scope shows again.
        accumulatedCharge = -1;
        if (hud != nullptr) hud->HideSpecialScope();
    }
    bullets -= 1;
    // The first tank has no special shot, so it never charges.
    if (currentTank.id != 0) {
        accumulatedCharge += 1;
        if (accumulatedCharge >= currentTank.weaponCharge) {
            accumulatedCharge = currentTank.weaponCharge;
            if (hud != nullptr) hud->ShowSpecialScope();
        }
        if (hud != nullptr) hud->UpdateCharge(accumulatedCharge, currentTank.weaponCharge);
    }
    if (hud != nullptr) hud->SetBulletNumberUI(bullets);
}

void Hero::Reload() {
    // The charge is left alone, so progress towards the special shot carries over from one
    // magazine to the next.
    bullets = bulletsMax;
    if (ILevelHud* hud = ILevelHud::Current()) hud->SetBulletNumberUI(bullets);
}

// Damage

void Hero::SetDamage(float dam, engine::Transform* tr) {
    if (GameManager::gameState() != State::InGame || gameType == GameTypes::FPVDrone) return;
    // Floored at 0: 30 health and a hit of 50 leave 0, not -20. It is set before the HUD calls
    // because UpdateHealthBar is given no value.
    health = std::max(health - dam, 0.0f);
    ILevelHud* hud = ILevelHud::Current();
    if (hud != nullptr) {
        hud->UpdateHealthBar();
        hud->ShowDamageHeroUI(tr);
    }
    // Runs on each accepted hit below the threshold, including the last one, so a tank brought to
    // 0 goes through both this block and the loss below.
    if (health < lowHealthShare * heroTankMaxHealth && gameType == GameTypes::Tank) {
        if (hud != nullptr) hud->UpdateLastHpUi();
        SetHatchAngle(hatchTiltDegrees);
    }
    if (health <= 0.0f) {
        if (hud != nullptr) hud->ShowLose();
        if (gameType == GameTypes::Tank) {
            if (CameraController* rig = CameraController::Instance()) rig->MoveToCover();
        }
    }
    // Comes after the loss is reported, and the hit that takes health to 0 is passed on as well.
    if (gameType == GameTypes::Helicopter) {
        if (HelicopterController* helicopter = HelicopterController::Instance()) helicopter->HeroHit();
    } else if (gameType == GameTypes::Plane) {
        if (PlaneController* plane = PlaneController::Instance()) plane->HeroHit();
    }
}

void Hero::SetStandardDamage(engine::Transform* tr) { SetDamage(GameManager::GetEnemyTankDamagePower(), tr); }

// SetDamage does not call this; at zero health it reports the loss to the HUD and sends the tank's
// camera to cover. If the effect cannot be loaded, the vibration, sound and smoke below still
// happen.
void Hero::DestroyHeroTank() {
    if (const engine::Template* boom = engine::Resources::Load<engine::Template>(boomEffect)) {
        const engine::GameObject* container = tankContainer.Get();
        const engine::Vector3 at = container != nullptr ? container->transform()->position() : transform()->position();
        // Placed under the hero's parent rather than the hero, so the effect does not depend on
        // the hero object while its seven seconds run.
        engine::GameObject* effect = engine::Instantiate(*boom, at, engine::Quaternion::identity, transform()->parent());
        Destroy(effect, boomSeconds);
    }
    GameManager::Vibrate(false);
    if (AudioManager* audio = AudioManager::Instance()) {
        if (engine::AudioSource* sound = audio->GetAudioSourceByType(AudioManager::SoundTypes::HeroExplosion, gameObject(), true))
            sound->Play();
    }
    SetActive(smokeSmall, false);
    SetActive(smokeBig, true);
}
