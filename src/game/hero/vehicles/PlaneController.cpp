/*
 * Flies the plane every frame and turns the finger's position into volleys. Start gathers scene
 * references, a copy of the weapon record and the per-gun effect lists; before AimPressed the
 * plane already moves, but TouchControls ignores the finger. After it, a held finger in the InGame
 * state goes from CrosshairDrag to MoveAim for the picture and, when a shot is due, through
 * FireAtCrosshair to HeroShootTypes, which launches the bullets. drag.touchPositionLerp is the
 * shared aim point, and shootGunID carries the turn from one volley to the next.
 */
#include "game/hero/vehicles/PlaneController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/ui/RectTransform.h"
#include "game/core/level/GameLayers.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/ILevelHud.h"
#include "game/core/sound/AudioManager.h"
#include "game/hero/camera/CameraController.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/shots/HeroBullet.h"
#include "game/hero/vehicles/HitInvulnerability.h"
#include "game/hero/level/WaveGenerator.h"

namespace {

using State = GameManager::GameState;

// Takes a null parent and an index out of range, so lookups can be chained and a missing link
// simply ends in null.
engine::Transform* ChildAt(engine::Transform* parent, int index) {
    if (parent == nullptr || index < 0 || index >= parent->childCount()) return nullptr;
    return parent->GetChild(index);
}

// Null stands both for an index outside the list and for an empty reference; callers need only one
// check.
template <class T> T* At(const std::vector<engine::Ref<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].Get();
}

float RandomWithin(float limit) { return engine::Random::Range(-limit, limit); }

} // namespace

PlaneController* PlaneController::Instance() { return engine::Singleton<PlaneController>::Get(); }

// Lifecycle

// The level HUD's shoot button reaches the vehicle modes by this operation's name.
void PlaneController::Awake() {
    engine::Singleton<PlaneController>::ClaimForScene(*this);
    RegisterOperation("AimPressed", [this] { AimPressed(); });
}

void PlaneController::OnDestroy() { engine::Singleton<PlaneController>::Release(*this); }

void PlaneController::Start() {
    // Viewport coordinates run from 0 to 1, so the crosshair begins in the middle of the screen.
    drag.touchPositionLerp = engine::Vector2(0.5f, 0.5f);
    mainCamera = GetComponentInChildren<engine::Camera>(true);
    if (const WeaponTemplates* catalogue = WeaponTemplates::Instance()) {
        // The record is copied into the optional. If it is missing the optional stays empty, and
        // FireAtCrosshair then returns before any volley.
        if (const WeaponTemplates::Weapon* record = catalogue->GetWeaponeTemplate(WeaponTemplates::TemplateName::HeroHelicopterFast))
            weaponTemplate = *record;
    }
    if (!weaponTemplate) engine::Debug::LogError("PlaneController: the weapon catalogue has no HeroHelicopterFast; the guns stay silent");
    planeMain = transform();
    if (const CameraController* rig = CameraController::Instance()) {
        // Walks down the first child of each level below the camera rig; if one level is missing,
        // the references below it become null too.
        planeOperator = ChildAt(rig->transform(), 0);
        planeOperatorSecond = ChildAt(planeOperator.Get(), 0);
        headTilt = ChildAt(planeOperatorSecond.Get(), 0);
    }
    CollectGuns();
    if (const ILevelHud* hud = ILevelHud::Current()) aim = hud->HelicopterAim();
    // Hidden until AimPressed shows it.
    if (engine::GameObject* crosshair = aim.Get()) crosshair->SetActive(false);
    StartEngineSound();
    layerMask = GameLayers::ShotLayers();
    // The plane keeps the hero's scene health; the HUD's bar measures it against a full one.
    if (Hero* hero = Hero::Instance(); hero != nullptr && hero->heroTankMaxHealth <= 0.0f) hero->heroTankMaxHealth = hero->health;
    // The level has no aiming rig whose ears the hero takes: the plane's level is heard at the hero.
    if (Hero* hero = Hero::Instance(); hero != nullptr && hero->GetComponent<engine::AudioListener>() == nullptr)
        hero->gameObject()->AddComponent<engine::AudioListener>();
}

// Builds lists that run parallel to partsHelicopter.gun: entry i of each belongs to gun i. A
// missing barrel or effect is stored as null instead of being skipped, because skipping would
// shift later entries to the wrong gun. Clearing first keeps a repeated call from doubling the
// entries.
void PlaneController::CollectGuns() {
    gunRot.clear();
    shootVfx.clear();
    bulletCaseVfx.clear();
    gunRotSpeed.clear();
    for (std::size_t i = 0; i < partsHelicopter.gun.size(); ++i) {
        engine::Transform* gun = partsHelicopter.gun[i].Get();
        engine::Transform* muzzle = At(partsHelicopter.shootPoint, static_cast<int>(i));
        engine::Transform* flash = ChildAt(muzzle, 0);
        engine::Transform* cases = ChildAt(gun, caseEjectionChild);
        gunRot.emplace_back(ChildAt(gun, barrelChild));
        shootVfx.emplace_back(flash != nullptr ? flash->GetComponent<engine::ParticleSystem>() : nullptr);
        bulletCaseVfx.emplace_back(cases != nullptr ? cases->GetComponent<engine::ParticleSystem>() : nullptr);
        gunRotSpeed.push_back(0.0f);
    }
}

// The engine loop starts somewhere in its clip, so two planes never drone in step.
void PlaneController::StartEngineSound() {
    AudioManager* audio = AudioManager::Instance();
    if (audio == nullptr) return;
    engine::AudioSource* sound = audio->GetAudioSourceByType(AudioManager::SoundTypes::HeroHelicopterEngine, gameObject(), false);
    if (sound == nullptr) return;
    engineSound = sound;
    // Without a clip there is no length to pick from, and the source is played from where it
    // stands.
    if (const engine::AudioClip* clip = sound->clip.Get()) sound->SetTime(engine::Random::Range(0.0f, clip->length()));
    sound->Play();
}

void PlaneController::Update() {
    const State state = GameManager::gameState();
    if (state != State::Lose) {
        // Scaling by the frame time keeps the pace independent of the frame rate: at speed 10, a
        // frame of 0.02 s moves the plane 0.2 units.
        if (engine::Transform* root = planeMain.Get()) root->SetPosition(root->position() + FlightVelocity() * engine::Time::deltaTime());
    }
    // The hit box rests only for its moment, so the plane can be hit again afterwards.
    if (engine::BoxCollider* box = partsHelicopter.hitBox.Get(); box != nullptr && !box->enabled() && engine::Time::time() >= mainTimeOut)
        box->SetEnabled(true);
    TouchControls();
}

// Update moves the plane by this same value, so whoever matches it keeps level with the plane.
engine::Vector3 PlaneController::FlightVelocity() const {
    const engine::Transform* root = planeMain.Get();
    if (root == nullptr || GameManager::gameState() == State::Lose) return engine::Vector3::zero;
    return -root->forward() * partsHelicopter.speed;
}

// The level

void PlaneController::AimPressed() {
    if (isAimPressed) return;
    // Set before the calls below, so a press that arrives while they run is already ignored.
    // TouchControls also waits for this flag.
    isAimPressed = true;
    if (engine::GameObject* crosshair = aim.Get()) crosshair->SetActive(true);
    if (ILevelHud* hud = ILevelHud::Current()) {
        hud->UpdateHealthBar();
        hud->HideLobby();
    }
    if (GameManager* manager = GameManager::Instance()) {
        manager->SendLevelStartEvent();
        manager->FirstPlayerShoot();
    }
    if (WaveGenerator* generator = WaveGenerator::Instance()) generator->InitWave();
    MoveAim();
}

// Stores the end of the rest for Update, which switches the box on again. With the default times,
// a hit at 10.0 s ends between 10.15 s and 10.3 s.
void PlaneController::HeroHit() { mainTimeOut = HitInvulnerability::Start(partsHelicopter.hitBox, hitTimeOut, hitRandomTimeOut); }

// Firing

void PlaneController::HeroShootTypes(engine::Vector3 cameraDirection, const WeaponTemplates::Weapon& weapon,
                                     const engine::RaycastHit& raycastHit) {
    if (GameManager::gameState() != State::InGame) return;
    const int g = shootGunID;
    // The turn passes on before the muzzle is looked up, so a gun without a muzzle loses its
    // volley but does not block the other one. From 0 the next is 1; from 1 the sum 2 exceeds 1
    // and wraps to 0.
    shootGunID = g + 1 > 1 ? 0 : g + 1;
    if (g < static_cast<int>(gunRotSpeed.size())) gunRotSpeed[static_cast<std::size_t>(g)] = barrelSpin;
    if (engine::ParticleSystem* flash = At(shootVfx, g)) flash->Play();
    if (engine::ParticleSystem* cases = At(bulletCaseVfx, g)) cases->Emit(1);
    const engine::Transform* muzzle = At(partsHelicopter.shootPoint, g);
    if (muzzle == nullptr) return;
    const engine::Camera* camera = mainCamera.Get();
    // The bullets are turned like the camera, or like this object if no camera was found; their
    // flight path comes from the direction below.
    const engine::Quaternion rotation = camera != nullptr ? camera->transform()->rotation() : transform()->rotation();
    Hero* hero = Hero::Instance();
    AudioManager* audio = AudioManager::Instance();
    // Flash and case appear once per volley, while the sound and the spread are taken anew for
    // every bullet.
    for (int shot = 0; shot < weapon.bulletsNumber; ++shot) {
        if (audio != nullptr && hero != nullptr) {
            if (engine::AudioSource* sound = audio->GetAudioSourceByType(weapon.shootSound, hero->gameObject(), true)) sound->Play();
        }
        // Each axis gets its own angle: a limit of 2 gives anything from -2 to 2, and a limit of 0
        // leaves that axis exact.
        const engine::Vector3 spread(RandomWithin(weapon.rndAngle.x), RandomWithin(weapon.rndAngle.y), RandomWithin(weapon.rndAngle.z));
        HeroBullet::LaunchSettings settings;
        settings.position = muzzle->position();
        settings.rotation = rotation;
        settings.direction = engine::Quaternion::Euler(spread) * cameraDirection;
        // All bullets of the volley share the one ray result, whatever their own spread.
        settings.raycastHit = raycastHit;
        settings.isStandart = true;
        (void)HeroBullet::Launch(weapon, settings);
    }
}

// The finger

void PlaneController::TouchControls() {
    const ILevelHud* hud = ILevelHud::Current();
    // Without a HUD the options count as closed, so a missing HUD does not block the controls.
    const bool fingerDown = isAimPressed && GameManager::gameState() == State::InGame && engine::Input::GetMouseButton(0) &&
                            (hud == nullptr || !hud->IsOptionsOn());
    if (!fingerDown) {
        // Runs on every frame without a valid press, so a drag cannot carry on across a pop-up or
        // a change of state.
        drag.Release();
        return;
    }
    const CrosshairDrag::Finger finger = drag.Follow();
    if (finger == CrosshairDrag::Finger::NoTouch) return;
    drag.Drag();
    MoveAim();
    // FireDue is asked only while the finger is aiming; the order of the && matters, since other
    // touches must not reach the cadence check.
    if (finger == CrosshairDrag::Finger::Aiming && drag.FireDue(engine::Time::time(), fireInterval)) FireAtCrosshair();
}

// The crosshair sits at its viewport point: its anchors are that point of the canvas.
void PlaneController::MoveAim() {
    engine::GameObject* crosshair = aim.Get();
    if (crosshair == nullptr) return;
    if (auto* rect = crosshair->GetComponent<engine::RectTransform>()) {
        // Equal minimum and maximum anchors pin the crosshair to a single point: (0.25, 0.5) is a
        // quarter of the width from the left, at half height. The zero offset keeps it exactly
        // there.
        rect->SetAnchors(drag.touchPositionLerp, drag.touchPositionLerp);
        rect->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    }
}

// Casts from the camera through the same viewport point that MoveAim draws, so shots follow the
// visible crosshair.
void PlaneController::FireAtCrosshair() {
    const engine::Camera* camera = mainCamera.Get();
    if (camera == nullptr || !weaponTemplate) return;
    const engine::Ray ray = camera->ViewportPointToRay(engine::Vector3(drag.touchPositionLerp.x, drag.touchPositionLerp.y, 0.0f));
    const std::optional<engine::RaycastHit> hit = engine::Physics::Raycast(ray.origin, ray.direction, aimReach, layerMask);
    // A miss within aimReach still fires: the direction comes from the ray, and a default
    // RaycastHit takes the place of the target.
    HeroShootTypes(ray.direction, *weaponTemplate, hit.value_or(engine::RaycastHit{}));
}
