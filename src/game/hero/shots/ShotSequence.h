#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/RaycastHit.h"
#include "game/hero/catalogue/WeaponTemplates.h"

class CameraController;

// The aiming camera's volley and what runs with each of its shots: the shots themselves with
// their spread and fire points, the zoom kick, the shake and the recoil, then the magazine and
// the rule that keeps the tank out for the next volley (a finger down between 0.3 s and 0.4 s
// after it) or sends it back into cover. The routines run on the rig and stop with it.
class ShotSequence {
public:
    // One trigger pull of `weapon`: its bulletsNumber shots, fireRate seconds apart, each
    // launched from the main camera with `aimHit` (empty when the aim ray hit nothing); then one
    // magazine bullet, and a reload or the wait for the next finger. Ends at once outside the
    // fight (the kill camera has the shot).
    static engine::Routine HeroShootTypes(engine::Ref<CameraController> rig, WeaponTemplates::Weapon weapon,
                                          engine::RaycastHit aimHit);
    // After a volley: the tank stays out when a finger is down past 0.3 s, else goes back at 0.4 s.
    static engine::Routine ShootDelayCor(engine::Ref<CameraController> rig);

    // Per shot
    // The zoom kick: from the aiming field of view, out by the weapon's fovChange and back.
    static void ShootFOVChange(CameraController& rig, const WeaponTemplates::Weapon& weapon);
    static void ShootShake(const WeaponTemplates::Weapon& weapon);
    // The recoil kick of the main camera, `upPower` degrees up over `upTime` seconds.
    static engine::Routine ShootUpMove(engine::Ref<CameraController> rig, float upPower, float upTime);

private:
    static void FireOne(CameraController& rig, const WeaponTemplates::Weapon& weapon, const engine::RaycastHit& aimHit);
    static void AfterVolley(CameraController& rig);
};
