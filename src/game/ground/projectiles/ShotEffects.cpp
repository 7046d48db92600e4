/*
 * Stateless helpers the enemies' shots call in flight and on landing. The hero, cameras, sound and
 * level container are looked up anew at each call, and a null one is skipped, so shots still work
 * in a level that lacks them. The streak helpers move a start object by the step the caller passes
 * in.
 */
#include "game/ground/projectiles/ShotEffects.h"


#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "game/hero/camera/CamShake.h"
#include "game/hero/camera/CameraController.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/level/LevelContainer.h"

engine::GameObject* ShotEffects::Spawn(std::string_view path, engine::Vector3 at, engine::Quaternion rotation, float lifeSeconds) {
    const engine::Template* original = engine::Resources::Load<engine::Template>(path);
    if (original == nullptr) return nullptr;
    const LevelContainer* container = LevelContainer::Instance();
    engine::GameObject* effect = engine::Instantiate(*original, at, rotation, container != nullptr ? container->transform() : nullptr);
    // The timer is set here, so callers need not keep the pointer.
    if (effect != nullptr) engine::Object::Destroy(effect, lifeSeconds);
    return effect;
}

void ShotEffects::PlayOnHero(AudioManager::SoundTypes type) {
    Hero* hero = Hero::Instance();
    AudioManager* audio = AudioManager::Instance();
    if (hero == nullptr || audio == nullptr) return;
    if (engine::AudioSource* sound = audio->GetAudioSourceByType(type, hero->gameObject(), true)) sound->Play();
}

void ShotEffects::ShakeHitHero(Shake shake) {
    CamShake* main = CamShake::Instance();
    if (main == nullptr) return;
    const engine::Vector3 none = engine::Vector3::zero;
    // The first three vectors stay zero and so does each z, which leaves only the x and y
    // rotation.
    main->ShakeShootHitHero(none, none, none, {shake.power, shake.power, 0.0f}, {shake.speed, shake.speed, 0.0f},
                            {shake.time, shake.time, 0.0f});
}

bool ShotEffects::HasMainCamera() {
    const CameraController* rig = CameraController::Instance();
    return rig != nullptr && rig->mainCamera;
}

void ShotEffects::HideBody(const engine::Transform& shot) {
    // Hidden rather than destroyed, since the shot object itself may live on while its streak
    // catches up.
    if (shot.childCount() > 0) shot.GetChild(0)->gameObject()->SetActive(false);
}

engine::GameObject* ShotEffects::Ancestor(engine::Transform& shot, int levels) {
    engine::Transform* node = &shot;
    for (int i = 0; i < levels && node->parent() != nullptr; ++i) node = node->parent();
    return node->gameObject();
}

void ShotEffects::KeepStreakShort(engine::GameObject* start, engine::Vector3 shotAt, engine::Vector3 step, float maxSqr) {
    if (start == nullptr) return;
    engine::Transform* end = start->transform();
    // Moving by the shot's own step holds the lag steady instead of closing it. Lengths are
    // compared squared: a maxSqr of 100 means 10 units.
    if ((end->position() - shotAt).sqrMagnitude() > maxSqr) end->SetPosition(end->position() + step);
}

bool ShotEffects::CatchUpStreak(engine::GameObject* start, engine::Vector3 shotAt, engine::Vector3 step) {
    constexpr float caughtUpSqr = 1.0f;
    // The shot stands still by now, so each step closes the gap: from 10 units behind at 1.6 a
    // step, six moves leave 0.4 and the seventh call returns true.
    if (start == nullptr || (start->transform()->position() - shotAt).sqrMagnitude() <= caughtUpSqr) return true;
    start->transform()->SetPosition(start->transform()->position() + step);
    return false;
}

