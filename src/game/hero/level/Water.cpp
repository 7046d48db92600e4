/*
 * Splits the volume into two roles: the object's own trigger box reports bodies to Damp, while a
 * child box of the same size on the water layer stands for the surface. Damp runs on entering and
 * on each stay, so a body is checked again as it sinks.
 */
#include "game/hero/level/Water.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/level/GameLayers.h"

void Water::Awake() {
    const auto* volume = GetComponent<engine::BoxCollider>();
    engine::GameObject* surface = engine::GameObject::Create("waterLayer", transform());
    surface->transform()->SetLocalPosition(engine::Vector3::zero);
    surface->transform()->SetLocalRotation(engine::Quaternion::identity);
    surface->SetLayer(GameLayers::Water);
    auto* box = surface->AddComponent<engine::BoxCollider>();
    // Shots see it as the water's surface; bodies must sink through it, not rest on it.
    box->SetIsTrigger(true);
    if (volume != nullptr) {
        box->SetSize(volume->size());
        box->SetCenter(volume->center());
    }
}

void Water::Damp(engine::Collider* other) const {
    engine::Rigidbody* body = other != nullptr ? other->attachedRigidbody() : nullptr;
    if (body == nullptr || body->isKinematic() || !body->useGravity()) return;
    // A collider at y = -1 with a centre offset of 0.3 gives -0.7, which is below a surface at 0.
    const float sunkBelow = other->transform()->position().y + body->centerOfMass().y;
    // Once the drag matches, later stays skip the writes.
    if (transform()->position().y > sunkBelow && body->drag() != drag) {
        body->SetDrag(drag);
        body->SetAngularDrag(angularDrag);
    }
}
