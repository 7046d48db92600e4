/*
 * Awake gives the blast its name and Start schedules it by that name, so destroyTime must be set
 * before Start runs.
 */
#include "fight/bullets/BuckTV.h"

#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/SphereCollider.h"
#include "fight/kit/TopViewHits.h"
#include "fight/kit/TopViewShot.h"

void BuckTV::Awake() {
    RegisterOperation("Explosion", [this] { Explosion(); });
}

void BuckTV::Start() {
    Invoke("Explosion", destroyTime);
    cameraObj = TopViewShot::CameraObject();
}

void BuckTV::Explosion() {
    const engine::Vector3 at = transform()->position();
    if (const engine::Template* prefab = explosionPrefab.prefab.Get()) {
        // If there is no template or no instance, only the effect is missing; sound and splash
        // still follow.
        if (engine::GameObject* blast = engine::Instantiate(*prefab, at, engine::Quaternion::identity, TopViewShot::LevelRoot())) {
            blast->transform()->SetLocalScale(explosionPrefab.scale * blastScale);
            Destroy(blast, blastSeconds);
        }
    }
    TopViewShot::PlaySound(AudioManager::SoundTypes::HeroBulletExplosionImpact, cameraObj.Get());
    TopViewShot::HideChild(*gameObject(), 1);
    // The object stays for removeSeconds after the blast, so its collider is switched off to stop
    // further contacts meanwhile.
    if (auto* collider = GetComponent<engine::SphereCollider>()) collider->SetEnabled(false);
    Destroy(gameObject(), removeSeconds);
    TopViewHits::ReportSplash(at, static_cast<float>(damage), tankData);
}
