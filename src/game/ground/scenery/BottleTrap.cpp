/*
 * Sets a bottle trap off once: startEffect removes the bottle, releases the burst, takes the trap
 * out of physics and then calls boom, which asks for the sound and schedules the trap's removal.
 */
#include "game/ground/scenery/BottleTrap.h"

#include "engine/base/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/sound/SoundControll.h"

std::string BottleTrap::SoundName(int n) { return "sound/Explosions/explosion-" + std::to_string(n); }

void BottleTrap::startEffect() {
    if (_start) return;
    _start = true;
    if (engine::Transform* bottle = transform()->Find("visualObject")) engine::Object::Destroy(bottle->gameObject());
    if (engine::Transform* effect = transform()->Find("effect")) {
        // Moved out beside the trap, so the burst runs on its own 2 s timer and no longer follows
        // the trap's transform.
        effect->SetParent(transform()->parent(), true);
        effect->SetRotation(engine::Quaternion::identity);
        if (auto* particles = effect->gameObject()->GetComponent<engine::ParticleSystem>()) particles->Play();
        engine::Object::Destroy(effect->gameObject(), effectSeconds);
    }
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    boom();
}

void BottleTrap::boom() {
    // The upper bound is exclusive, so n is 1, 2 or 3; a 2 asks for
    // "sound/Explosions/explosion-2".
    const int n = engine::Random::Range(1, 4);
    // The old clip table plays nothing; without one the request is simply dropped.
    if (SoundControll* table = SoundControll::sound()) {
        (void)table->getClip(SoundName(n));
        table->playSound();
    }
    engine::Object::Destroy(gameObject(), destroySeconds);
}
