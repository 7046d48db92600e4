#include "game/hero/shots/ShotSequence.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/ILevelHud.h"
#include "game/core/sound/AudioManager.h"
#include "game/hero/camera/CamShake.h"
#include "game/hero/camera/CameraController.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/shots/HeroBullet.h"

namespace {

using State = GameManager::GameState;
using States = CameraController::CameraStates;
using Kind = WeaponTemplates::TemplateName;

// A sound on the hero's object that removes itself once played.
void PlayOnce(AudioManager::SoundTypes type) {
    Hero* hero = Hero::Instance();
    AudioManager* audio = AudioManager::Instance();
    if (hero == nullptr || audio == nullptr) return;
    if (engine::AudioSource* source = audio->GetAudioSourceByType(type, hero->gameObject(), true)) source->Play();
}

// The entry of a list used in turn: returns the index to use now and moves `next` on, back to 0
// after the last. The main and the special weapon share the counter, so a count left by a longer
// list starts again at 0. -1 for an empty list.
int TakeInTurn(std::size_t count, int& next) {
    if (count == 0) return -1;
    const int used = next >= 0 && static_cast<std::size_t>(next) < count ? next : 0;
    next = static_cast<std::size_t>(used) + 1 >= count ? 0 : used + 1;
    return used;
}

engine::Vector3 EntryOrZero(const std::vector<engine::Vector3>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : engine::Vector3::zero;
}

engine::Vector3 Spread(engine::Vector3 forward, engine::Vector3 rndAngle) {
    // Drawn one by one so the order of the draws stays x, y, z.
    const float x = engine::Random::Range(-rndAngle.x, rndAngle.x);
    const float y = engine::Random::Range(-rndAngle.y, rndAngle.y);
    const float z = engine::Random::Range(-rndAngle.z, rndAngle.z);
    return engine::Quaternion::Euler(x, y, z) * forward;
}

// Degrees in [0, 360).
engine::Vector3 Wrap360(engine::Vector3 euler) {
    const auto wrap = [](float a) {
        const float w = std::fmod(a, 360.0f);
        return w < 0.0f ? w + 360.0f : w;
    };
    return {wrap(euler.x), wrap(euler.y), wrap(euler.z)};
}

} // namespace

engine::Routine ShotSequence::HeroShootTypes(engine::Ref<CameraController> rig, WeaponTemplates::Weapon weapon,
                                             engine::RaycastHit aimHit) {
    if (GameManager::gameState() != State::InGame) co_return;
    if (Hero* hero = Hero::Instance()) {
        if (weapon.homing && weapon.templateName == Kind::LaserHomingRockets) hero->homingList.clear();
        if (weapon.templateName == Kind::ChainLaser || weapon.templateName == Kind::ChainLaser2) hero->laserChainList.clear();
    }
    // The state is not tested again between the shots: a volley once begun is fired whole.
    for (int i = 0; i < weapon.bulletsNumber; ++i) {
        CameraController* r = rig.Get();
        if (r == nullptr) co_return;
        FireOne(*r, weapon, aimHit);
        r->StartCoroutine(ShootUpMove(rig, weapon.upPower, weapon.upTime));
        co_await engine::WaitForSeconds{weapon.fireRate};
    }
    co_await engine::WaitForEndOfFrame{};
    if (CameraController* r = rig.Get()) AfterVolley(*r);
}

void ShotSequence::FireOne(CameraController& rig, const WeaponTemplates::Weapon& weapon, const engine::RaycastHit& aimHit) {
    const engine::Camera* camera = rig.mainCamera.Get();
    if (camera == nullptr) return;
    const engine::Transform* view = camera->transform();
    PlayOnce(weapon.shootSound);
    GameManager::Vibrate(false);
    ShootFOVChange(rig, weapon);
    ShootShake(weapon);
    HeroBullet::LaunchSettings shot;
    shot.direction = Spread(view->forward(), weapon.rndAngle);
    const int firePoint = TakeInTurn(weapon.firePoints.size(), rig.firePointId);
    // Fire points are offsets in world axes, not turned with the camera.
    shot.position = view->position() + EntryOrZero(weapon.firePoints, firePoint);
    shot.rotation = view->rotation();
    shot.hitOffset = EntryOrZero(weapon.hitPoints, TakeInTurn(weapon.hitPoints.size(), rig.hitPointId));
    shot.raycastHit = aimHit;
    const Hero* hero = Hero::Instance();
    shot.isStandart = hero == nullptr || !hero->CheckSpecialShoot();
    if (weapon.fanTime != 0.0f) shot.fanPower = EntryOrZero(weapon.fanPower, firePoint);
    (void)HeroBullet::Launch(weapon, shot);
}

void ShotSequence::AfterVolley(CameraController& rig) {
    Hero* hero = Hero::Instance();
    if (hero == nullptr) return;
    hero->MinusBullet();
    if (!hero->IsAmmoEmpty()) {
        rig.StartCoroutine(ShootDelayCor(engine::Ref<CameraController>(&rig)));
        return;
    }
    rig.cameraState = States::reloading;
    rig.isReloading = true;
    PlayOnce(AudioManager::SoundTypes::HeroReload);
    // Outside the fight no reload bar runs: the tank waits in cover with its reload pending.
    if (GameManager::gameState() == State::InGame) {
        if (ILevelHud* hud = ILevelHud::Current()) hud->StartReload();
    }
    rig.MoveToCoverReload();
}

engine::Routine ShotSequence::ShootDelayCor(engine::Ref<CameraController> rig) {
    const float start = engine::Time::time();
    while (true) {
        co_await engine::WaitForEndOfFrame{};
        CameraController* r = rig.Get();
        if (r == nullptr) co_return;
        const float elapsed = engine::Time::time() - start;
        if (elapsed >= CameraController::backToCoverSeconds) {
            if (r->cameraState == States::shoot) r->MoveToCover();
            co_return;
        }
        if (CameraController::IsFingerDown() && elapsed > CameraController::stayOutFromSeconds) {
            r->cameraState = States::aiming;
            CameraController::SetExitButton(true);
            co_return;
        }
    }
}

void ShotSequence::ShootFOVChange(CameraController& rig, const WeaponTemplates::Weapon& weapon) {
    engine::Camera* camera = rig.mainCamera.Get();
    if (weapon.fovChange == 0.0f || rig.cameraState == States::runningToCover || camera == nullptr) return;
    rig.shootFovSequence.Kill();
    camera->fieldOfView = rig.fovIn;
    rig.shootFovSequence = engine::Tweens::To(camera, &engine::Camera::fieldOfView, rig.fovIn + weapon.fovChange,
                                              CameraController::shootFovSeconds, "CameraController shot zoom")
                               .SetEase(rig.animCurveFov);
}

void ShotSequence::ShootShake(const WeaponTemplates::Weapon& weapon) {
    CamShake* shake = CamShake::Instance();
    if (shake == nullptr) return;
    const WeaponTemplates::ShakeParams& p = weapon.shakeParams;
    shake->ShakeShoot(p.power, p.speed, p.time, p.powerRot, p.speedRot, p.timeRot, true);
}

// Each kick starts from the camera's rest rotation: a kick started on top of a running one
// would otherwise come back to where that one had got to, and quick volleys would tilt the
// camera for good.
engine::Routine ShotSequence::ShootUpMove(engine::Ref<CameraController> rig, float upPower, float upTime) {
    co_await engine::WaitForEndOfFrame{};
    if (GameManager::gameState() != State::InGame) co_return;
    CameraController* r = rig.Get();
    engine::Camera* camera = r != nullptr ? r->mainCamera.Get() : nullptr;
    if (camera == nullptr || upPower == 0.0f) co_return;
    engine::Transform* view = camera->transform();
    if (r->recoilSequence.IsActive()) {
        r->recoilSequence.Kill();
        view->SetLocalEulerAngles(r->recoilRest);
    } else {
        r->recoilRest = Wrap360(view->localEulerAngles());
    }
    const engine::Vector3 kicked = r->recoilRest - engine::Vector3(upPower, 0.0f, 0.0f);
    r->recoilSequence = engine::DOLocalRotate(view, kicked, upTime).SetEase(r->animCurveShoot);
    co_await engine::WaitForSeconds{CameraController::recoilPauseSeconds};
}
