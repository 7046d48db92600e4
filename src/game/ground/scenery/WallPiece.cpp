/*
 * Links a wall piece to its house in Awake, takes its strength from the house in Start, and
 * filters its velocity on each physics step once it is a loose cluster.
 */
#include "game/ground/scenery/WallPiece.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/ground/scenery/House.h"

ENGINE_COMPONENT_DEFINE(WallPiece)

namespace {

constexpr float kHouseUVSpan = 0.001f;

} // namespace

void WallPiece::Awake() {
    DemolitionRigid::Awake();
    // A wall standing beside its house (a sibling of the house's root) belongs to it too.
    House* owner = GetComponentInParent<House>(true);
    if (owner == nullptr) {
        if (const engine::Transform* parent = transform()->parent()) owner = parent->gameObject()->GetComponentInChildren<House>(true);
    }
    if (owner == nullptr) return;
    house = owner;
    const engine::Vector2 uv = owner->coordUV;
    // A coordUV of (0.25, 0.5) gives (0.25, 0.5, 0.251, 0.501).
    colorUV = engine::Vector4(uv.x, uv.y, uv.x + kHouseUVSpan, uv.y + kHouseUVSpan);
}

void WallPiece::Start() {
    DemolitionRigid::Start();
    if (const House* owner = GetComponentInParent<House>(true)) wallHealth = owner->wallsHealth;
}

float WallPiece::HitWall(float damage) {
    wallHealth -= damage;
    return wallHealth;
}

void WallPiece::FixedUpdate() {
    engine::Rigidbody* body = this->body();
    if (objectType != ObjectType::ConnectedCluster || state() != SimulationType::Dynamic || body == nullptr || body->isKinematic()) return;
    engine::Vector3 velocity = body->velocity();
    // Slowdowns count as well as speed-ups. With a 0.02 s step the blend share is 0.0002, so the
    // piece practically keeps its old velocity.
    if ((velocity - oldVelocity).magnitude() > jolt) {
        velocity = engine::Vector3::Slerp(oldVelocity, velocity, joltBlendPerStep * engine::Time::fixedDeltaTime());
        body->SetVelocity(velocity);
    }
    // Stores the damped velocity, so the next step compares against what the body was actually
    // given.
    oldVelocity = velocity;
}
