/*
 * Runs one pellet from its fuse to its blast. Awake registers the blast by name so that Start can
 * time it; Explosion then shows the effect, shakes the camera, plays the sound, hides the pellet
 * and hurts what lies in the radius. Shake and area damage need a level container. The pellet's
 * object outlives the blast briefly before it is removed.
 */
#include "game/hero/shots/Buck.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/sound/AudioManager.h"
#include "game/hero/camera/CamShake.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/level/LevelContainer.h"
#include "game/hero/shots/ShotImpact.h"
#include "game/hero/shots/WallDemolition.h"

void Buck::Awake() {
    RegisterOperation("Explosion", [this] { Explosion(); });
}

// The fuse is read once, here, so the thrower has to set destroyTime before Start runs.
void Buck::Start() { Invoke("Explosion", destroyTime); }

void Buck::Explosion() {
    engine::GameObject* blast = ShowBlast();
    const bool inLevel = LevelContainer::Instance() != nullptr;
    if (inLevel) Shake();
    // The sound is requested on the blast object, so ShowBlast has to come first, and a pellet
    // without a blast effect stays silent.
    if (AudioManager* sounds = AudioManager::Instance(); sounds != nullptr && blast != nullptr) {
        if (engine::AudioSource* source = sounds->GetAudioSourceByType(AudioManager::SoundTypes::HeroBulletExplosionImpact, blast, true))
            source->Play();
    }
    if (gameObject()->children().size() > 1) gameObject()->children()[1]->SetActive(false);
    if (auto* collider = GetComponent<engine::SphereCollider>()) collider->SetEnabled(false);
    if (inLevel) {
        const engine::Vector3 at = transform()->position();
        // The fuse set this off, not a contact, so the record is filled with the pellet's position
        // only.
        engine::RaycastHit record;
        record.point = at;
        ShotImpact(record, {false, transform()->forward()}).Area(at, explosionRadius, damage);
    }
    Destroy(gameObject(), removeSeconds);
}

// The blast effect, unrotated under the level container (none outside a level), with its scale.
engine::GameObject* Buck::ShowBlast() const {
    const engine::Template* prefab = explosionPrefab.prefab.Get();
    if (prefab == nullptr) return nullptr;
    LevelContainer* level = LevelContainer::Instance();
    engine::GameObject* blast = engine::Instantiate(*prefab, transform()->position(), engine::Quaternion::identity,
                                                    level != nullptr ? level->transform() : nullptr);
    if (blast == nullptr) return nullptr;
    blast->transform()->SetLocalScale(explosionPrefab.scale);
    Destroy(blast, effectSeconds);
    return blast;
}

// Full strength at the hero, fading to 0.5 from 100 units on; the faded value stays with the pellet.
void Buck::Shake() {
    const Hero* hero = Hero::Instance();
    const engine::Vector3 at = transform()->position();
    const float distance = hero != nullptr ? engine::Vector3::Distance(at, hero->transform()->position()) : 0.0f;
    float& z = shakeParams.powerRot.z;
    // At 50 units a z of 4 becomes 4 + (0.5 - 4) * 0.5 = 2.25. Without a hero the distance is 0
    // and z keeps its value.
    z = z + (fadedShake - z) * std::min(0.01f * distance, 1.0f);
    CamShake* shake = CamShake::Instance();
    if (noShake || shake == nullptr) return;
    shake->ShakeShoot(shakeParams.power, shakeParams.speed, shakeParams.time, shakeParams.powerRot, shakeParams.speedRot,
                      shakeParams.timeRot, true);
}

void Buck::ImpactHit(engine::DemolitionRigid& rigid, const engine::RaycastHit& hit, engine::Vector3 point, engine::Vector3 /*direction*/) {
    WallDemolition::ImpactHit(rigid, hit, {point, transform()->forward(), true});
}

void Buck::UpdateFragmentCrushMaterial(engine::ExploderOption& option) { WallDemolition::UpdateFragmentCrushMaterial(option); }
