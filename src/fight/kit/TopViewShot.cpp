/*
 * Stateless helpers that carry a bullet from its record to its impact. The record becomes a
 * direction, which turns the model and feeds the step's sweep; a hit then leads to a side test, an
 * effect and a sound. A missing camera, level container or sound parent gives null or silence
 * instead of an error.
 */
#include "fight/kit/TopViewShot.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/level/GameLayers.h"
#include "game/ground/projectiles/ShotEffects.h"
#include "game/hero/level/LevelContainer.h"

// The length test keeps two coinciding points from dividing by zero: the result is a zero vector,
// not NaN.
engine::Vector3 TopViewShot::UnitVector(engine::Vector3 v) {
    const float length = v.magnitude();
    return length > minUnitLength ? v / length : engine::Vector3::zero;
}

float TopViewShot::AngleDegrees(engine::Vector3 a, engine::Vector3 b) {
    const double lengths = std::sqrt(static_cast<double>(a.sqrMagnitude()) * static_cast<double>(b.sqrMagnitude()));
    if (lengths < 1e-15) return 0.0f;
    // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp. For (1,
    // 0, 0) and (1, 1, 0) the lengths give 1.414, the cosine is 0.707 and the angle 45°.
    const double cosine = std::clamp(static_cast<double>(engine::Vector3::Dot(a, b)) / lengths, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine) * 180.0 / 3.14159265358979323846);
}

void TopViewShot::LeadAlong(engine::Transform& visual, engine::Vector3 direction) {
    if (!IBulletTopView::IsGiven(direction)) return;
    visual.SetRotation(engine::Quaternion::LookRotation(-direction));
    const engine::Vector3 euler = visual.localEulerAngles();
    // The visual's forward axis now faces against the flight, so a quarter turn back about x
    // brings its +y round to the flight direction.
    visual.SetLocalEulerAngles({euler.x - 90.0f, euler.y, euler.z});
}

std::optional<engine::Vector3> TopViewShot::AimOf(const IBulletTopView::BulletData& data, engine::Vector3 from, bool directionWins) {
    std::optional<engine::Vector3> aim;
    if (IBulletTopView::IsGiven(data.shootPoint)) aim = UnitVector(data.shootPoint - from);
    if (const engine::GameObject* target = data.enemyTarget.Get()) {
        // Replaces the aim point's direction even when one was given. From (0, 1, 0) to a pivot at
        // (0, 0, 10) the lifted target is (0, 1, 10), so the aim is (0, 0, 1).
        aim = UnitVector(target->transform()->position() + engine::Vector3(0.0f, aimLift, 0.0f) - from);
    }
    // Handed on with its own length, while the two aims above are unit vectors or zero.
    if (directionWins && IBulletTopView::IsGiven(data.direction)) aim = data.direction;
    return aim;
}

std::optional<engine::RaycastHit> TopViewShot::Sweep(engine::Vector3 from, float radius, engine::Vector3 direction, float length) {
    // Written as a negation so that a NaN length is turned away too.
    if (!(length > 0.0f)) return std::nullopt;
    return engine::Physics::SphereCast(from, radius, direction, length, GameLayers::ShotLayers());
}

bool TopViewShot::IsUnitOfSide(const engine::GameObject& object, BaseCamp::Fight::Types side, bool orParents) {
    const auto* unit = orParents ? object.GetComponentInParent<BaseCamp::Fight>(true) : object.GetComponent<BaseCamp::Fight>();
    return unit != nullptr && unit->botSide == side;
}

engine::GameObject* TopViewShot::HitEffect(std::string_view path, engine::Vector3 point, engine::Quaternion rotation, float seconds) {
    engine::GameObject* effect = ShotEffects::Spawn(path, point, rotation, seconds);
    if (effect != nullptr) {
        engine::Transform* self = effect->transform();
        // Multiplies the effect's scale instead of setting it: one made at 2 shows at 1.4.
        self->SetLocalScale(self->localScale() * hitEffectScale);
    }
    return effect;
}

engine::Quaternion TopViewShot::UpAlong(engine::Vector3 normal) { return engine::Quaternion::FromToRotation(engine::Vector3::up, normal); }

void TopViewShot::PlaySound(AudioManager::SoundTypes sound, engine::GameObject* parent) {
    AudioManager* audio = AudioManager::Instance();
    if (audio == nullptr || parent == nullptr) return;
    if (engine::AudioSource* source = audio->GetAudioSourceByType(sound, parent, true)) source->Play();
}

engine::GameObject* TopViewShot::CameraObject() {
    const engine::Camera* camera = engine::Camera::main();
    return camera != nullptr ? camera->gameObject() : nullptr;
}

engine::Transform* TopViewShot::LevelRoot() {
    LevelContainer* container = LevelContainer::Instance();
    return container != nullptr ? container->transform() : nullptr;
}

void TopViewShot::HideChild(const engine::GameObject& object, int index) {
    const auto& children = object.children();
    if (index >= 0 && static_cast<std::size_t>(index) < children.size()) children[static_cast<std::size_t>(index)]->SetActive(false);
}
