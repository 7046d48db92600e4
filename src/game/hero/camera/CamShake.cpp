#include "game/hero/camera/CamShake.h"

#include <optional>
#include <string>

#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/hero/camera/CameraController.h"

namespace {

constexpr float kRestSnapUnits = 0.00001f;      // a position channel counts as at rest this close
constexpr float kReturnSpeedFactor = 4.0f;      // position glide: fraction speed × this per second
constexpr float kRotationReturnPerSecond = 14.0f;
constexpr float kHouseEscalationStep = 0.1f;

using engine::Vector3;

// Scenes without an aiming camera (the base assault, the arena) shake as asked.
float CameraFactor(float CameraController::*factor) {
    const CameraController* camera = CameraController::Instance();
    return camera != nullptr ? camera->*factor : 1.0f;
}

void Restart(CamShake::Channel& channel, float power, float speed, float time, float now) {
    channel.power = power;
    channel.move = engine::Random::Range(-power, power);
    channel.isShaking = true;
    channel.timeStart = now;
    channel.factor = 0.0f;
    channel.speed = speed;
    channel.time = time;
}

// One frame of an active channel: the blend along the current half-swing that the node takes
// now, or nothing in the frame that picks the next target (the other side, at what is left of
// the amplitude), in which the node stays where it is.
std::optional<float> Advance(CamShake::Channel& channel, float current, float deltaTime) {
    std::optional<float> blend;
    if (channel.moveTime >= 1.0f) {
        const float left = channel.Remaining();
        channel.move = channel.move > 0.0f ? -left : left;
        channel.moveTime = 0.0f;
        channel.moveStartPos = current;
    } else {
        blend = engine::Mathf::Clamp01(channel.moveTime);
        channel.moveTime += deltaTime * channel.speed;
    }
    channel.factor += deltaTime / channel.time;
    return blend;
}

} // namespace

float CamShake::Channel::Remaining() const { return power * (1.0f - engine::Mathf::Clamp01(factor)); }

void CamShake::Awake() {
    startPos = transform()->localPosition();
    if (gameObject()->name().find("House") != std::string::npos) instanceHouse = this;
    else instance = this;
}

void CamShake::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
    if (instanceHouse.Get() == this) instanceHouse.Reset();
}

void CamShake::ShakeShoot(Vector3 shakePower, Vector3 shakeSpeed, Vector3 shakeTime, Vector3 rotatePower, Vector3 rotateSpeed,
                          Vector3 rotateTime, bool useGlobalCoef) {
    const float k = useGlobalCoef ? CameraFactor(&CameraController::mainShakePower) : 1.0f;
    const float now = engine::Time::time();
    const auto restartIfStronger = [k, now](Channel& channel, float power, float speed, float time) {
        const float p = power * k;
        if (p != 0.0f && p > channel.Remaining()) Restart(channel, p, speed * k, time * k, now);
    };
    for (int axis = 0; axis < 3; ++axis) restartIfStronger(position[axis], shakePower[axis], shakeSpeed[axis], shakeTime[axis]);
    for (int axis = 0; axis < 3; ++axis) restartIfStronger(rotation[axis], rotatePower[axis], rotateSpeed[axis], rotateTime[axis]);
}

void CamShake::ShakeShootHitHero(Vector3 shakePower, Vector3 shakeSpeed, Vector3 shakeTime, Vector3 rotatePower, Vector3 rotateSpeed,
                                 Vector3 rotateTime) {
    const float k = CameraFactor(&CameraController::hitHeroShakePower);
    ShakeShoot(shakePower * k, shakeSpeed * k, shakeTime * k, rotatePower * k, rotateSpeed * k, rotateTime * k, false);
}

void CamShake::ShakeHouse(Vector3 shakePower, Vector3 shakeSpeed, Vector3 shakeTime, Vector3 rotatePower, Vector3 rotateSpeed,
                          Vector3 rotateTime) {
    const float e = CameraFactor(&CameraController::houseShakePower);
    powerIncr = IsAnyChannelShaking() ? engine::Mathf::Min(powerIncr + kHouseEscalationStep, 1.0f) : kHouseEscalationStep;
    const float f = powerIncr;
    const float now = engine::Time::time();
    const auto start = [e, f, now](Channel& channel, float power, float speed, float time) {
        const float p = power * e * f;
        if (p != 0.0f) Restart(channel, p, speed * e, time * e, now);
        // A channel that keeps its running shake still takes the new pace.
        channel.speed = speed * e;
        channel.time = time * e;
    };
    for (int axis = 0; axis < 3; ++axis) start(position[axis], shakePower[axis], shakeSpeed[axis], shakeTime[axis]);
    for (int axis = 0; axis < 3; ++axis) start(rotation[axis], rotatePower[axis], rotateSpeed[axis], rotateTime[axis]);
}

bool CamShake::IsAnyChannelShaking() const {
    for (const Channel& channel : position) {
        if (channel.isShaking) return true;
    }
    for (const Channel& channel : rotation) {
        if (channel.isShaking) return true;
    }
    return false;
}

void CamShake::Update() {
    const float now = engine::Time::time();
    const float deltaTime = engine::Time::deltaTime();
    for (int axis = 0; axis < 3; ++axis) StepPosition(position[axis], axis, now, deltaTime);
    for (int axis = 0; axis < 3; ++axis) StepRotation(rotation[axis], axis, now, deltaTime);
}

// Position swings run from the swing's start point to its target; the frame that picks the
// next target does not move the node.
void CamShake::StepPosition(Channel& channel, int axis, float now, float deltaTime) {
    engine::Transform* node = transform();
    Vector3 local = node->localPosition();
    if (!channel.IsActive(now)) {
        local[axis] = engine::Mathf::Lerp(local[axis], startPos[axis], deltaTime * channel.speed * kReturnSpeedFactor);
        node->SetLocalPosition(local);
        if (engine::Mathf::Abs(local[axis] - startPos[axis]) < kRestSnapUnits) channel.isShaking = false;
        return;
    }
    if (const std::optional<float> blend = Advance(channel, local[axis], deltaTime)) {
        local[axis] = channel.moveStartPos + (channel.move - channel.moveStartPos) * *blend;
        node->SetLocalPosition(local);
    }
}

// Rotation swings approach their target from wherever the node is. The rest step runs for
// every idle channel, which holds the node's local rotation at zero between shakes.
void CamShake::StepRotation(Channel& channel, int axis, float now, float deltaTime) {
    engine::Transform* node = transform();
    const engine::Quaternion local = node->localRotation();
    Vector3 euler = local.eulerAngles();
    if (!channel.IsActive(now)) {
        euler[axis] = 0.0f;
        const engine::Quaternion rest = engine::Quaternion::Euler(euler);
        const engine::Quaternion next = engine::Quaternion::Slerp(local, rest, deltaTime * kRotationReturnPerSecond);
        node->SetLocalRotation(next);
        if (next == rest) channel.isShaking = false;
        return;
    }
    if (const std::optional<float> blend = Advance(channel, euler[axis], deltaTime)) {
        euler[axis] = channel.move;
        node->SetLocalRotation(engine::Quaternion::Slerp(local, engine::Quaternion::Euler(euler), *blend));
    }
}
