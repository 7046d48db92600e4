#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentFields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

// The tuning of a top-view tank, on every tank template of the arena and the base assault: its
// shot pattern, health, speeds, ranges, reload and the two kinds of bullet it fires, and the
// parts of its model that shooters turn and fire from. Each template may carry other values
// than these defaults; a template that keeps them stands still (no speed, no turret turn).
class TankParamsTV : public engine::Behaviour {
public:
    // The shot pattern of a top-view tank; also the kind of a gate gun's fire. The arena bot's
    // own TankType has the same names and values, which pass between the two unchanged.
    enum class TankType : int {
        Ranger = 0, Crusher = 1, Archer = 2, Tesla = 3, Thunder = 4, Chaos = 5, Annihilator = 6, Avenger = 7,
        Eagleeye = 8, Flicker = 9, Devastator = 10,
    };
    static constexpr int TankTypeCount = 11;

    // The parts of the model.
    struct TankParts {
        engine::Ref<engine::Transform> tower;               // the turret: shooters turn it and aim along its forward
        std::vector<engine::Ref<engine::Transform>> firePoints; // muzzles; at least one
        engine::Ref<engine::Transform> trails;              // the track-trail effect object
        std::vector<engine::Ref<engine::ParticleSystem>> trailsParticls; // track dust, switched on and off on the road
        std::vector<engine::Ref<engine::TrailRenderer>> trailsRender;    // carried on templates; nothing reads it
        ENGINE_FIELDS(TankParts, tower, firePoints, trails, trailsParticls, trailsRender)
    };

    TankType tankType = TankType::Ranger;
    // Arena player: the maximum health; base assault: the live health, which every hit lowers.
    float health = 100.0f;
    float speed = 0.0f;              // arena player: units per second, and the hull's turn factor
    float rotationSpeed = 0.0f;      // arena player: how fast the move direction follows the stick
    float towerRotationSpeed = 0.0f; // turret turn factor (× frame time) of every shooter
    // Carried on every template; the arena bot keeps its own copies of these three.
    float waitTimeout = 2.0f;  // seconds
    float minMoveRadius = 5.0f; // units
    float moveRadius = 15.0f;   // units
    float shieldTime = 5.0f;   // arena player: seconds of protection after a respawn
    float shootRadius = 10.0f; // units of target acquisition and firing range
    float fireDelay = 1.0f;    // seconds from the last bullet of a burst to the next burst
    int forSpecial = 5;        // standard bursts before one special burst
    float speedBullet = 15.0f; // units per second
    float damageBullet = 10.0f;
    float sizeBullet = 1.0f;   // scale of a standard bullet
    float speedSpecBullet = 15.0f;
    float damageSpecBullet = 10.0f;
    float sizeSpecBullet = 1.0f;
    TankParts tankParts;
    ENGINE_COMPONENT(TankParamsTV, tankType, health, speed, rotationSpeed, towerRotationSpeed, waitTimeout, minMoveRadius,
                     moveRadius, shieldTime, shootRadius, fireDelay, forSpecial, speedBullet, damageBullet, sizeBullet,
                     speedSpecBullet, damageSpecBullet, sizeSpecBullet, tankParts)

    // The type's name as scene data and the developer panels write it ("Ranger" … "Devastator").
    [[nodiscard]] static const char* TankTypeName(TankType type);
};
