/*
 * Turns the object's forward axis away from the hero each frame; without a hero the rotation
 * stays.
 */
#include "game/ground/enemies/RedSqr.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Text.h"
#include "game/hero/vehicles/Hero.h"

void RedSqr::Update() {
    const Hero* hero = Hero::Instance();
    if (hero == nullptr) return;
    const engine::Vector3 away = transform()->position() - hero->transform()->position();
    // A zero offset gives no direction.
    if (away.sqrMagnitude() > 0.0f) transform()->SetRotation(engine::Quaternion::LookRotation(away));
}
