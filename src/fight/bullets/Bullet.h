#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace BaseCamp {

// A straight physics bullet that no shooter fires: it acts where a scene or template places it
// with its values set, flying along its own forward. It damages the unit it hits directly and
// shows its impact from the "Expl" pool. Its template holds it two levels below the root, under
// the beam whose tail point follows it.
class Bullet : public engine::Behaviour {
public:
    float Speed = 2.0f;                       // units per second
    engine::Ref<engine::Transform> parentBot; // never hit (the unit that carries it)
    float damagePower = 0.0f;                 // per hit
    ENGINE_COMPONENT(Bullet, Speed, parentBot, damagePower)

    static constexpr float lifeSeconds = 3.0f;
    static constexpr float trailDelaySeconds = 0.3f; // the tail starts following then
    static constexpr float tailLagSqr = 1.0f;        // the tail follows while further than this (squared)
    static constexpr float impactSeconds = 3.0f;
    static constexpr const char* impactPool = "Expl";

    bool moveTrail = false;
    bool isHit = false; // it struck; its root goes at the end of the frame
    engine::Vector3 vec; // flight direction: the bullet's forward at start
    engine::Ref<engine::GameObject> startPointObj;
    engine::Ref<engine::Rigidbody> rb;

    // The tail starts following (also by name, "StarMoveTrail").
    void StarMoveTrail() { moveTrail = true; }

    // Lifecycle
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
};

} // namespace BaseCamp
