#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"

// Shakes the camera-rig node it sits on: three position channels (local x, y, z) and three
// rotation channels (local Euler x, y, z), each an independent oscillation that swings to a
// random side, then alternates sides with an amplitude falling linearly to 0 over its time, and
// afterwards glides back to rest. A level holds two: the main one, shaken by shots, explosions,
// footsteps and hits on the hero, and one on a node whose name contains "House", shaken by
// breaking buildings.
//
// Swing targets are local coordinates about 0, so a shaken node rests at its parent's origin
// (the rig's parent carries the camera's place).
class CamShake : public engine::Behaviour {
public:
    ENGINE_COMPONENT(CamShake)

    // One channel. Position channels move one local coordinate (units), rotation channels one
    // local Euler angle (degrees); for rotations `move` is the swing's target angle and
    // `isShaking` says the channel is rotating.
    struct Channel {
        float move = 0.0f;         // target of the current half-swing
        float moveStartPos = 0.0f; // value at the start of the current half-swing (unused by rotations)
        float power = 0.0f;        // amplitude at the start of the shake
        float speed = 0.0f;        // half-swings per second
        float time = 0.0f;         // seconds the shake lasts; 0 never shakes, it only glides to rest
        float timeStart = 0.0f;    // game time of the start
        float factor = 0.0f;       // decay: 0 at the start, 1 after `time`
        float moveTime = 0.0f;     // progress of the current half-swing, 0..1
        bool isShaking = false;    // shaking, or gliding back to rest

        // What is left of the amplitude; a new shake must beat it to take the channel over.
        [[nodiscard]] float Remaining() const;
        [[nodiscard]] bool IsActive(float now) const { return isShaking && now < timeStart + time; }
    };

    // The main shake and the building shake of the current level; null when the level has none.
    [[nodiscard]] static CamShake* Instance() { return instance.Get(); }
    [[nodiscard]] static CamShake* InstanceHouse() { return instanceHouse.Get(); }

    // Commands. Each takes power, speed and time for the position channels x, y, z, then the
    // same for the rotation channels.
    // Strongest wins: a channel restarts only for a power above what is left of its shake.
    // `useGlobalCoef` scales every value by the aiming camera's shot factor.
    void ShakeShoot(engine::Vector3 shakePower, engine::Vector3 shakeSpeed, engine::Vector3 shakeTime,
                    engine::Vector3 rotatePower, engine::Vector3 rotateSpeed, engine::Vector3 rotateTime, bool useGlobalCoef);
    // ShakeShoot scaled by the aiming camera's hit-on-hero factor.
    void ShakeShootHitHero(engine::Vector3 shakePower, engine::Vector3 shakeSpeed, engine::Vector3 shakeTime,
                           engine::Vector3 rotatePower, engine::Vector3 rotateSpeed, engine::Vector3 rotateTime);
    // Hits in quick succession escalate: each call while a channel still moves adds 0.1 to the
    // power factor (up to 1); a call on a resting rig starts again at 0.1.
    void ShakeHouse(engine::Vector3 shakePower, engine::Vector3 shakeSpeed, engine::Vector3 shakeTime,
                    engine::Vector3 rotatePower, engine::Vector3 rotateSpeed, engine::Vector3 rotateTime);

    // State
    engine::Vector3 startPos;        // the node's rest position (local), taken when it wakes
    std::array<Channel, 3> position; // local x, y, z
    std::array<Channel, 3> rotation; // local Euler x, y, z
    float powerIncr = 0.0f;          // escalation factor of the building shake, 0.1..1

    // Lifecycle
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool IsAnyChannelShaking() const;
    void StepPosition(Channel& channel, int axis, float now, float deltaTime);
    void StepRotation(Channel& channel, int axis, float now, float deltaTime);

    static inline engine::Ref<CamShake> instance;
    static inline engine::Ref<CamShake> instanceHouse;
};
